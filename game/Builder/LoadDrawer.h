// LoadDrawer: one design file in the saved-ship browser: a row of the list with the design's
// name and thumbnail, highlighted when chosen. The thumbnail comes from the builder thumbnail
// folder; a design without one gets it made when its turn comes (createThumbnailImage).
#pragma once
#include <memory>
#include <string>

#include "game/Builder/LoadDialog.h"

namespace game {

class LoadSelector;

class LoadDrawer : public LoadDrawerBase {
 public:
  static constexpr float kCellHeight = LoadDrawerRow::kCellHeight;

  // folder: the design file's path. Without a scroll view the drawer is data only.
  LoadDrawer(LoadSelector& loadSelector, std::string folder, Vornak::IScrollView* iScrollView, int rank);

 protected:
  std::string thumbnailPath() const override;
  // From the design file, through the builder thumbnail.
  std::shared_ptr<engine::Texture2D> makeThumbnail() override;
};

}  // namespace game
