// The station menu at sea, the station panel and the placing tools, through the real sea scene:
// the wharf button, recovering cargo, building a component and cancelling it, and a new station
// placed by pointer on the island and saved.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/Place3DItem.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/CollectedScientificInfo.h"
#include "game/Pooler/Gui/PoolerStationMenu.h"
#include "game/Pooler/Gui/PoolerTureFalseSelector.h"
#include "game/Pooler/Gui/StationUpgrade.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Pooler/SeaExitKit.h"

namespace {

using game::Place3DItem;
using game::PoolerStationMenu;
using game::Station;
using game::StationUpgrade;
using pooler_test::SeaDocument;

constexpr const char* kWharf = "Canvas/radar rect/radar text rect/wharf";
constexpr const char* kMenuButton = "Canvas/radar rect/radar text rect/menu btn";

// Looked up afresh at each call, so it follows a change of main station; null when there is none.
Station* home() { return Station::run().mainStation.get(); }

// The index into cargoCounts is the block id. Tests call this before stocking the store, so that
// their own cargo is all it holds.
void emptyStore(Station& s) {
  for (size_t i = 0; i < s.cargoCounts.size(); ++i) s.removeCargos(static_cast<int>(i), s.cargoCounts[i]);
}

// The placement tool on an object under "runtime_gen", null when none.
Place3DItem* openTool(SeaDocument& s) {
  // A missing root simply ends the search with null. Tools already confirmed are passed over, and
  // so are those marked for destruction, which may still be listed as children.
  engine::GameObject* root = s.find(Station::kRuntimeGen);
  for (int i = 0; root && i < root->childCount(); ++i)
    if (auto* t = root->child(i)->getComponent<Place3DItem>();
        t && !t->isPlace && !root->child(i)->isDestroying())
      return t;
  return nullptr;
}

TEST(StationMenu, TheWharfOpensAPausingMenuWhileDockedAndHidesInTheTenthFrameAway) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  ASSERT_TRUE(home());
  ASSERT_TRUE(s.isActive(kWharf)) << "the submarine starts docked at the wharf";
  s.click(kWharf);
  ASSERT_TRUE(PoolerStationMenu::instance->isShown());
  // The pause shows in three places: the world's update flag, a time scale of 0 and the hidden
  // icons. Opening the panel from the menu must lift it again.
  EXPECT_TRUE(game::World::stopUpdata);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(game::Pooler::run().isGlobalShowIcon);

  s.click("Canvas/station menu/Upgrade station");
  EXPECT_FALSE(PoolerStationMenu::instance->isShown());
  EXPECT_FALSE(game::World::stopUpdata) << "the run goes on while the panel is shown";
  ASSERT_TRUE(StationUpgrade::instance->isShown());
  // The position is checked as well, because a panel can count as shown while standing out of
  // place.
  EXPECT_EQ(StationUpgrade::instance->rectTransform->anchoredPosition(), StationUpgrade::kShown);
  s.click("Canvas/station panel/back");
  EXPECT_FALSE(StationUpgrade::instance->isShown());

  // Far away: the docked flag holds for nine more frames and clears in the tenth.
  game::MainSubmarine* sub = game::MainSubmarine::instance.get();
  int frames = 0;
  // The position is set again in each frame so that nothing carries the submarine back into reach.
  // The limit of 30 ends the loop if the button never hides.
  while (s.isActive(kWharf) && frames < 30) {
    s.rt.runFrames(1, 0.02f, [&](int, engine::Input&) { sub->transform()->setPosition({400, 0, 400}); });
    ++frames;
  }
  EXPECT_EQ(frames, 10);
}

