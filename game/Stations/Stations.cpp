/*
 * Runs the stations screen: the player picks a station, sees its cargo, deletes blocks from it or
 * makes new ones by recipe. start loads the data and wires the views; after that, cell clicks set
 * the selection and the buttons act on it. Changes are made to the entries of stationInfos,
 * followed by refresh to redraw them, and the back button saves them all. The station and class
 * lists hold pointers into stationInfos and syntClasses, so neither vector may be resized while
 * its list still shows the old entries.
 */
#include "game/Stations/Stations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Gui/StationCells.h"
#include "game/Stations/StationsListCell.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game::Vornak {

engine::Handle<Stations> Stations::instance;

namespace {

// Without a toast panel in the scene the key goes to the log instead.
void toast(const char* key) {
  if (IToast* t = IToast::instance.get()) return t->show(key, Stations::kToastFrames);
  Log::input().info(std::string("toast: ") + key);
}

void setText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->setText(value);
}

void setBar(const engine::Handle<IProgressbar>& bar, float value, float maxValue) {
  if (IProgressbar* b = bar.get()) b->setValue(value, maxValue);
}

}  // namespace

void Stations::awake() { instance = this; }

void Stations::onDestroy() {
  // Another screen may have taken the slot in its awake already; only the current holder clears
  // it.
  if (instance.get() == this) instance = nullptr;
}

void Stations::start() {
  engine::Handle<Stations> self(this);
  const auto wire = [self](engine::ui::Button* button, void (Stations::*handler)()) {
    if (button)
      button->onClick.addListener([self, handler] {
        if (Stations* s = self.get()) (s->*handler)();
      });
  };
  // This button is looked up by its scene path, as it is not one of the component's references.
  if (engine::GameObject* back = engine::Runtime::current().findObject("Canvas/Back"))
    wire(back->getComponent<engine::ui::Button>(), &Stations::onBackButtonClick);

  // registry_ shares ownership and keeps the registry alive; blocksManager is the bare pointer the
  // rest of the class uses, so the two must be set together and before loadStationInfos.
  registry_ = BlocksManager::shared();
  blocksManager = registry_.get();
  blocksManager->loadUnlockData();
  ISecretLoad::init();
  loadStationInfos();

  using Maker = std::unique_ptr<IGridScrollViewCell> (Stations::*)(const IGridScrollViewInfo&);
  using Click = void (Stations::*)(IGridScrollViewCell*);
  // Sets up one view: how to make a cell and what a tap does. It comes before the view is given
  // any information to show.
  const auto list = [self](const engine::Handle<IGridScrollView>& view, Maker make, Click click) {
    IGridScrollView* v = view.get();
    if (!v) return;
    v->initialized([self, make](const IGridScrollViewInfo& info) -> std::unique_ptr<IGridScrollViewCell> {
      if (Stations* s = self.get()) return (s->*make)(info);
      return nullptr;
    });
    v->OnCellClick.addListener([self, click](IGridScrollViewCell* cell) {
      if (Stations* s = self.get()) (s->*click)(cell);
    });
  };
  // Without stations their list is left unwired, yet the rest of the screen is still set up; the
  // handlers then find no selected station and return.
  if (!stationInfos.empty()) {
    list(stationsScrollView, &Stations::OnCreateStationListCells, &Stations::onStationListCellClick);
    refillStationList();
  }
  list(solidScrollView, &Stations::OnCreateSoildCells, &Stations::onStoreCellClick);
  list(liquildScrollView, &Stations::OnCreateLiquildCells, &Stations::onStoreCellClick);
  list(syntClassScrollView, &Stations::OnCreateSyntClassCells, &Stations::onSyntClassCellClick);
  list(syntScrollView, &Stations::OnCreateSyntCells, &Stations::onSyntCellClick);
  initializedSynt();
  // The first station is made active only now, when the cargo views have their makers and handlers
  // too.
  if (!stationInfos.empty())
    if (IGridScrollView* v = stationsScrollView.get()) v->setCellActivity(0);

  wire(switchButton.get(), &Stations::onSwitchButtonClick);
  wire(syntButton.get(), &Stations::onSyntButtonClick);
  wire(syntOneButton.get(), &Stations::onSyntOneButtonClick);
  wire(synt64Button.get(), &Stations::onSynt64ButtonClick);
  wire(del10Button.get(), &Stations::onBlockDel10ButtonClick);
  wire(del100Button.get(), &Stations::onBlockDel100ButtonClick);
  wire(del1000Button.get(), &Stations::onBlockDel1000ButtonClick);
  setShowSync(false);
}

