// One row of the assembly load dialog.
#include "game/Assembler/AssemblerLoaderDrawer.h"

#include <filesystem>
#include <utility>

#include "engine/render/Texture.h"
#include "game/Assembler/AssemblerLoader.h"
#include "game/Assembler/AssemblerUtils.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/Log/Log.h"

namespace game {

AssemblerLoaderDrawer::AssemblerLoaderDrawer(AssemblerLoader& loadSelector, std::string folder,
                                             Vornak::IScrollView* iScrollView, int rank)
    : loadSelector_(loadSelector),
      folder_(std::move(folder)),
      rank_(rank),
      row_(iScrollView, rank, std::filesystem::path(folder_).stem().string(), [this] { onClick(); }) {
  loadThumbnail();
}

void AssemblerLoaderDrawer::loadThumbnail() {
  row_.showNull();
  isLoadThu_ = row_.showStored(AssemblyThumbnail::pathOf(GamePath::assemblerThumbnailFolder, getSubName()));
}

bool AssemblerLoaderDrawer::createThumbnailImage() {
  if (isLoadThu_) return false;
  DpartsEngine* container = DpartsEngine::instance;
  if (!container) {
    Log::input().warn("no thumbnail for " + getSubName() + ": the scene has no part container");
    return false;
  }
  std::shared_ptr<engine::Texture2D> texture = AssemblerUtils::createDpartThumbnailImage(
      *container, folder_, GamePath::assemblerThumbnailFolder, getSubName());
  if (!texture) return false;  // logged where it failed; the null picture stays
  row_.showTexture(std::move(texture));
  isLoadThu_ = true;
  return true;
}

void AssemblerLoaderDrawer::setActivited(bool on) {
  activited_ = on;
  row_.setActivited(on);
}

std::string AssemblerLoaderDrawer::getSubName() const {
  return std::filesystem::path(folder_).stem().string();
}

std::string AssemblerLoaderDrawer::getFileName() const {
  return std::filesystem::path(folder_).filename().string();
}

void AssemblerLoaderDrawer::onClick() { loadSelector_.onDrawerClick(rank_); }

void AssemblerLoaderDrawer::clear() { row_.clear(); }

}  // namespace game
