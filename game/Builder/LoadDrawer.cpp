// One row of the saved-ship browser.
#include "game/Builder/LoadDrawer.h"

#include <utility>

#include "engine/render/Texture.h"
#include "game/Builder/LoadSelector.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Pooler/ShipFiles/ShipThumbnail.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Gives a design file its drawer: a stored picture is shown at construction, otherwise
// makeThumbnail renders one from the design and saves it where thumbnailPath will look next time.
// The click callback holds the selector by reference, so the selector must outlive its drawers.
LoadDrawer::LoadDrawer(LoadSelector& loadSelector, std::string folder, Vornak::IScrollView* iScrollView,
                       int rank)
    : LoadDrawerBase(std::move(folder), iScrollView, rank,
                     [&loadSelector](int r) { loadSelector.onDrawerClick(r); }) {
  // Called here and not in the base constructor, because it needs the thumbnailPath override,
  // which a base constructor cannot reach.
  loadThumbnail();
}

std::string LoadDrawer::thumbnailPath() const {
  return ShipThumbnail::pathOf(GamePath::builderThumbnailFolder, getSubName());
}

std::shared_ptr<engine::Texture2D> LoadDrawer::makeThumbnail() {
  ShipFileResult<ShipDesign> design = ShipDesign::readFile(getFolder());
  if (!design) {
    Log::input().warn("no thumbnail for " + getSubName() + ": " + design.message);
    return nullptr;
  }
  std::shared_ptr<engine::Texture2D> texture = ShipThumbnail::createThumbnailTexture2D(*design.value);
  if (!texture) return nullptr;  // refused, with its toast
  // The folder must exist before the save. The texture returned is the one in memory, so the row
  // shows it without reading the file back.
  IUtils::createFolder(GamePath::builderThumbnailFolder);
  IUtils::saveTexture2D2SD(texture.get(), thumbnailPath());
  return texture;
}

}  // namespace game
