// The saved-ship browser.
#include "game/Builder/LoadSelector.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Builder/Builder.h"
#include "game/Builder/PanelButtons.h"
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
  if (engine::GameObject* panel = loadSelectorObject) {
    if (engine::GameObject* view = panel->find("Scroll View")) {
      iScrollView_ = view->getComponent<Vornak::IScrollView>();
      if (Vornak::IScrollView* list = iScrollView_.get()) list->setPerCellHeight(LoadDrawer::kCellHeight);
    }
    if (engine::GameObject* title = panel->childCount() > 1 ? panel->child(1) : nullptr)
      if (engine::GameObject* text = title->child(0)) titleText_ = text->getComponent<engine::ui::Text>();
    listenChild(panel, 2, [this] { onConfirmButtonClick(); });
    listenChild(panel, 3, [this] { onCancelButtonClick(); });
    listenChild(panel, 4, [this] { onDelButtonClick(); });
  }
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
    loadDrawerArr_.push_back(std::make_unique<LoadDrawer>(*this, file, iScrollView_.get(),
                                                          static_cast<int>(loadDrawerArr_.size())));
  filesCount_ = static_cast<int>(loadDrawerArr_.size());
  loadThumbnailImageCount_ = 0;
  // The old rows leave at the frame's end, so the list's height is set from the new ones alone;
  // the list starts at its top.
  if (Vornak::IScrollView* list = iScrollView_.get()) {
    if (engine::ui::RectTransform* content = list->contentRectTransform.get())
      content->setSizeDelta(
          {content->sizeDelta().x, LoadDrawer::kCellHeight * static_cast<float>(filesCount_)});
    if (auto* scroll = list->gameObject()->getComponent<engine::ui::ScrollRect>())
      scroll->setVerticalNormalizedPosition(1.0f);
  }
}

void LoadSelector::show() {
  if (engine::ui::Text* title = titleText_.get())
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
  // Only a design of this listing, directly inside the ships folder, under the name it shows.
  const bool listed =
      std::any_of(loadDrawerArr_.begin(), loadDrawerArr_.end(),
                  [&](const std::unique_ptr<LoadDrawer>& d) { return d->getFolder() == path; });
  const std::string name = std::filesystem::path(path).stem().string();
  if (!listed || ShipDesign::pathOf(GamePath::shipsFolder, name) != path) {
    Log::input().warn("not deleted: " + path + " is not a listed design of the ships folder");
    return;
  }
  std::error_code ec;
  const std::filesystem::file_status what = std::filesystem::symlink_status(path, ec);
  if (std::filesystem::is_directory(what)) {
    Log::input().warn("not deleted: " + path + " is a folder");
    return;
  }
  if (!std::filesystem::remove(path, ec))
    Log::input().warn("could not delete " + path +
                      (ec ? ": " + ec.message() : std::string(": already gone")));
  setFile(Builder::listDesignFiles(GamePath::shipsFolder));
}

}  // namespace game
