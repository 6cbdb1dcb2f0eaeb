// The sea run's owner: each launch of the sea scene starts from a fresh run, runs nest and end
// in any order, and state written away from any run stays with its Runtime.
#include "game/Pooler/SeaRun.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IJoystick.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::MainSubmarine;
using game::Pooler;
using game::PropellerRS;
using game::SeaRun;

// What a run has gathered: the values a second launch must not inherit.
struct RunState {
  float forwardForce, rudderTorque, pitchTorque, rollTorque, mass, maxDeep;
  int propellers, activePropellers;
  size_t batteries, thrustCells, selectors;
  bool partsLoaded;
};

RunState current() {
  const SeaRun& r = SeaRun::current();
  return {r.mainSubmarine.forwardForce,
          r.mainSubmarine.rudderTorque,
          r.mainSubmarine.pitchTorque,
          r.mainSubmarine.rollTorque,
          r.pooler.mass,
          r.mainSubmarine.maxDeep,
          r.propellers.propeller_count,
          r.propellers.propeller_active_count,
          r.electricPool.battersArr().size(),
          r.mainSubmarine.forwardForceBlocks.size(),
          r.selectors.selectorRSList.size(),
          r.pooler.IS_MainSubmarine_initialized_Finish};
}

TEST(SeaRun, LaunchingAgainStartsFromAFreshRunWithNothingPutBackByHand) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
  engine::Runtime& rt = *sea.runtime;
  rt.runFrames(2, 0.02f);
  ASSERT_TRUE(Pooler::instance && Pooler::instance->isSetUp());
  const SeaRun* first = &SeaRun::current();
  EXPECT_EQ(first, &Pooler::instance->seaRun());
  // The scene's one grid is the run's, and it asks the run's services.
  ASSERT_TRUE(first->grid);
  EXPECT_EQ(game::BlocksEngine::instance, first->grid.get());
  EXPECT_EQ(Pooler::instance->blocksEngine, first->grid.get());
  EXPECT_EQ(&first->grid->sea(), first->services.get());
  const RunState started = current();  // what every launch of this ship starts with
  EXPECT_EQ(started.activePropellers, 1);
  EXPECT_EQ(started.batteries, 4u);
  EXPECT_GT(started.thrustCells, 0u);

  // Sail: power, the stick hard over and the roll bar to one side, one propeller switched off.
  testing_support::pushPowerBar(*Pooler::instance->blocksEngine, 1.0f);
  game::PoolerUI* hud = game::PoolerUI::instance;
  ASSERT_TRUE(hud && hud->dirController && hud->rollBar);
  hud->dirController->x = 0.3f;
  hud->dirController->y = -0.2f;
  hud->dirController->changing = true;
  hud->updata();
  hud->rollBar->setValue(1.0f);
  hud->onRollBarPush();
  PropellerRS::run().propeller_active_count = 0;
  rt.runFrames(100, 0.02f);
  const RunState sailed = current();
  EXPECT_GT(sailed.forwardForce, 0.0f);
  EXPECT_NE(sailed.rudderTorque, 0.0f);
  EXPECT_NE(sailed.pitchTorque, 0.0f);
  EXPECT_EQ(sailed.rollTorque, 1.0f);
  EXPECT_GT(sailed.mass, 0.0f);

  // "Launch again": the scene is built anew in the same process, and the new controller's
  // run is a new one whose every value is its first, before the new ship even starts.
  ASSERT_TRUE(engine::SceneManager::get().loadScene("pooler"));
  ASSERT_TRUE(Pooler::instance && !Pooler::instance->isSetUp());
  EXPECT_EQ(&SeaRun::current(), &Pooler::instance->seaRun());
  const RunState fresh = current();
  EXPECT_EQ(fresh.forwardForce, 0.0f);
  EXPECT_EQ(fresh.rudderTorque, 0.0f);
  EXPECT_EQ(fresh.pitchTorque, 0.0f);
  EXPECT_EQ(fresh.rollTorque, 0.0f);
  EXPECT_EQ(fresh.mass, 0.0f);
  EXPECT_EQ(fresh.maxDeep, 0.0f);
  EXPECT_EQ(fresh.propellers, 0);
  EXPECT_EQ(fresh.activePropellers, 0);
  EXPECT_EQ(fresh.batteries, 0u);
  EXPECT_EQ(fresh.thrustCells, 0u);
  EXPECT_EQ(fresh.selectors, 0u);
  EXPECT_FALSE(fresh.partsLoaded);

  // Set up again, it holds what the first launch held at the same point, not twice as much.
  rt.runFrames(2, 0.02f);
  ASSERT_TRUE(Pooler::instance->isSetUp());
  const RunState again = current();
  EXPECT_EQ(again.propellers, started.propellers);
  EXPECT_EQ(again.activePropellers, started.activePropellers);
  EXPECT_EQ(again.batteries, started.batteries);
  EXPECT_EQ(again.thrustCells, started.thrustCells);
  EXPECT_EQ(again.selectors, started.selectors);
  EXPECT_EQ(again.rudderTorque, 0.0f);
  EXPECT_EQ(again.rollTorque, 0.0f);
}

TEST(SeaRun, ANewerRunCoversTheOlderOneUntilItEndsInWhicheverOrderTheyEnd) {
  engine::Runtime rt;
  SeaRun& idle = SeaRun::current();
  EXPECT_EQ(SeaRun::live(), nullptr);
  auto a = std::make_unique<SeaRun>();
  auto b = std::make_unique<SeaRun>();
  EXPECT_EQ(&SeaRun::current(), b.get());
  MainSubmarine::run().rudderTorque = 0.5f;
  EXPECT_EQ(a->mainSubmarine.rudderTorque, 0.0f);
  a.reset();  // the older one ends first: the newer stays current
  EXPECT_EQ(&SeaRun::current(), b.get());
  auto c = std::make_unique<SeaRun>();
  EXPECT_EQ(&SeaRun::current(), c.get());
  c.reset();
  EXPECT_EQ(&SeaRun::current(), b.get());
  b.reset();
  EXPECT_EQ(&SeaRun::current(), &idle);
  EXPECT_EQ(idle.mainSubmarine.rudderTorque, 0.0f);
}

TEST(SeaRun, StateWrittenAwayFromAnyRunStaysWithItsRuntime) {
  {
    engine::Runtime rt;
    MainSubmarine::run().rudderTorque = 0.8f;
    PropellerRS::run().propeller_active_count = 3;
    EXPECT_EQ(MainSubmarine::run().rudderTorque, 0.8f);
  }
  engine::Runtime next;
  EXPECT_EQ(MainSubmarine::run().rudderTorque, 0.0f);
  EXPECT_EQ(PropellerRS::run().propeller_active_count, 0);
}

}  // namespace
