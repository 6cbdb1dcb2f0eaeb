/*
 * Runs the sea scene's pause menu: each button either closes it, hands over to another panel or
 * leaves the scene with a few steps to run on the way out. The constructor wires the buttons,
 * takes out the unusable ones and registers the menu as PoolerUI's showPauseMenu hook. Building a
 * station takes two stages: the click checks that the ship is at the surface and asks for
 * confirmation, and the confirmation looks for the cost blocks and passes their cells to the run's
 * placeStation hook.
 */
#include "game/Pooler/Gui/PoolerMenu.h"

#include <algorithm>

#include "engine/platform/Resources.h"
#include "game/Assembler/Assembler.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

PoolerMenu* PoolerMenu::instance = nullptr;

namespace {

constexpr const char* kStationTemplate = "Stations/Prefabs/station 01";

// Without a toast object in the scene the message goes to the log instead, under its untranslated
// key.
void toast(const std::string& key, int frames) {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) return t->show(key, frames);
  Log::input().info("toast: " + key);
}

// The hook is read at the moment of leaving, so it may be set after the menu is built; unset,
// nothing happens.
void interstitial() {
  if (PoolerMenu::requestInterstitial) PoolerMenu::requestInterstitial();
}

}  // namespace

PoolerMenu::PoolerMenu(Pooler* p) : PoolerMenuPanel(p, "Canvas/menu") {
  instance = this;
  wire("Resume game", [this] { onResumeGameButtonClick(); });
  wire("Revert to launch", [this] { onRevertLaunchButtonClick(); });
  wire("Revert to blueprint", [this] { onRevertBlueprintButtonClick(); });
  wire("Revert to assembler", [this] { onRevertAssemblerButtonClick(); });
  wire("Back to menu", [this] { onBackToMenuButtonClick(); });
  wire("Build station", [this] { onBuildStationButtonClick(); });
  wire("Render setting", [this] { onRenderSettingButtonClick(); });
  // Tested once, while the menu is being built: placeStation has to be set before that, or the
  // button stays out of the column. The same holds for showRenderSetting below.
  const bool canPlaceStation =
      Pooler::run().placeStation &&
      !engine::Resources::fileFor(kStationTemplate, engine::ResourceKind::Json).empty();
  stackButtons({{"Resume game", true},
                {"Revert to launch", Pooler::hasScene(Pooler::curScenceName)},
                {"Revert to blueprint", Pooler::hasScene(Builder::curScenceName)},
                {"Revert to assembler", Pooler::hasScene(Assembler::curScenceName)},
                {"Back to menu", Pooler::hasScene("Menu")},
                {"Build station", canPlaceStation},
                {"Render setting", static_cast<bool>(showRenderSetting)}});
  PoolerUI::showPauseMenu = [this] { show(true); };
  show(false);
}

PoolerMenu::~PoolerMenu() {
  // A menu that has already been replaced must leave the newer one's instance and hook alone.
  if (instance != this) return;
  instance = nullptr;
  PoolerUI::showPauseMenu = {};
}

void PoolerMenu::onResumeGameButtonClick() { show(false); }

// The entry statics of the run are left as they are, so the same launch starts again.
void PoolerMenu::onRevertLaunchButtonClick() { leave(Pooler::curScenceName, interstitial); }

void PoolerMenu::onRevertBlueprintButtonClick() {
  leave(Builder::curScenceName, [] {
    Builder::IS_LOAD_LAST = true;
    interstitial();
  });
}

void PoolerMenu::onRevertAssemblerButtonClick() {
  leave(Assembler::curScenceName, [] {
    Assembler::IS_LOAD_LAST = true;
    Assembler::IS_FORM_POOLER = true;
    interstitial();
  });
}

void PoolerMenu::onBackToMenuButtonClick() {
  // Outside a career the scene is left with no save step.
  if (!GameSetting::isCareer) return leave("Menu");
  // A career world is left only from a sea that has its main station, and is saved first.
  if (!Pooler::run().careerSave.hasMainStation || !Pooler::run().careerSave.hasMainStation()) return;
  leave("Menu", [this] {
    if (pooler) pooler->savePoolerData(false);
  });
}

void PoolerMenu::onBuildStationButtonClick() {
  // Only the first two cases tell the player something; with no confirmation box the request ends
  // in the log. The cost is not looked at until the player confirms.
  if (!MainSubmarine::run().isRunSurface) {
    toast("Please float to the surface first.", kToastFrames);
  } else if (Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get()) {
    box->show(ILang::get("build station"), [this] { onBuildStationConfirmButtonClick(); }, {});
  } else {
    Log::input().warn("no confirmation box in the sea scene: no station is built");
  }
  // The run goes on behind the confirmation box.
  show(false);
}

// Entry i belongs to kStationCostCounts[i], so 150 goes with stone, 30 with wood and 50 with
// steel; changing one array's order means changing the other's. An entry may be null, so callers
// test for that before using the list.
std::vector<const Block*> PoolerMenu::stationCost(const BlocksManager& registry) {
  std::vector<const Block*> cost;
  for (const char* name : kStationCostNames) cost.push_back(registry.getBlockByName(name));
  return cost;
}

void PoolerMenu::onBuildStationConfirmButtonClick() {
  std::vector<IPoint> cells;
  bool enough = false;
  if (pooler && pooler->blocksManager) {
    const std::vector<const Block*> cost = stationCost(*pooler->blocksManager);
    const std::vector<int> counts(kStationCostCounts.begin(), kStationCostCounts.end());
    // With a block type missing, the search is skipped and enough stays false, which a career
    // answers with the toast below.
    if (std::find(cost.begin(), cost.end(), nullptr) == cost.end())
      enough = pooler->services().getCargos(cost, counts, cells, false);
  }
  if (!enough && GameSetting::isCareer) return toast("Inadequate blocks.", kToastFrames);
  // Outside a career a station is free: cells the search may have filled in are dropped, so the
  // placement gets an empty list.
  if (!GameSetting::isCareer) cells.clear();
  if (const auto& place = Pooler::run().placeStation) return place(cells);
  Log::input().info("stations: this scene has no place for new stations, none is placed");
}

void PoolerMenu::onRenderSettingButtonClick() {
  // The settings open first and show(false) comes last, so the run is unpaused when this returns.
  if (showRenderSetting) showRenderSetting(true);
  show(false);
}

}  // namespace game
