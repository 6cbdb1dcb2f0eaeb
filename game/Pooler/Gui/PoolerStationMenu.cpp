/*
 * Handles what the player can do at a docked station: hand over the ship, its cargo or its power,
 * charge, upgrade, and place new stations. The constructor wires the buttons by position and
 * registers the hooks through which the HUD, the career save and the pause menu reach this panel.
 * Handlers that need a station ask dockedStation() again at each click and do nothing without one.
 * Recovering the ship ends the scene, with the transfer and the save run as exit steps. A new
 * station gets a Place3DItem, which in a career searches for the cost once more before it
 * confirms.
 */
#include "game/Pooler/Gui/PoolerStationMenu.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/Place3DItem.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Gui/StationUpgrade.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerServices.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

PoolerStationMenu* PoolerStationMenu::instance = nullptr;

namespace {

// Falls back to the log when the scene has no toast object.
void toast(const std::string& key, int frames) {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) return t->show(key, frames);
  Log::input().info("toast: " + key);
}

}  // namespace

PoolerStationMenu::PoolerStationMenu(Pooler* p) : PoolerMenuPanel(p, kPath) {
  instance = this;
  wharfButton = engine::Runtime::current().findObject(kWharfPath);
  // The buttons by their place in the panel.
  const std::vector<void (PoolerStationMenu::*)()> handlers{
      &PoolerStationMenu::onRecoveryShipButtonClick,      &PoolerStationMenu::onRecoveryCargoButtonClick,
      &PoolerStationMenu::onRecoveryPowerButtonClick,     &PoolerStationMenu::onUpgradeStationButtonClick,
      &PoolerStationMenu::onResumeGameButtonClick,        &PoolerStationMenu::onChargePowerButtonClick,
      &PoolerStationMenu::onRecoveryScientificButtonClick};
  if (engine::ui::RectTransform* r = rectTrans.get()) {
    engine::GameObject* panel = r->gameObject();
    // Handler i belongs to child i + 1, as child 0 is not one of these buttons: the first handler
    // sits on child 1 and the seventh on child 7. Reordering the panel's children or this list
    // alone would swap the actions. Missing children are skipped.
    for (size_t i = 0; i < handlers.size(); ++i) {
      engine::GameObject* child =
          static_cast<int>(i) + 1 < panel->childCount() ? panel->child(static_cast<int>(i) + 1) : nullptr;
      if (engine::ui::Button* b = child ? child->getComponent<engine::ui::Button>() : nullptr)
        b->onClick.addListener([this, f = handlers[i]] { (this->*f)(); });
    }
  }
  stationUpgrade = std::make_unique<StationUpgrade>(p);
  PoolerUI::showStationMenu = [this] { show(true); };
  Pooler::run().careerSave.recoveryPower = [this] { onRecoveryPowerButtonClick(); };
  if (!engine::Runtime::current().findObject(Station::kRuntimeGen)) {
    Log::input().info("stations: no \"runtime_gen\" in this scene, none is placed");
  } else {
    // Set only when there is a parent for new stations. PoolerMenu reads this hook as it is built
    // to decide whether its build button appears, so this panel has to be built first.
    Pooler::run().placeStation = [this](const std::vector<IPoint>& cells) { placeStation(cells); };
  }
  // show(false) also unpauses the run, so a scene without this panel keeps the pause state it had.
  if (rectTrans.get()) show(false);
  updata();
}

PoolerStationMenu::~PoolerStationMenu() {
  if (instance != this) return;
  instance = nullptr;
  PoolerUI::showStationMenu = {};
}

// Null when the ship is not docked and also when the docked station is gone, since the handle is
// resolved on each call.
Station* PoolerStationMenu::dockedStation() {
  const StationRun& s = Station::run();
  return s.isSatyInStation ? s.satyStation.get() : nullptr;
}

void PoolerStationMenu::updata() {
  if (engine::GameObject* g = wharfButton.get()) g->setActive(Station::run().isSatyInStation);
}

void PoolerStationMenu::onRecoveryShipButtonClick() {
  if (!GameSetting::isCareer) return toast("Free mode is not available", kToastFrames);
  Station* station = dockedStation();
  if (!station || !pooler) return;
  // Kept in a member because the confirmation and the exit steps use the list later, after this
  // call has returned.
  recoveryBlocks = pooler->services().getRecoveryShipBlocks();
  // The question is asked only when the station cannot take everything; otherwise the recovery
  // goes straight on.
  if (station->isCanAddCargos(recoveryBlocks)) return onRecoveryShipConfirmClick();
  if (Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get())
    box->show(ILang::get("Can't recycle all, do you recycle only part of the block?"),
              [this] { onRecoveryShipConfirmClick(); }, {});
}