void Stations::loadStationInfos() {
  stationInfos.clear();
  // The selection points into the vector just cleared and would dangle.
  selectedStationInfo = nullptr;
  std::optional<std::vector<StationInfo>> infos =
      ISecretLoad::loadStationsInfo(blocksManager->getIdStack(), blocksManager);
  mainStationIndex = ISecretLoad::mainStationId;
  // When loading gives nothing, the list stays empty.
  if (infos) stationInfos = std::move(*infos);
}

void Stations::refillStationList() {
  IGridScrollView* v = stationsScrollView.get();
  if (!v) return;
  std::vector<StationInfo*> items;
  // Pointers to the entries themselves, so a cell's station is the very object that the edits
  // change; a copy would break the index taken in onSwitchButtonClick.
  for (StationInfo& s : stationInfos) items.push_back(&s);
  v->setInformation(items);
}

void Stations::initializedSynt() {
  syntClasses = SyntClass::build(*blocksManager, GameSetting::isCareer);
  if (IGridScrollView* v = syntClassScrollView.get()) {
    std::vector<const SyntClass*> classes;
    for (const SyntClass& c : syntClasses) classes.push_back(&c);
    v->setInformation(classes);
  }
  // No class has been tapped yet, so the block list starts empty.
  if (IGridScrollView* v = syntScrollView.get()) v->setInformation(std::vector<const Block*>{});
}

std::unique_ptr<IGridScrollViewCell> Stations::OnCreateStationListCells(const IGridScrollViewInfo& info) {
  return std::make_unique<StationsListCell>(info);
}
std::unique_ptr<IGridScrollViewCell> Stations::OnCreateSoildCells(const IGridScrollViewInfo& info) {
  return std::make_unique<StationBlockCell>(info);
}
std::unique_ptr<IGridScrollViewCell> Stations::OnCreateLiquildCells(const IGridScrollViewInfo& info) {
  return std::make_unique<StationBlockCell>(info);
}
std::unique_ptr<IGridScrollViewCell> Stations::OnCreateSyntClassCells(const IGridScrollViewInfo& info) {
  return std::make_unique<SyntClassCell>(info);
}
std::unique_ptr<IGridScrollViewCell> Stations::OnCreateSyntCells(const IGridScrollViewInfo& info) {
  return std::make_unique<SyntCell>(info, *blocksManager);
}

void Stations::onStationListCellClick(IGridScrollViewCell* cell) {
  auto* c = dynamic_cast<StationsListCell*>(cell);
  // A cell of another type casts to null and is passed over.
  if (!c || !c->stationInfo) return;
  selectedStationInfo = c->stationInfo;
  if (engine::ui::Image* i = thumbnailImage.get()) {
    std::shared_ptr<const engine::Sprite> picture = selectedStationInfo->getThumbnailSprite();
    i->setSprite(picture);
    // Without a thumbnail the image turns solid black; white shows a picture in its own colours.
    i->setColor(picture ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 1));
  }
  setText(stationNameText, selectedStationInfo->name);
  refresh();
}

void Stations::onSwitchButtonClick() {
  if (!selectedStationInfo) return;
  mainStationIndex = selectedStationInfo->id;
  ISecretLoad::saveMainStation(mainStationIndex);
  // Each entry's flag is worked out again after the new main station is saved, so the refilled
  // list shows the change.
  for (StationInfo& s : stationInfos) s.m_isMainStation = s.isMainStation();
  refillStationList();
  // The refill cleared the highlight; the selected station keeps it.
  IGridScrollView* v = stationsScrollView.get();
  // Pointer distance gives the position: the third entry yields 2. This holds only while the
  // selection points into stationInfos.
  const int index = static_cast<int>(selectedStationInfo - stationInfos.data());
  if (v && index < static_cast<int>(v->cellsArray.size())) v->setCellActivity(index);
}

void Stations::setShowSync(bool show) {
  // The flag, the panel's position, its object and the caption change together here, so opening or
  // closing should go through this method. The caption names what the next press does: "Back"
  // while open, "Synt" while closed.
  isShowSnyt = show;
  if (engine::ui::RectTransform* r = rectTransform.get())
    r->setAnchoredPosition(show ? kSyntShown : kSyntHidden);
  if (engine::GameObject* g = syntObject.get()) g->setActive(show);
  setText(syncButtonText, ILang::get(show ? "Back" : "Synt"));
}

void Stations::initializedStoreCargoCount() {
  const StationInfo* s = selectedStationInfo;
  if (!s) return;
  setBar(soildProgressbar, static_cast<float>(s->getStoreSoildCount()), static_cast<float>(s->canStoreSoild));
  setBar(liquildProgressbar, static_cast<float>(s->getStoreLiquidCount()),
         static_cast<float>(s->canStoreLiquid));
  setBar(powerProgressbar, s->getStorePowerCount(), static_cast<float>(s->canStorePower));
}

