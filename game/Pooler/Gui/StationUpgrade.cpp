/*
 * Drives the station panel: it shows one station's stores, discards cargo, makes blocks from
 * recipes and starts the placing of components. initialized() sets the station and refresh()
 * redraws from it, so actions that alter cargo change the station first and refresh afterwards.
 * The chosen cargo line is remembered as a block id, while the chosen recipe and component type
 * are read from their list's active cell when a button is pressed. Building hands over to a
 * Place3DItem tool, and in career mode the cost is taken when that tool reports the finish.
 */
#include "game/Pooler/Gui/StationUpgrade.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/Place3DItem.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Pooler/Gui/StationCells.h"
#include "game/Pooler/Pooler.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

StationUpgrade* StationUpgrade::instance = nullptr;

namespace {

void toast(const std::string& key, int frames) {
  // Without a toast object the key goes to the log instead, so callers need no test of their own.
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) return t->show(key, frames);
  Log::input().info("toast: " + key);
}

template <class T>
engine::Handle<T> componentOf(engine::GameObject* object) {
  // The object's children are searched as well, whereas wire() in the constructor expects the
  // button on the named object itself.
  return object ? engine::Handle<T>(object->getComponentInChildren<T>(true)) : engine::Handle<T>();
}

void setText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->setText(value);
}

}  // namespace