void PoolerStationMenu::onRecoveryShipConfirmClick() {
  // The exit steps run later, so they get a handle and test it again. The ship may also have left
  // the station while the box was open, hence the new lookup here.
  engine::Handle<Station> station(dockedStation());
  if (!station.get() || !pooler) return;
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Loading");
  // exitScene joins the heat worker before these steps touch the ship.
  leave("Menu", [this, station] {
    Station* s = station.get();
    if (!s) return;
    // The save comes last so that it includes the main station mark and the added blocks.
    s->setMainStation(true);
    s->addCargos(recoveryBlocks);
    if (pooler) pooler->savePoolerData(true);
  });
}

void PoolerStationMenu::onRecoveryCargoButtonClick() {
  Station* station = dockedStation();
  if (!station || !pooler || !pooler->blocksEngine) return;
  BlocksEngine& grid = *pooler->blocksEngine;
  for (IPoint coor : pooler->cargoCoors) {
    Block* b = grid.getBlock(coor);
    // Empty cells and blocks already marked for deletion are passed over, so such a block is not
    // credited to the station.
    if (!b || b->isNeedDelete()) continue;
    const int id = b->getId();
    // Blocks are moved one at a time, with the room tested before each. Those the station will not
    // take stay in the ship, and the loop goes on, as another type may still fit.
    if (station->storeTag(id) <= 0 || station->isCanAddCargos(id, 1) <= 0) continue;
    // The id was copied beforehand, so b is not needed once its block is removed from the grid.
    station->addCargos(id, 1);
    grid.removeBlock(coor);
  }
}

void PoolerStationMenu::onRecoveryPowerButtonClick() {
  Station* station = dockedStation();
  if (!station) return;
  // The pool is asked for no more than the station can still take, and only what it hands over is
  // stored: with room for 50 and 30 received, the station gains 30.
  const float free = station->getCanChargePower();
  if (free <= 0) return;
  const float got = SeaRun::current().electricPool.requireElectric(nullptr, free);
  station->addPower(got);
  if (pooler && pooler->poolerUI) pooler->poolerUI->updateElectric();
}

void PoolerStationMenu::onUpgradeStationButtonClick() {
  Station* station = dockedStation();
  if (!station) return;
  // The upgrade panel has to know its station before it is shown. This menu closes last, which
  // leaves the run unpaused.
  stationUpgrade->initialized(*station);
  stationUpgrade->setShow(true);
  show(false);
}

void PoolerStationMenu::onChargePowerButtonClick() {
  if (Station* station = dockedStation()) station->startChargePower();
}

// Unlike the other recoveries, this one does not ask for a docked station.
void PoolerStationMenu::onRecoveryScientificButtonClick() {
  if (!pooler) return;
  const float amount = pooler->services().recoveryBlocksScientific();
  char value[32];
  // One decimal is kept, so 12.34 is shown as 12.3. The parts are translated here, which is why
  // the finished text goes to the toast without another lookup.
  std::snprintf(value, sizeof value, "%.1f", static_cast<double>(amount));
  const std::string text = ILang::get("Successful recovery") + "(" + value + ILang::get("point") + ")";
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->showWithoutILang(text, kScienceToastFrames);
}

void PoolerStationMenu::placeStation(const std::vector<IPoint>& cells) {
  // One placement at a time: a second would pay with the same cells.
  if (Place3DItem::isAnyOpen()) return toast("Finish the placement first.", kToastFrames);
  engine::GameObject* parent = engine::Runtime::current().findObject(Station::kRuntimeGen);
  // A missing parent, a template that cannot be made and one without a Station component all end
  // in the same warning.
  engine::GameObject* made = parent ? engine::instantiate(Station::kTemplate, parent) : nullptr;
  Station* station = made ? made->getComponent<Station>() : nullptr;
  if (!station) return Log::input().warn("stations: the station template could not be made");
  station->setIsNewPlace();
  auto* tool = made->addComponent<Place3DItem>();
  tool->setStation(station);
  tool->setMaterialBlocksCoor(cells);
  if (GameSetting::isCareer) {
    // The cost is looked for again at the confirm: the cells may have been used since.
    tool->canConfirm = [this, t = engine::Handle<Place3DItem>(tool)] {
      Place3DItem* place = t.get();
      if (!place || !pooler || !pooler->blocksManager) return false;
      const std::vector<const Block*> cost = PoolerMenu::stationCost(*pooler->blocksManager);
      const std::vector<int> counts(PoolerMenu::kStationCostCounts.begin(),
                                    PoolerMenu::kStationCostCounts.end());
      for (const Block* b : cost)
        if (!b) return false;
      std::vector<IPoint> fresh;
      if (!pooler->services().getCargos(cost, counts, fresh, false)) return false;
      // The cells found now replace those from the start of the placement, so the payment uses
      // blocks that are still there.
      place->setMaterialBlocksCoor(std::move(fresh));
      return true;
    };
  }
  // The station is told through the listener's argument, so nothing is captured that could be gone
  // by then.
  tool->OnPlaceFinish.addListener([](Station& s) { s.OnPlaceFinish(); });
}

}  // namespace game
