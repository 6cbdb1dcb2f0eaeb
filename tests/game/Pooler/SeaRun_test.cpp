// The sea run's owner: each launch of the sea scene starts from a fresh run, runs nest and end
// in any order, and state written away from any run stays with its Runtime.
#include "game/Pooler/SeaRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/AssemblerRudderCenter.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/RudderRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IJoystick.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::MainSubmarine;
using game::Pooler;
using game::PropellerRS;
using game::RudderRS;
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
  EXPECT_EQ(first->services.get(), &Pooler::instance->services());  // the controller's run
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
  EXPECT_EQ(SeaRun::current().services.get(), &Pooler::instance->services());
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

// A hull cell of fixed thrust, on the body's thrust list.
struct Thruster : testing_support::KitBlock<Thruster> {
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "thruster", .attributeCardName = "machine"};
    return t;
  }
  Thruster(int id, game::BlocksEngine* p, game::CellObjectId o) : KitBlock(id, p, o) { initBlock(row()); }
  float getForce() const override { return 10.0f; }
};

// The body, a propeller and a rudder, made in the order given: the engine calls their physics
// callbacks in that order, the run steps them in its own.
struct Members {
  explicit Members(const std::string& order) {
    engine::PhysicsWorld::install(rt);
    game::World::GameMode = game::World::GameMode_Freedom;
    engine::GameObject::create("arrow")->addComponent<game::AssemblerForceArrow>();
    engine::GameObject::create("rudders")->addComponent<game::AssemblerRudderCenter>();
    for (char c : order) {
      if (c == 'b') {
        engine::GameObject* o = engine::GameObject::create("3D MainSubmarine");
        o->addComponent<engine::Rigidbody>()->setUseGravity(false);
        o->addComponent<MainSubmarine>();
      } else if (c == 'p') {
        propeller = part<PropellerRS>(7, {3, 0, 0});
        propeller->forwardAxis = {1, 0, 0};  // pushes towards -x
      } else {
        rudder = part<RudderRS>(8, {2, 0, 0});
      }
    }
    rt.runFrame(0.0f);  // starts
    rudder->size = 2;
    MainSubmarine::run().forwardForceBlocks.push_back(thruster);
    MainSubmarine::run().rudderTorque = 1;
    Pooler::run().mass = 1000;
  }
  ~Members() {
    rt.quit();
    game::World::GameMode = 0;
  }
  template <class T>
  T* part(int kind, glm::vec3 at) {
    parts.push_back(std::make_unique<game::Dpart>(kind, nullptr));
    engine::GameObject* o = engine::GameObject::create("part");
    o->transform()->setPosition(at);
    o->addComponent<game::DpartParent>()->init(parts.back().get());
    return o->addComponent<T>();
  }
  SeaRun run;
  engine::Runtime rt;
  std::shared_ptr<Thruster> thruster = std::make_shared<Thruster>(198, nullptr, game::CellObjectId{});
  std::vector<std::unique_ptr<game::Dpart>> parts;
  PropellerRS* propeller = nullptr;
  RudderRS* rudder = nullptr;
};

TEST(SeaRun, EachPhysicsStepReadsThisStepsThrustWhicheverMemberTheEngineCallsFirst) {
  // The body sums this step's thrust (10) before the propeller spreads it (x 3 x 30, along -x),
  // and the propeller pushes before the rudder turns that push into side force.
  glm::vec3 sideForce{0.0f};
  for (const char* order : {"bpr", "rpb", "prb", "rbp"}) {
    SCOPED_TRACE(order);
    Members m(order);
    m.rt.runFrames(1, engine::Time::fixedDeltaTime());  // one physics step of the engine
    EXPECT_FLOAT_EQ(MainSubmarine::run().forwardForce, 10.0f);
    EXPECT_NEAR(m.propeller->pushForce.x, -900.0f, 1e-3f);
    EXPECT_NEAR(glm::length(m.rudder->lastForce), 0.2f * 900 * 2, 1e-2f);  // 0.2 of it x size 2
    if (sideForce == glm::vec3(0.0f)) sideForce = m.rudder->lastForce;
    EXPECT_NEAR(glm::distance(m.rudder->lastForce, sideForce), 0.0f, 1e-3f);
  }
}

TEST(SeaRun, AMemberSwitchedOffIsNotSteppedAndOneGoneLeavesTheList) {
  Members m("bpr");
  m.rudder->setEnabled(false);
  m.rt.runFrames(1, engine::Time::fixedDeltaTime());
  EXPECT_NEAR(m.propeller->pushForce.x, -900.0f, 1e-3f);
  EXPECT_EQ(m.rudder->lastForce, glm::vec3(0.0f));
  engine::destroy(m.propeller->gameObject());  // gone at the frame's end
  m.rt.runFrames(2, engine::Time::fixedDeltaTime());
  EXPECT_TRUE(m.run.steps.propellers.empty());
  EXPECT_EQ(m.run.steps.rudders.size(), 1u);
}

}  // namespace