StationUpgrade::StationUpgrade(Pooler* pooler) {
  instance = this;
  stationsManager = &StationsManager::create();
  blocksManager = pooler ? pooler->blocksManager : nullptr;
  engine::GameObject* panel = engine::Runtime::current().findObject(kPath);
  // Without the panel the handles stay empty and nothing is wired; the methods rely on their own
  // null tests from then on.
  if (!panel) return;
  rectTransform = engine::ui::ensureRectTransform(panel);
  thumbnailImage = componentOf<engine::ui::Image>(find("thumbnail"));
  nameInputField = componentOf<engine::ui::InputField>(find("name"));
  modifyNameButton = componentOf<Vornak::IChangeImageButton>(find("rename"));
  upgradeScrollView = componentOf<Vornak::IGridScrollView>(find("upgrade list"));
  solidScrollView = componentOf<Vornak::IGridScrollView>(find("solid list"));
  liquildScrollView = componentOf<Vornak::IGridScrollView>(find("liquid list"));
  syntClassScrollView = componentOf<Vornak::IGridScrollView>(find("synt area/class list"));
  syntScrollView = componentOf<Vornak::IGridScrollView>(find("synt area/synt list"));
  syncButtonText = componentOf<engine::ui::Text>(find("synt"));
  blockNameText = componentOf<engine::ui::Text>(find("block name"));
  syntOneText = componentOf<engine::ui::Text>(find("synt area/synt one"));
  syntClassNameText = componentOf<engine::ui::Text>(find("synt area/class name"));
  syntMaterialsText = componentOf<engine::ui::Text>(find("synt area/materials"));
  syntBlockInfoText = componentOf<engine::ui::Text>(find("synt area/block info"));
  soildProgressbar = componentOf<Vornak::IProgressbar>(find("solid store"));
  liquildProgressbar = componentOf<Vornak::IProgressbar>(find("liquid store"));
  powerProgressbar = componentOf<Vornak::IProgressbar>(find("power store"));
  syntObject = find("synt area");

  const auto wire = [this](const std::string& name, std::function<void()> call) {
    engine::GameObject* g = find(name);
    if (engine::ui::Button* b = g ? g->getComponent<engine::ui::Button>() : nullptr)
      b->onClick.addListener(std::move(call));
    else
      Log::input().warn("station panel: no button \"" + name + "\"");
  };
  wire("back", [this] { onBackButtonClick(); });
  wire("build", [this] { onBuildButtonClick(); });
  wire("synt", [this] { onSyntButtonClick(); });
  wire("del10", [this] { delBlock(10); });
  wire("del100", [this] { delBlock(100); });
  wire("del1000", [this] { delBlock(1000); });
  wire("synt area/synt one", [this] { onSyntOneButtonClick(); });
  wire("synt area/synt 64", [this] { onSynt64ButtonClick(); });
  if (Vornak::IChangeImageButton* b = modifyNameButton.get())
    b->addListener([this] { onModifyNameButtonClick(); });

  // Hands a list its cell factory and its click handler. This is done for the lists before
  // setInformation() gives them rows further down.
  const auto list = [](const engine::Handle<Vornak::IGridScrollView>& view, auto make, auto click) {
    if (Vornak::IGridScrollView* v = view.get()) {
      v->initialized(make);
      v->OnCellClick.addListener(click);
    }
  };
  list(
      upgradeScrollView,
      [](const Vornak::IGridScrollViewInfo& i) { return std::make_unique<StationUpgradeCell>(i); },
      [this](Vornak::IGridScrollViewCell* c) { onUpgradeCellClick(c); });
  const auto blockCell = [](const Vornak::IGridScrollViewInfo& i) {
    return std::make_unique<StationBlockCell>(i);
  };
  list(solidScrollView, blockCell, [this](Vornak::IGridScrollViewCell* c) { onStoreCellClick(c); });
  list(liquildScrollView, blockCell, [this](Vornak::IGridScrollViewCell* c) { onStoreCellClick(c); });
  list(
      syntClassScrollView,
      [](const Vornak::IGridScrollViewInfo& i) { return std::make_unique<SyntClassCell>(i); },
      [this](Vornak::IGridScrollViewCell* c) { onSyntClassCellClick(c); });
  // A local copy lets the cell factory capture the registry pointer itself instead of `this`.
  BlocksManager* registry = blocksManager;
  // SyntCell takes the registry by reference, so without a blocks manager the recipe list gets
  // neither cells nor a click handler.
  if (registry)
    list(
        syntScrollView,
        [registry](const Vornak::IGridScrollViewInfo& i) { return std::make_unique<SyntCell>(i, *registry); },
        [this](Vornak::IGridScrollViewCell* c) { onSyntCellClick(c); });

  if (Vornak::IGridScrollView* v = upgradeScrollView.get()) {
    std::vector<const ComponentInfo*> types;
    // The rows are raw pointers to objects the stations manager owns, so an entry must not be
    // freed while the list shows it.
    for (const auto& info : stationsManager->componentInfos) types.push_back(info.get());
    v->setInformation(types);
  }
  if (registry) {
    syntClasses = SyntClass::build(*registry, GameSetting::isCareer);
    if (Vornak::IGridScrollView* v = syntClassScrollView.get()) {
      std::vector<const SyntClass*> classes;
      // The rows point into the syntClasses vector. Adding to or rebuilding it later could move
      // the elements and leave the cells with dangling pointers.
      for (const SyntClass& c : syntClasses) classes.push_back(&c);
      v->setInformation(classes);
    }
  }
  if (Vornak::IGridScrollView* v = syntScrollView.get()) v->setInformation(std::vector<const Block*>{});
  // setShow() comes last because it puts the panel at its hidden place, whatever setShowSync() did
  // before.
  setShowSync(false);
  setShow(false);
}

StationUpgrade::~StationUpgrade() {
  if (instance == this) instance = nullptr;
}

engine::GameObject* StationUpgrade::find(const std::string& name) const {
  return engine::Runtime::current().findObject(std::string(kPath) + "/" + name);
}

void StationUpgrade::initialized(Station& shown) {
  station = &shown;
  if (engine::ui::Image* i = thumbnailImage.get()) i->setSprite(shown.getThumbnailSprite());
  if (engine::ui::InputField* f = nameInputField.get()) {
    f->setTextWithoutNotify(shown.name);
    // The name stays locked until the rename button is switched on; see onModifyNameButtonClick().
    f->setInteractable(false);
  }
  refresh();
}

void StationUpgrade::setShow(bool show) {
  shown_ = show;
  isShowSnyt = false;
  // The panel is moved between two places rather than deactivated, and shown_ records which one
  // applies. The figures are redrawn only on showing.
  if (engine::ui::RectTransform* r = rectTransform.get()) r->setAnchoredPosition(show ? kShown : kHidden);
  if (show) refresh();
}

