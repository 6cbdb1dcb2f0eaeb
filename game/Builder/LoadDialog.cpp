// The load dialogs' drawers.
#include "game/Builder/LoadDialog.h"

#include <filesystem>
#include <utility>

#include "engine/render/Texture.h"

namespace game {

// Keeps one file's row and its thumbnail state together, leaving the picture's path and making to
// the derived class. A click travels from the row through onClick to the dialog's callback with
// the rank. The row's callback captures this, so the drawer must stay at one address.
LoadDrawerBase::LoadDrawerBase(std::string folder, Vornak::IScrollView* list, int rank,
                               std::function<void(int)> onClick)
    : folder_(std::move(folder)),
      rank_(rank),
      onClick_(std::move(onClick)),
      row_(list, rank, std::filesystem::path(folder_).stem().string(), [this] { this->onClick(); }) {}

void LoadDrawerBase::loadThumbnail() {
  // Goes first because showStored leaves the picture as it was when it fails.
  row_.showNull();
  isLoadThu_ = row_.showStored(thumbnailPath());
}

bool LoadDrawerBase::createThumbnailImage() {
  if (isLoadThu_) return false;
  std::shared_ptr<engine::Texture2D> texture = makeThumbnail();
  if (!texture) return false;  // logged where it failed; the null picture stays
  row_.showTexture(std::move(texture));
  // Set only on success. After a failure the dialog's turn has already moved on, so updata does
  // not retry this drawer until setFile builds a new list.
  isLoadThu_ = true;
  return true;
}

void LoadDrawerBase::setActivited(bool on) {
  activited_ = on;
  row_.setActivited(on);
}

std::string LoadDrawerBase::getSubName() const { return std::filesystem::path(folder_).stem().string(); }

std::string LoadDrawerBase::getFileName() const { return std::filesystem::path(folder_).filename().string(); }

void LoadDrawerBase::onClick() {
  if (onClick_) onClick_(rank_);
}

}  // namespace game
