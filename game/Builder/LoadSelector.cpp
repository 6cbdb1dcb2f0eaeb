// The saved-ship browser.
#include "game/Builder/LoadSelector.h"

#include "game/Builder/Builder.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/IUtils.h"

namespace game {

// Fills in what the shared dialog leaves open for saved ships: the files to list, the drawer for
// each and what the buttons do. A row click highlights a drawer, and confirm passes that drawer's
// name to the builder. Construction lists nothing; rows appear once setFile is called.
LoadSelector::LoadSelector(Builder& builder, engine::GameObject* loadSelectorObject)
    : LoadDialog(loadSelectorObject, GamePath::shipsFolder, ShipDesign::kSuffix), builder_(builder) {
  // Thumbnails of designs deleted since: the delete leaves them until here.
  IUtils::detectionRedundantFiles(GamePath::shipsFolder, std::string("*") + ShipDesign::kSuffix,
                                  GamePath::builderThumbnailFolder);
}

std::unique_ptr<LoadDrawer> LoadSelector::makeDrawer(const std::string& file, Vornak::IScrollView* list,
                                                     int rank) {
  return std::make_unique<LoadDrawer>(*this, file, list, rank);
}

std::vector<std::string> LoadSelector::listFiles() const {
  return Builder::listDesignFiles(GamePath::shipsFolder);
}

void LoadSelector::onConfirmButtonClick() {
  LoadDrawer* chosen = getActivitedDrawer();
  // With nothing highlighted, confirm returns before hide, so the panel stays open.
  if (!chosen) return;
  const std::string name = chosen->getSubName();
  if (isLoadPart) {
    // The mode changes before the load, so a failed load has to switch it again. Loading a whole
    // design changes no mode here.
    Builder::changeMode(Builder::MODE_MOVE_PARTS);
    // Without a fragment there is nothing for mode 5 to move.
    if (!builder_.loadParts(name)) Builder::changeMode(Builder::MODE_VIEW);
  } else {
    builder_.loadBuilderMap(name);
  }
  hide();
}

void LoadSelector::onCancelButtonClick() {
  Builder::changeMode(Builder::MODE_VIEW);
  hide();
}

}  // namespace game
