/*
 * Checks the scripts that parts carry during play: propellers that share out the hull's thrust,
 * rudders that turn it into a steering push, and selectors that decide which parts a panel button
 * reaches. Play sets up the scene and makes the parts, and one frame starts their scripts, which
 * count open propellers and group parts of the same kind. After that the tests write the thrust
 * and call physicsStep or update on single scripts, so that the numbers come from known inputs. A
 * propeller's step has to come before any read of its push.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/AssemblerRudderCenter.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/RudderRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "game/World.h"

namespace {

using game::MainSubmarine;
using game::Pooler;
using game::PropellerRS;
using game::RudderRS;
using game::SelectorRS;

// A play scene of its own sea run with the submarine body, the two markers, a part panel and
// parts added by the test; the first frame starts them.
struct Play {
  Play() {
    engine::PhysicsWorld::install(rt);
    // Must be set before the first frame, because a selector that starts outside play removes
    // itself.
    game::World::GameMode = game::World::GameMode_Freedom;
    engine::GameObject* body = engine::GameObject::create("3D MainSubmarine");
    rb = body->addComponent<engine::Rigidbody>();
    rb->setUseGravity(false);
    sub = body->addComponent<MainSubmarine>();
    engine::GameObject::create("arrow")->addComponent<game::AssemblerForceArrow>();
    engine::GameObject::create("rudders")->addComponent<game::AssemblerRudderCenter>();
    // The panel is a member, so this pointer has to be cleared again before Play goes.
    game::PartPanel::instance = &panel;
  }
  ~Play() {
    game::PartPanel::instance = nullptr;
    // Runs before the members are destroyed, so the scene's objects end while the Dparts they
    // point to still exist.
    rt.quit();
    game::World::GameMode = 0;
    game::GameSetting::waveMode = 0;
  }
  // A part of catalogue kind `kind` at `at` carrying a selector and the run-script T.
  template <class T>
  T* part(int kind, glm::vec3 at, glm::vec3 euler = {}) {
    // Play owns the Dpart and the part object gets a raw pointer. The vector may grow, since that
    // moves the unique_ptrs and not the Dparts.
    parts.push_back(std::make_unique<game::Dpart>(kind, nullptr));
    engine::GameObject* o = engine::GameObject::create("part");
    o->transform()->setPosition(at);
    o->transform()->setEulerAngles(euler);
    o->addComponent<game::DpartParent>()->init(parts.back().get());
    o->addComponent<SelectorRS>();
    return o->addComponent<T>();
  }
  // The hull has thrust `force` and weighs something; one physics step of the scripts only.
  void step(float force) {
    // Only the inputs are written here; the test calls the scripts itself. The mass must not be 0,
    // or nothing pushes.
    Pooler::run().mass = 1000;
    MainSubmarine::run().forwardForce = force;
  }
  game::SeaRun run;
  engine::Runtime rt;
  engine::Rigidbody* rb;
  MainSubmarine* sub;
  game::PartPanel panel;
  std::vector<std::unique_ptr<game::Dpart>> parts;
};

TEST(PropellerRS, OpenPropellersShareThreeTimesTheHullThrustTimesTheRatio) {
  Play p;
  PropellerRS* a = p.part<PropellerRS>(7, {-2, 0, 0});
  PropellerRS* b = p.part<PropellerRS>(7, {2, 0, 0});
  // A frame of zero length starts the scripts without moving time on.
  p.rt.runFrame(0.0f);
  ASSERT_EQ(PropellerRS::run().propeller_active_count, 2);
  EXPECT_EQ(game::AssemblerForceArrow::propellers->size(), 2u);
  p.step(10);
  a->physicsStep();
  b->physicsStep();
  // A thrust of 10 makes 900 in total, and two open propellers get 450 each.
  EXPECT_NEAR(glm::distance(a->pushForce, glm::vec3(0, -450, 0)), 0, 1e-3f);  // along its down direction
  EXPECT_NEAR(glm::distance(PropellerRS::GetTotalForce(), glm::vec3(0, -900, 0)), 0, 1e-3f);

  // Custom button 1 switches only selected propellers: select b alone in Local mode.
  game::SelectorRS::run().isLocal = true;
  // In Local mode the hit selects b and leaves a out, so the button raised next toggles b alone.
  b->gameObject()->getComponent<SelectorRS>()->onRaycastHit();
  p.panel.OnCustom1ButtonClick.raise();
  EXPECT_FALSE(b->isOpen);
  EXPECT_TRUE(a->isOpen);
  EXPECT_EQ(PropellerRS::run().propeller_active_count, 1);
  a->physicsStep();
  b->physicsStep();
  // The total stays at 900 and a now carries all of it.
  EXPECT_NEAR(a->pushForce.y, -900, 1e-3f);
  EXPECT_EQ(b->pushForce, glm::vec3(0.0f));

  // Closing the last one stops all thrust; opening one again gives it three times the hull's.
  b->gameObject()->getComponent<SelectorRS>()->cancel();
  // b was cancelled first, so the button now reaches a and nothing else.
  a->gameObject()->getComponent<SelectorRS>()->onRaycastHit();
  p.panel.OnCustom1ButtonClick.raise();
  // With no propeller open there is nothing to divide the thrust by, and the push has to come out
  // as zero.
  EXPECT_EQ(PropellerRS::run().propeller_active_count, 0);
  a->physicsStep();
  EXPECT_EQ(a->pushForce, glm::vec3(0.0f));
  // a is still selected, so the same button opens it again.
  p.panel.OnCustom1ButtonClick.raise();
  EXPECT_EQ(PropellerRS::run().propeller_active_count, 1);
  a->physicsStep();
  EXPECT_NEAR(a->pushForce.y, -900, 1e-3f);

  // No hull mass yet (before the first tick): nothing pushes.
  Pooler::run().mass = 0;
  a->physicsStep();
  EXPECT_EQ(a->pushForce, glm::vec3(0.0f));
}

TEST(PropellerRS, WakeBubblesFollowTheSmoothedThrustAndStopWhenItTurnsBack) {
  Play p;
  PropellerRS* a = p.part<PropellerRS>(7, {0, 0, 0});
  auto* bubbles = engine::GameObject::create("bubbles")->addComponent<engine::ParticleSystem>();
  a->backBubble = bubbles;
  p.rt.runFrames(1, 0.02f);
  struct Case {
    float force, speed, rate;  // thrust, then the speed and emission after one more frame
  };
  // speed += (force - speed) * 0.02 each frame; the rate is ten times a positive speed.
  for (const Case c : {Case{100, 2, 20}, Case{100, 3.96f, 39.6f}, Case{-400, -4.1192f, 0}}) {
    p.step(c.force);
    a->update();  // one frame of the script (a whole frame's physics would recount the thrust)
    EXPECT_NEAR(a->speed, c.speed, 1e-3f) << c.force;
    EXPECT_NEAR(bubbles->emissionRate, c.rate, 1e-2f) << c.force;
  }
}

TEST(PropellerRS, OutOfItsMediumAPropellerPushesATenth) {
  struct Case {
    const char* name;
    bool airscrew;
    // height is the part's world y, with the surface at 0; share is the part of the full 900 that
    // is left. Half a unit on the wrong side of the surface still gives full push, 1.5 units give
    // a tenth.
    float height, share;
  } cases[] = {
      {"screw under water", false, -3, 1},       {"screw 0.5 above", false, 0.5f, 1},
      {"screw 1.5 above", false, 1.5f, 0.1f},    {"airscrew 0.5 below", true, -0.5f, 1},
      {"airscrew 1.5 below", true, -1.5f, 0.1f}, {"airscrew in the air", true, 4, 1},
  };
  for (const Case& c : cases) {
    // A new scene for each case keeps the count of open propellers at 1, so the share is not
    // divided further.
    Play p;
    PropellerRS* a = p.part<PropellerRS>(7, {0, c.height, 0});
    a->isAirscrew = c.airscrew;
    p.rt.runFrame(0.0f);
    p.step(10);
    a->physicsStep();
    EXPECT_NEAR(-a->pushForce.y, 900 * c.share, 1e-3f) << c.name;
  }
}

TEST(PropellerRS, APartMadeAfterTheSubmarineLoadedNeverPushes) {
  Play p;
  PropellerRS* a = p.part<PropellerRS>(7, {0, 0, 0});
  p.rt.runFrame(0.0f);
  // Set between the two parts: the first has already started, the second starts after loading has
  // finished.
  Pooler::run().IS_MainSubmarine_initialized_Finish = true;
  PropellerRS* late = p.part<PropellerRS>(7, {1, 0, 0});
  p.rt.runFrame(0.0f);
  EXPECT_FALSE(late->enabled());
  EXPECT_EQ(game::AssemblerForceArrow::propellers->size(), 1u);
  // The late part is not counted either, so it takes no share away from the first.
  EXPECT_EQ(PropellerRS::run().propeller_active_count, 1);
  EXPECT_TRUE(a->enabled());
}

TEST(RudderRS, SteeringGrowsWithThrustIsGentlerForWingsAndWeakAboveTheWater) {
  struct Case {
    const char* name;
    bool wing;
    float height, rudder, thrust;
    // Size of the turn without its sign: at full steering 30 for a rudder and 5 for a wing. The
    // blade turns even without thrust, though nothing pushes then.
    float bladeTurn;  // degrees
    bool pushes;
  } cases[] = {
      {"no steering", false, -3, 0, 10, 0, false},
      {"no thrust", false, -3, 1, 0, 30, false},
      {"rudder", false, -3, 1, 10, 30, true},
      {"wing", true, -3, 1, 10, 5, true},
  };
  for (const Case& c : cases) {
    Play p;
    // Supplies the thrust for the rudder; its push points along -x because forwardAxis is +x.
    PropellerRS* screw = p.part<PropellerRS>(7, {3, 0, 0});
    screw->forwardAxis = {1, 0, 0};  // pushes towards -x
    RudderRS* r = p.part<RudderRS>(8, {2, c.height, 0});
    r->isWing = c.wing;
    engine::GameObject* blade = engine::GameObject::create("blade");
    blade->transform()->setParent(r->transform(), false);
    r->rudderTrans = blade->transform();
    p.rt.runFrame(0.0f);
    MainSubmarine::run().rudderTorque = c.rudder;
    r->size = 2;
    p.step(c.thrust);
    // The propeller steps first, so that its push is there when the rudder takes its step.
    screw->physicsStep();
    r->physicsStep();
    // Euler angles may read as 0..360, so a value above 180 has 360 taken off before the sign is
    // dropped: 330 becomes -30 and then 30.
    EXPECT_NEAR(std::fabs(blade->transform()->localEulerAngles().y -
                          360 * (blade->transform()->localEulerAngles().y > 180)),
                c.bladeTurn, 1e-3f)
        << c.name;
    EXPECT_EQ(glm::length(r->lastForce) > 1e-3f, c.pushes) << c.name;
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    if (c.name == std::string("rudder")) {
      const float under = glm::length(r->lastForce);
      // Same steering and thrust, with the rudder now 1.5 above the surface: a tenth of the push
      // is left.
      r->transform()->setPosition({2, 1.5f, 0});
      r->physicsStep();
      EXPECT_NEAR(glm::length(r->lastForce), under * 0.1f, 1e-3f) << "rudder above the water";
    }
  }
}

TEST(SelectorRS, GlobalSelectionSpreadsToTheSameKindLocalKeepsOneCancelClearsAll) {
  Play p;
  PropellerRS* a = p.part<PropellerRS>(7, {0, 0, 0});
  PropellerRS* b = p.part<PropellerRS>(7, {1, 0, 0});
  PropellerRS* c = p.part<PropellerRS>(7, {2, 0, 0});
  PropellerRS* other = p.part<PropellerRS>(9, {3, 0, 0});
  p.rt.runFrame(0.0f);
  auto sel = [](PropellerRS* r) { return r->gameObject()->getComponent<SelectorRS>(); };
  // The list holds the part itself too: three of kind 7, and one alone of kind 9.
  ASSERT_EQ(sel(a)->sameRSList.size(), 3u);
  EXPECT_EQ(sel(other)->sameRSList.size(), 1u);
  ASSERT_TRUE(sel(a)->boxCollider.get());
  EXPECT_EQ(sel(a)->boxCollider->gameObject()->layer(), SelectorRS::SELECTOR_COLLIDER_LAYER);

  sel(a)->onRaycastHit();
  EXPECT_TRUE(sel(a)->isMainSelecting);
  for (PropellerRS* r : {a, b, c}) EXPECT_TRUE(sel(r)->isSelecting);
  // The spread selects the others, but the part that was hit stays the only main one.
  EXPECT_FALSE(sel(b)->isMainSelecting);
  EXPECT_FALSE(sel(other)->isSelecting);

  game::SelectorRS::run().isLocal = true;
  // Switching to Local narrows the running selection down to the part whose button was clicked.
  sel(a)->onLocalButtonClick();
  EXPECT_TRUE(sel(a)->isSelecting);
  EXPECT_FALSE(sel(b)->isSelecting);
  EXPECT_FALSE(sel(c)->isSelecting);

  sel(a)->cancel();
  for (PropellerRS* r : {a, b, c}) EXPECT_FALSE(sel(r)->isSelecting);

  sel(b)->onRaycastHit();  // Local: only the tapped one
  EXPECT_TRUE(sel(b)->isSelecting);
  EXPECT_FALSE(sel(a)->isSelecting);
}

TEST(SelectorRS, OutsidePlayTheSelectorRemovesItself) {
  engine::Runtime rt;
  game::World::GameMode = game::World::GameMode_Assembler;
  engine::GameObject* o = engine::GameObject::create("part");
  o->addComponent<SelectorRS>();
  // The removal happens when the selector starts, so the component is there until this frame.
  rt.runFrame(0.0f);
  EXPECT_EQ(o->getComponent<SelectorRS>(), nullptr);
  game::World::GameMode = 0;
}

}  // namespace