TEST(StationMenu, RecoveringCargoIntoAFullSolidStoreMovesOnlyTheLiquids) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  Station* station = home();
  game::Pooler* pooler = s.pooler();
  ASSERT_TRUE(station && pooler && pooler->blocksEngine);
  const game::BlocksManager& registry = *pooler->blocksManager;
  // -1 means not found yet. The loop keeps the lowest id of each sort, and a solid must also not
  // be a fluid, so the two ids can't both be satisfied by one liquid block.
  int soild = -1, liquid = -1;
  for (int id = 1; id < registry.getIdStack(); ++id) {
    const game::Block* b = registry.getBlockById(id);
    if (!b) continue;
    if (soild < 0 && !b->isFluid() && registry.getCanStoreInSoild(id)) soild = id;
    if (liquid < 0 && registry.getCanStoreInLiquid(id)) liquid = id;
  }
  ASSERT_GT(soild, 0);
  ASSERT_GT(liquid, 0);
  // Two air cells of the hull become cargo cells holding one solid and one liquid unit.
  std::vector<game::IPoint> air;
  const game::IRect r = pooler->shipRect2;
  for (int x = r.getMinX(); x < r.getMaxX() && air.size() < 2; ++x)
    for (int y = r.getMinY(); y < r.getMaxY() && air.size() < 2; ++y)
      if (game::Block* b = pooler->blocksEngine->getBlock(x, y); b && b->isAir()) air.push_back({x, y});
  ASSERT_EQ(air.size(), 2u);
  pooler->blocksEngine->createBlock(air[0], *registry.getBlockById(soild), false);
  pooler->blocksEngine->createBlock(air[1], *registry.getBlockById(liquid), false);
  // The list is replaced, not extended, so these two cells are the only ones named as cargo.
  pooler->cargoCoors = air;
  // Emptying first and then adding exactly the capacity leaves no room for one more solid unit,
  // whatever the station held at the start.
  emptyStore(*station);
  station->addCargos(soild, station->canStoreSoild);
  ASSERT_EQ(station->getStoreSoildCount(), station->canStoreSoild);
  const int liquidBefore = station->cargoCounts[liquid];

  PoolerStationMenu::instance->onRecoveryCargoButtonClick();
  EXPECT_EQ(pooler->blocksEngine->getBlock(air[0])->getId(), soild) << "no room: the solid stays aboard";
  // Solids and liquids are limited separately: the full solid store must not hold back the liquid,
  // whose cell changes while the store gains exactly one unit.
  EXPECT_NE(pooler->blocksEngine->getBlock(air[1])->getId(), liquid);
  EXPECT_EQ(station->cargoCounts[liquid], liquidBefore + 1);
}

TEST(StationMenu, ARecoveryOutsideCareerModeIsRefused) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  game::GameSetting::isCareer = false;
  PoolerStationMenu::instance->onRecoveryShipButtonClick();
  EXPECT_EQ(s.toast(), game::ILang::get("Free mode is not available"));
  // An accepted recovery ends in the "Menu" scene, so still being at sea shows that nothing was
  // started.
  EXPECT_EQ(s.sceneName(), "Pooler");
}

TEST(StationMenu, AComponentBuiltThenCancelledCostsNothingAndASecondBuildWaits) {
  SeaDocument s;
  game::GameSetting::isCareer = true;
  s.rt.runFrames(30, 0.02f);
  Station* station = home();
  ASSERT_TRUE(station);
  StationUpgrade& panel = *StationUpgrade::instance;
  // Entry 1 here and cell 1 in the upgrade list below must stay the same component, or the store
  // is stocked for the wrong cost.
  const game::ComponentInfo& warehouse = *panel.stationsManager->get(1);
  emptyStore(*station);
  // Each row is a block id and an amount, so the store ends up holding exactly the cost.
  for (const auto& row : warehouse.synt) station->addCargos(row[0], row[1]);
  const std::vector<int> held = station->cargoCounts;

  PoolerStationMenu::instance->onUpgradeStationButtonClick();
  panel.upgradeScrollView->setCellActivity(1);
  panel.onBuildButtonClick();
  Place3DItem* tool = openTool(s);
  ASSERT_TRUE(tool);
  // The tool needs frames to run before the camera mode is checked; untouched by any tap, it must
  // still wait at its hidden height.
  s.rt.runFrames(2, 0.02f);
  EXPECT_TRUE(game::SubCamera::run().isBuildStationMode);
  EXPECT_EQ(tool->transform()->position().y, Place3DItem::kHiddenPosition.y);

  panel.onBuildButtonClick();  // a second Build while the first is open
  EXPECT_EQ(s.toast(), game::ILang::get("Finish the placement first."));

  // Confirming before any tap: it still stands below the world.
  tool->onTrueButtonClick();
  EXPECT_EQ(s.toast(), game::ILang::get("Please place in surface."));
  EXPECT_FALSE(tool->isPlace);

  const glm::vec3 start = tool->transform()->position();
  // Four turns reach 120 degrees, so one press is 30; two lifts reach 1.0, so one press is 0.5.
  // Height is measured from the start because the tool still stands below the world.
  for (int i = 0; i < 4; ++i) tool->onRotateButtonClick();
  tool->onUpButtonClick();
  tool->onUpButtonClick();
  EXPECT_NEAR(tool->transform()->eulerAngles().y, 120.0f, 1e-3f);
  EXPECT_NEAR(tool->transform()->position().y - start.y, 1.0f, 1e-4f);

  // Cancelling goes through the shared yes/no selector, and the frames after it let the removal
  // finish. The tool pointer must not be used from here on.
  game::PoolerTureFalseSelector::instance->onFalseButtonClick();
  s.rt.runFrames(2, 0.02f);
  EXPECT_FALSE(openTool(s));
  EXPECT_FALSE(game::SubCamera::run().isBuildStationMode);
  EXPECT_EQ(station->cargoCounts, held) << "a cancelled placement takes nothing";
  EXPECT_EQ(station->stationComponents.size(), 1u);
}