void Stations::initializedStoreCargoCell() {
  const StationInfo* s = selectedStationInfo;
  if (!s) return;
  // One call fills both lists, which are then handed to their views.
  StationSynt::cargoLines(*s, *blocksManager, solidBlockInfos, liquildBlockInfos);
  if (IGridScrollView* v = solidScrollView.get()) v->setInformation(solidBlockInfos);
  if (IGridScrollView* v = liquildScrollView.get()) v->setInformation(liquildBlockInfos);
}

// Called after each change of station or cargo, so that bars and lists show the same state.
void Stations::refresh() {
  initializedStoreCargoCount();
  initializedStoreCargoCell();
}

void Stations::onStoreCellClick(IGridScrollViewCell* cell) {
  auto* line = dynamic_cast<StationBlockCell*>(cell);
  if (!line || !line->blockCellInfo.block) return;
  setText(blockNameText, line->blockCellInfo.block->getLangName());
  // Both cargo lists share this one id, so the delete buttons act on the block tapped last in
  // either.
  selectBlockId = line->blockCellInfo.block->getId();
}

void Stations::delBlock(int count) {
  // An id of 0 or less means that no block is chosen.
  if (selectBlockId <= 0 || !selectedStationInfo) return;
  StationSynt::delBlock(*selectedStationInfo, selectBlockId, count);
  refresh();
}

void Stations::onSyntClassCellClick(IGridScrollViewCell* cell) {
  auto* c = dynamic_cast<SyntClassCell*>(cell);
  if (!c || !c->syntClass) return;
  if (IGridScrollView* v = syntScrollView.get()) {
    // The refilled cells show other blocks: the recipe tapped before is no longer chosen.
    if (v->activiteCell) v->activiteCell->setUnClick();
    // activeRecipes reads this pointer; left set, the synthesis buttons would go on using the
    // earlier recipe.
    v->activiteCell = nullptr;
    v->setInformation(c->syntClass->blocks);
  }
  setText(syntClassNameText, ILang::get(c->syntClass->name, "card"));
}

void Stations::onSyntCellClick(IGridScrollViewCell* cell) {
  auto* c = dynamic_cast<SyntCell*>(cell);
  if (!c || !c->block) return;
  setText(syntBlockInfoText, c->block->getBasicInformation());
  // Some blocks have no recipe; front() below needs at least one.
  if (c->syntInfos.empty()) return;
  setText(syntMaterialsText, IUtils::getSyntString(c->syntInfos, "\n", *blocksManager));
  setText(syntOneText, StationSynt::syntOneLabel(c->syntInfos.front().produeNumber));
}

// The recipes of the highlighted block, or null when there is none to make. A non-null result is
// never empty, so callers take front() unchecked. It belongs to the cell, so use it at once and
// don't keep it.
const std::vector<SyntInfo>* Stations::activeRecipes() const {
  IGridScrollView* v = syntScrollView.get();
  auto* c = v ? dynamic_cast<SyntCell*>(v->activiteCell) : nullptr;
  return c && c->block && !c->syntInfos.empty() ? &c->syntInfos : nullptr;
}

void Stations::onSyntOneButtonClick() {
  const std::vector<SyntInfo>* recipes = activeRecipes();
  if (!recipes || !selectedStationInfo) return;
  // Checked first so that a shortage gets its own message; a redraw follows only when syntOne
  // reports success.
  if (!StationSynt::hasIngredients(*selectedStationInfo, recipes->front()))
    return toast("Not enough materials");
  if (StationSynt::syntOne(*selectedStationInfo, recipes->front())) refresh();
}

void Stations::onSynt64ButtonClick() {
  const std::vector<SyntInfo>* recipes = activeRecipes();
  if (!recipes || !selectedStationInfo) return;
  const StationSynt::Synt64Result result = StationSynt::synt64(*selectedStationInfo, recipes->front());
  // The two results are read separately: a shortage after some were made gives the "partially"
  // toast and a redraw, a shortage with none made gives only "Not enough materials", and a full
  // run redraws without a toast.
  if (result.lacked)
    toast(result.made > 0 ? "Insufficient materials, only partially synthesized" : "Not enough materials");
  if (result.made > 0) refresh();
}

void Stations::onBackButtonClick() {
  // Every station is written, not just the selected one, since the player may have changed several
  // during the visit. This must come before the registry reads the cargo back.
  for (const StationInfo& s : stationInfos) s.saveCargos();
  // The builder's stock is the main station's cargo: read it again from what was just written.
  if (blocksManager && !stationInfos.empty()) blocksManager->loadStationInfos();
  engine::SceneManager::get().loadScene("Menu");
}

}  // namespace game::Vornak
