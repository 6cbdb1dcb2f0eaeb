// The saved-ship browser.
#include "game/Builder/LoadSelector.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "game/Builder/Builder.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

LoadSelector::LoadSelector(Builder& builder, engine::GameObject* loadSelectorObject)
    : builder_(builder), loadSelectorObject_(loadSelectorObject) {
  loadDrawerArr_.reserve(kDrawerRoom);
  panel_.bind(
      loadSelectorObject, [this] { onConfirmButtonClick(); }, [this] { onCancelButtonClick(); },
      [this] { onDelButtonClick(); });
  hide();
  // Thumbnails of designs deleted since: the delete leaves them until here.
  IUtils::detectionRedundantFiles(GamePath::shipsFolder, std::string("*") + ShipDesign::kSuffix,
                                  GamePath::builderThumbnailFolder);
}

LoadSelector::~LoadSelector() = default;

void LoadSelector::clearDrawers() {
  if (activitedDrawer_) activitedDrawer_->setActivited(false);
  activitedDrawer_ = nullptr;
  for (const std::unique_ptr<LoadDrawer>& drawer : loadDrawerArr_) drawer->clear();
  loadDrawerArr_.clear();
}

void LoadSelector::setFile(const std::vector<std::string>& files) {
  clearDrawers();
  for (const std::string& file : files)
    loadDrawerArr_.push_back(std::make_unique<LoadDrawer>(*this, file, panel_.list.get(),
                                                          static_cast<int>(loadDrawerArr_.size())));
  filesCount_ = static_cast<int>(loadDrawerArr_.size());
  loadThumbnailImageCount_ = 0;
  panel_.fitRows(filesCount_);
}

void LoadSelector::show() {
  if (engine::ui::Text* title = panel_.title.get())
    title->setText(ILang::get(isLoadPart ? "Load part" : "Load"));
  shown_ = true;
  if (engine::GameObject* panel = loadSelectorObject_.get()) panel->setActive(true);
}

void LoadSelector::hide() {
  shown_ = false;
  if (engine::GameObject* panel = loadSelectorObject_.get()) panel->setActive(false);
}

void LoadSelector::updata() {
  // Drawers that have their picture take no turn, so each frame makes at most one, in list order.
  while (loadThumbnailImageCount_ < filesCount_) {
    LoadDrawer& drawer = *loadDrawerArr_[static_cast<size_t>(loadThumbnailImageCount_++)];
    if (drawer.isLoadThu()) continue;
    drawer.createThumbnailImage();
    return;
  }
}

void LoadSelector::onDrawerClick(int rank) {
  if (rank < 0 || rank >= static_cast<int>(loadDrawerArr_.size())) return;
  if (activitedDrawer_) activitedDrawer_->setActivited(false);
  activitedDrawer_ = loadDrawerArr_[static_cast<size_t>(rank)].get();
  activitedDrawer_->setActivited(true);
}

void LoadSelector::onConfirmButtonClick() {
  if (!activitedDrawer_) return;
  const std::string name = activitedDrawer_->getSubName();
  if (isLoadPart) {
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

void LoadSelector::onDelButtonClick() {
  if (!activitedDrawer_) return;
  askedToDelete_ = activitedDrawer_->getFolder();
  Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get();
  if (!box) {
    Log::input().warn("no question box to confirm deleting \"" + activitedDrawer_->getSubName() + "\": kept");
    askedToDelete_.clear();
    return;
  }
  box->show(
      ILang::get("Config delete") + " " + activitedDrawer_->getSubName() + " ?",
      [this] { onDelConfigButtonClick(); }, [this] { askedToDelete_.clear(); });
}

void LoadSelector::onDelConfigButtonClick() {
  const std::string path = std::exchange(askedToDelete_, {});
  if (path.empty()) return;
  std::vector<std::string> listed;
  for (const std::unique_ptr<LoadDrawer>& d : loadDrawerArr_) listed.push_back(d->getFolder());
  if (!deleteListedFile(path, listed, GamePath::shipsFolder, ShipDesign::kSuffix)) return;
  setFile(Builder::listDesignFiles(GamePath::shipsFolder));
}

}  // namespace game