TEST(StationMenu, AnotherCraftingClassLeavesNoRecipeChosen) {
  SeaDocument s;
  game::GameSetting::isCareer = true;
  s.rt.runFrames(30, 0.02f);
  ASSERT_TRUE(home());
  StationUpgrade& panel = *StationUpgrade::instance;
  PoolerStationMenu::instance->onUpgradeStationButtonClick();
  ASSERT_GE(panel.syntClassScrollView->cellsArray.size(), 2u);
  // Choosing a class fills the recipe list, so this has to come before a recipe cell can be
  // picked.
  panel.syntClassScrollView->setCellActivity(0);
  ASSERT_FALSE(panel.syntScrollView->cellsArray.empty());
  panel.syntScrollView->setCellActivity(0);
  ASSERT_TRUE(panel.syntScrollView->activiteCell);

  // The refilled cells show the other class's blocks; Synt reads the chosen cell.
  panel.syntClassScrollView->setCellActivity(1);
  EXPECT_FALSE(panel.syntScrollView->activiteCell)
      << "Synt would craft whatever block the old cell shows now";
}

TEST(StationMenu, TheComponentCostIsTakenAtTheConfirmOnlyWhenStillThere) {
  SeaDocument s;
  game::GameSetting::isCareer = true;
  s.rt.runFrames(30, 0.02f);
  Station* station = home();
  StationUpgrade& panel = *StationUpgrade::instance;
  const game::ComponentInfo& warehouse = *panel.stationsManager->get(1);
  emptyStore(*station);
  for (const auto& row : warehouse.synt) station->addCargos(row[0], row[1]);

  PoolerStationMenu::instance->onUpgradeStationButtonClick();
  panel.upgradeScrollView->setCellActivity(1);
  panel.onBuildButtonClick();
  Place3DItem* tool = openTool(s);
  ASSERT_TRUE(tool);
  s.rt.runFrames(1, 0.02f);
  // Moved above the surface so that the confirm gets past the placement check and reaches the cost
  // check.
  tool->transform()->setPosition({45, 0.5f, -30});
  // Crafting used part of the cost meanwhile: the confirm is refused, nothing goes below 0.
  const int first = warehouse.synt[0][0];
  station->removeCargos(first, 1);
  // The refusal has to leave the tool open, since the same tool confirms successfully once the
  // missing unit is back.
  tool->onTrueButtonClick();
  EXPECT_EQ(s.toast(), game::ILang::get("Inadequate blocks."));
  EXPECT_FALSE(tool->isPlace);
  station->addCargos(first, 1);
  tool->onTrueButtonClick();
  ASSERT_TRUE(tool->isPlace);
  // Exactly the cost was stocked, so taking it once leaves 0 of each block.
  for (const auto& row : warehouse.synt) EXPECT_EQ(station->cargoCounts[row[0]], 0);
  EXPECT_EQ(station->stationComponents.size(), 2u);
  EXPECT_EQ(station->canStoreSoild, 300 + 300) << "the warehouse adds its capacity";
}