void StationUpgrade::setShowSync(bool show) {
  isShowSnyt = show;
  if (engine::GameObject* g = syntObject.get()) g->setActive(show);
  // The shift is made only while the panel is shown; otherwise closing or opening the recipe area
  // would drag a hidden panel back into view.
  if (engine::ui::RectTransform* r = rectTransform.get(); r && shown_)
    r->setAnchoredPosition({show ? kSyntShownX : 0.0f, 0.0f});
  // The button names what the next press does, so it reads "Back" while the recipe area is open.
  setText(syncButtonText, ILang::get(show ? "Back" : "Synt"));
}

void StationUpgrade::refresh() {
  Station* s = station.get();
  // The station is held by handle and may be gone; the panel then keeps its last figures.
  if (!s) return;
  if (Vornak::IProgressbar* b = soildProgressbar.get())
    b->setValue(static_cast<float>(s->getStoreSoildCount()), static_cast<float>(s->canStoreSoild));
  if (Vornak::IProgressbar* b = liquildProgressbar.get())
    b->setValue(static_cast<float>(s->getStoreLiquidCount()), static_cast<float>(s->canStoreLiquid));
  if (Vornak::IProgressbar* b = powerProgressbar.get())
    b->setValue(s->getStorePowerCount(), static_cast<float>(s->canStorePower));
  initializedStoreCargoCell();
}

void StationUpgrade::initializedStoreCargoCell() {
  Station* s = station.get();
  if (!s || !blocksManager) return;
  // Both vectors are passed in to be filled from the station's cargo, and the lists are then given
  // the new rows.
  StationSynt::cargoLines(*s, *blocksManager, solidBlockInfos, liquildBlockInfos);
  if (Vornak::IGridScrollView* v = solidScrollView.get()) v->setInformation(solidBlockInfos);
  if (Vornak::IGridScrollView* v = liquildScrollView.get()) v->setInformation(liquildBlockInfos);
}

void StationUpgrade::delBlock(int count) {
  Station* s = station.get();
  // An id of zero or below means no cargo line has been chosen. The choice survives the deletion,
  // so three presses of "del10" ask for 30 of the same block.
  if (selectBlockId <= 0 || !s) return;
  StationSynt::delBlock(*s, selectBlockId, count);
  refresh();
}

void StationUpgrade::onStoreCellClick(Vornak::IGridScrollViewCell* cell) {
  auto* line = dynamic_cast<StationBlockCell*>(cell);
  if (!line || !line->blockCellInfo.block) return;
  setText(blockNameText, line->blockCellInfo.block->getLangName());
  // The id is stored rather than the cell, because refresh() gives the cells new rows and the same
  // cell may then stand for another block.
  selectBlockId = line->blockCellInfo.block->getId();
}

void StationUpgrade::onSyntClassCellClick(Vornak::IGridScrollViewCell* cell) {
  auto* c = dynamic_cast<SyntClassCell*>(cell);
  if (!c || !c->syntClass) return;
  if (Vornak::IGridScrollView* v = syntScrollView.get()) {
    // The refilled cells show other blocks: the recipe tapped before is no longer chosen.
    if (v->activiteCell) v->activiteCell->setUnClick();
    v->activiteCell = nullptr;
    v->setInformation(c->syntClass->blocks);
  }
  setText(syntClassNameText, ILang::get(c->syntClass->name, "card"));
}

void StationUpgrade::onSyntCellClick(Vornak::IGridScrollViewCell* cell) {
  auto* c = dynamic_cast<SyntCell*>(cell);
  if (!c || !c->block) return;
  setText(syntBlockInfoText, c->block->getBasicInformation());
  // The description above needs no recipe, but the materials and the label do: front() on an empty
  // list would be undefined behaviour.
  if (c->syntInfos.empty() || !blocksManager) return;
  setText(syntMaterialsText, IUtils::getSyntString(c->syntInfos, "\n", *blocksManager));
  // The label is taken from the first recipe, the same one the two synthesis buttons use.
  setText(syntOneText, StationSynt::syntOneLabel(c->syntInfos.front().produeNumber));
}

// Gives null for every case in which nothing can be made: no list, no active cell, no block or no
// recipes. The result points into the cell, so it must be used at once and not kept, since
// refilling the cell replaces the vector.
const std::vector<SyntInfo>* StationUpgrade::activeRecipes() const {
  Vornak::IGridScrollView* v = syntScrollView.get();
  auto* c = v ? dynamic_cast<SyntCell*>(v->activiteCell) : nullptr;
  return c && c->block && !c->syntInfos.empty() ? &c->syntInfos : nullptr;
}

