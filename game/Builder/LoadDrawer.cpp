// One row of the saved-ship browser.
#include "game/Builder/LoadDrawer.h"

#include <filesystem>
#include <utility>

#include "engine/render/Texture.h"
#include "game/Builder/LoadSelector.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Pooler/ShipFiles/ShipThumbnail.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
std::string thumbnailPath(const std::string& name) {
  return ShipThumbnail::pathOf(GamePath::builderThumbnailFolder, name);
}
}  // namespace

LoadDrawer::LoadDrawer(LoadSelector& loadSelector, std::string folder, Vornak::IScrollView* iScrollView,
                       int rank)
    : loadSelector_(loadSelector),
      folder_(std::move(folder)),
      rank_(rank),
      row_(iScrollView, rank, std::filesystem::path(folder_).stem().string(), [this] { onClick(); }) {
  loadThumbnail();
}

void LoadDrawer::loadThumbnail() {
  row_.showNull();
  isLoadThu_ = row_.showStored(thumbnailPath(getSubName()));
}

bool LoadDrawer::createThumbnailImage() {
  if (isLoadThu_) return false;
  ShipFileResult<ShipDesign> design = ShipDesign::readFile(folder_);
  if (!design) {
    Log::input().warn("no thumbnail for " + getSubName() + ": " + design.message);
    return false;
  }
  std::shared_ptr<engine::Texture2D> texture = ShipThumbnail::createThumbnailTexture2D(*design.value);
  if (!texture) return false;  // refused, with its toast; the null picture stays
  IUtils::createFolder(GamePath::builderThumbnailFolder);
  IUtils::saveTexture2D2SD(texture.get(), thumbnailPath(getSubName()));
  row_.showTexture(std::move(texture));
  isLoadThu_ = true;
  return true;
}

void LoadDrawer::setActivited(bool on) {
  activited_ = on;
  row_.setActivited(on);
}

std::string LoadDrawer::getSubName() const { return std::filesystem::path(folder_).stem().string(); }

std::string LoadDrawer::getFileName() const { return std::filesystem::path(folder_).filename().string(); }

void LoadDrawer::onClick() { loadSelector_.onDrawerClick(rank_); }

void LoadDrawer::clear() { row_.clear(); }

}  // namespace game