TEST(StationMenu, ANewStationIsPlacedByPointerOnTheIslandAndSaved) {
  SeaDocument s;
  game::GameSetting::isCareer = false;
  s.rt.runFrames(30, 0.02f);
  ASSERT_TRUE(game::MainSubmarine::run().isRunSurface);
  s.click(kMenuButton);
  s.click("Canvas/menu/Build station");
  ASSERT_TRUE(game::Vornak::IConfigBox::instance.get());
  s.inFrame([] { game::Vornak::IConfigBox::instance->onYesButtonClick(); });
  s.rt.runFrames(2, 0.02f);
  Place3DItem* tool = openTool(s);
  ASSERT_TRUE(tool);
  ASSERT_GE(game::World::activeCamera, 2) << "build-station mode makes the 3D view the main one";

  // A tap on the island's top, seen through the sea camera.
  const engine::Camera* camera = game::SubCamera::instance->camera3D.get();
  const glm::vec3 target{35, 0.5f, -30};
  // Projecting the wanted point gives the pixel to tap, so the test does not depend on where the
  // camera stands.
  const glm::vec2 at = glm::vec2(camera->worldToScreenPoint(target));
  // One frame with the button down and one with it up, at the same pixel, make a tap and not a
  // drag.
  for (int down : {1, 0})
    s.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
      in.setMousePosition(at);
      in.setMouseButton(0, down == 1);
    });
  const glm::vec3 placed = tool->transform()->position();
  EXPECT_NEAR(placed.x, target.x, 0.5f);
  EXPECT_NEAR(placed.z, target.z, 0.5f);
  // The height comes from the ground that was hit, so only being above 0 is required.
  EXPECT_GT(placed.y, 0.0f);

  s.click("Canvas/true false selector/yes");
  s.rt.runFrames(2, 0.02f);
  EXPECT_FALSE(openTool(s));
  ASSERT_EQ(Station::run().stations.size(), 2u);
  Station* made = Station::run().stations.back().get();
  ASSERT_TRUE(made);
  // The default station has id 0, so the first one added gets 1.
  EXPECT_EQ(made->id, 1);
  Station::saveStations();
  const auto file = game::ISecretLoad::loadStationsFile();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->stations.size(), 2u);
}

// A second station on the island's south edge, placed in free play.
Station* placeSecondStation(SeaDocument& s) {
  PoolerStationMenu::instance->placeStation({});
  s.rt.runFrames(1, 0.02f);
  Place3DItem* tool = openTool(s);
  if (!tool) return nullptr;
  // The tool and the new station sit on the same object. The station is kept as a handle and
  // resolved only after the frames have run.
  engine::Handle<Station> made(tool->gameObject()->getComponent<Station>());
  tool->transform()->setPosition({35, 0.5f, -42});
  tool->onTrueButtonClick();
  s.rt.runFrames(2, 0.02f);
  return made.get();
}

TEST(StationMenu, RecoveringTheShipAtAnotherStationMakesItMainAndSavesWithTheWorkerJoined) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  engine::Handle<Station> there(placeSecondStation(s));
  ASSERT_TRUE(there.get());
  const int thereId = there->id;
  game::GameSetting::isCareer = true;
  game::ISecretLoad::init();
  // The submarine comes alongside the new station, out of the default station's reach.
  game::MainSubmarine::instance->placeAt({35, 0.3f, -60}, {0, 0, 0});
  s.rt.runFrames(5, 0.02f);
  ASSERT_EQ(PoolerStationMenu::dockedStation(), there.get());
  ASSERT_FALSE(there->isMainStation());
  // Taken before the recovery, because the sea scene is gone afterwards. The index is the block
  // id.
  const std::vector<int> ship = s.pooler()->services().getRecoveryShipBlocks();
  int kinds = 0;
  // Adds 1 for each block id present, however many blocks there are of it.
  for (int n : ship) kinds += n > 0;
  ASSERT_GT(kinds, 0) << "the hull has storable blocks";
  ASSERT_TRUE(s.pooler()->isWorkerRunning());

  // Both start at the failing value, so a save that never runs fails the test too.
  bool workerAtSave = true, mainAtSave = false;
  auto& save = game::Pooler::run().careerSave.saveStations;
  // The old callback is copied into real before the new one is assigned, so real() runs the true
  // save and does not call itself. The state is noted first, as it stands when the save begins.
  save = [&, real = save] {
    workerAtSave = game::Pooler::run().isRunThread || s.pooler()->isWorkerRunning();
    mainAtSave = there.get() && there->isMainStation();
    real();
  };
  s.click(kWharf);
  ASSERT_TRUE(PoolerStationMenu::instance->isShown());
  std::string toastAtLoad;
  // The second callback reads the toast while the sea scene still exists; the next frame brings
  // the menu scene.
  s.inFrame([] { PoolerStationMenu::instance->onRecoveryShipButtonClick(); },
            [&] { toastAtLoad = s.toast(); });
  s.rt.runFrame(0.02f);
  EXPECT_EQ(toastAtLoad, game::ILang::get("Loading"));
  EXPECT_EQ(s.sceneName(), "Menu");
  EXPECT_FALSE(workerAtSave) << "the heat worker ended before the save";
  EXPECT_TRUE(mainAtSave);
  EXPECT_EQ(game::ISecretLoad::loadMainStation(), thereId);
  const game::CargoRecord cargo = game::ISecretLoad::loadCargo(thereId, static_cast<int>(ship.size()));
  // Equality, not a minimum: the new station is expected to have held none of these blocks before.
  for (size_t id = 0; id < ship.size(); ++id)
    if (ship[id] > 0) EXPECT_EQ(cargo.cargoCounts.at(id), ship[id]) << "block " << id;
}