void StationUpgrade::onSyntOneButtonClick() {
  const std::vector<SyntInfo>* recipes = activeRecipes();
  Station* s = station.get();
  if (!recipes || !s) return;
  // The redraw depends on syntOne() returning true, while onSynt64ButtonClick() redraws in any
  // case.
  if (StationSynt::syntOne(*s, recipes->front())) refresh();
}

void StationUpgrade::onSynt64ButtonClick() {
  const std::vector<SyntInfo>* recipes = activeRecipes();
  Station* s = station.get();
  if (!recipes || !s) return;
  StationSynt::synt64(*s, recipes->front());
  refresh();
}

// Nothing is needed on the tap itself: onBuildButtonClick() reads the chosen type from the list's
// activiteCell.
void StationUpgrade::onUpgradeCellClick(Vornak::IGridScrollViewCell* /*cell*/) {}

// A placement counts as open as long as its object exists and still carries the tool. There is no
// separate flag to reset when the placement ends or the object is destroyed.
bool StationUpgrade::isPlacing() const {
  engine::GameObject* g = placing_.get();
  return g && g->getComponent<Place3DItem>();
}

void StationUpgrade::onBuildButtonClick() {
  Vornak::IGridScrollView* v = upgradeScrollView.get();
  auto* cell = v ? dynamic_cast<StationUpgradeCell*>(v->activiteCell) : nullptr;
  Station* s = station.get();
  if (!cell || !cell->componentInfo || !s) return;
  // One placement at a time: a second would pay for the first one's cost again.
  if (isPlacing() || Place3DItem::isAnyOpen()) return toast("Finish the placement first.", kToastFrames);
  const ComponentInfo& info = *cell->componentInfo;
  // Outside career mode building is free, so the station's cargo is not looked at.
  if (!GameSetting::isCareer || s->IsContainCargo(info.synt)) {
    if (StationComponent* component = info.instanceComponet()) {
      component->initialized(info);
      // Remembered for OnComponentPlaceFinish(), which receives only the station and would not
      // know what to charge.
      selectingComponentInfo = &info;
      placing_ = component->gameObject();
      auto* tool = component->gameObject()->addComponent<Place3DItem>();
      tool->setStation(s);
      // The cost is tested again at the confirm and taken there in one step.
      tool->canConfirm = [s = engine::Handle<Station>(s), rows = info.synt] {
        return !GameSetting::isCareer || (s.get() && s->IsContainCargo(rows));
      };
      // Two listeners share the finish: this one settles the cost, the next one passes the station
      // on to the component, if that still exists.
      tool->OnPlaceFinish.addListener([this](Station& owner) { OnComponentPlaceFinish(owner); });
      tool->OnPlaceFinish.addListener([c = engine::Handle<StationComponent>(component)](Station& owner) {
        if (StationComponent* sc = c.get()) sc->OnPlaceFinish(owner);
      });
    }
  } else {
    toast("Inadequate blocks.", kToastFrames);
  }
  // The panel closes after a started placement and also after the message about missing blocks.
  // Only the early returns above leave it open.
  setShow(false);
}

void StationUpgrade::OnComponentPlaceFinish(Station& owner) {
  if (GameSetting::isCareer && selectingComponentInfo)
    StationSynt::takeCost(owner, selectingComponentInfo->synt);
  // Cleared after charging, so a further finish call without a new build takes nothing.
  selectingComponentInfo = nullptr;
}

void StationUpgrade::onModifyNameButtonClick() {
  Vornak::IChangeImageButton* button = modifyNameButton.get();
  engine::ui::InputField* field = nameInputField.get();
  if (!button || !field) return;
  // Switched on, the button opens the field for typing; switched off, it locks the field and
  // stores the text. The text is taken as it stands, even when empty, and is dropped if the
  // station is gone.
  if (button->value) {
    field->setInteractable(true);
    field->activate();
  } else {
    field->setInteractable(false);
    if (Station* s = station.get()) s->name = field->text();
  }
}

}  // namespace game