TEST(StationMenu, TheRenameButtonOpensTheNameFieldAndItsSecondPressNamesTheStation) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  s.click(kWharf);
  s.click("Canvas/station menu/Upgrade station");
  StationUpgrade& panel = *StationUpgrade::instance;
  engine::ui::InputField* field = panel.nameInputField.get();
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), home()->name);
  EXPECT_FALSE(field->interactable()) << "the name is read-only until the button is pressed";

  s.click("Canvas/station panel/rename");
  EXPECT_TRUE(field->interactable());
  EXPECT_TRUE(field->isFocused());
  // Cleared first because insert() adds to the text already there.
  field->setText("");
  field->insert("North pier");
  EXPECT_NE(home()->name, "North pier") << "typing alone names nothing";
  // The second press takes the name over and locks the field again.
  s.click("Canvas/station panel/rename");
  EXPECT_FALSE(field->interactable());
  EXPECT_EQ(home()->name, "North pier");
  // Saved and read back to show that the name reaches the file, where the default station comes
  // first.
  Station::saveStations();
  const auto file = game::ISecretLoad::loadStationsFile();
  ASSERT_TRUE(file && !file->stations.empty());
  EXPECT_EQ(file->stations[0].name, "North pier");
}

TEST(StationMenu, HandingInScienceBanksTheSamplesOnceAndSaysHowMuch) {
  SeaDocument s;
  s.rt.runFrames(30, 0.02f);
  game::Pooler* pooler = s.pooler();
  const game::BlocksManager& registry = *pooler->blocksManager;
  const game::Block* thermometer = registry.getBlockByName("thermometer");
  ASSERT_TRUE(thermometer);
  // A thermometer inside the hull holding a sample of 3 points (x 1.5 for its kind).
  game::IPoint cell{-1, -1};
  const game::IRect r = pooler->shipRect2;
  for (int x = r.getMinX(); x < r.getMaxX() && cell.x < 0; ++x)
    for (int y = r.getMinY(); y < r.getMaxY() && cell.x < 0; ++y)
      if (game::Block* b = pooler->blocksEngine->getBlock(x, y);
          b && b->isAir() && game::Pooler::run().outsideArea.at(x, y) == game::Inside)
        cell = {x, y};
  ASSERT_GE(cell.x, 0);
  pooler->blocksEngine->createBlock(cell, *thermometer, false);
  // Fetched from the grid because the sample belongs to the placed block, not to the registry's
  // thermometer.
  auto* sample = dynamic_cast<game::SolidBlock*>(pooler->blocksEngine->getBlock(cell));
  ASSERT_TRUE(sample);
  sample->onCollectScientific(std::make_unique<game::CollectedScientificInfo>("reef", 3.0f, 0));
  const float banked = pooler->collectedScientific;

  const std::string said = game::ILang::get("Successful recovery");
  const std::string points = game::ILang::get("point");
  // The sample is worth 3.0 * 1.5 = 4.5. The second press finds it emptied, reports 0.0 and leaves
  // the total at banked + 4.5, not banked + 9.
  struct Press {
    const char* why;
    std::string toast;
    float banked;
  } presses[] = {{"the sample", said + "(4.5" + points + ")", banked + 4.5f},
                 {"nothing left", said + "(0.0" + points + ")", banked + 4.5f}};
  // Opened once for both presses, so the menu has to stay open after a hand-in.
  s.click(kWharf);
  for (const Press& p : presses) {
    SCOPED_TRACE(p.why);
    s.click("Canvas/station menu/Recovery scientific");
    EXPECT_EQ(s.toast(), p.toast);
    EXPECT_FLOAT_EQ(pooler->collectedScientific, p.banked);
    EXPECT_EQ(sample->getCollectedScientific(), 0.0f);
  }
}

}  // namespace
