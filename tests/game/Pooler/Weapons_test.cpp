// Torpedoes, depth charges, shells, the impact marker and the 2D torpedo: what their hits do to
// the submarine's hull and to the boats, their contact rules, the arc and their lifetimes.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/water/WaterSurface.h"
#include "game/GameSetting.h"
#include "game/Pooler/2D/Torpedp2DMono.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/DepthCharge3DMono.h"
#include "game/Pooler/3D/EffectBurst.h"
#include "game/Pooler/3D/Shell.h"
#include "game/Pooler/3D/ShellTargetPlane.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/3D/Torpedo3DMono.h"
#include "game/Pooler/3D/WeaponEffects.h"
#include "game/Pooler/PoolerUI.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/game/Pooler/SeaWorldKit.h"

namespace {

using game::AISubMono;
using game::DepthCharge3DMono;
using game::Torpedo3DMono;
using sea_world::ScriptedRandom;
using sea_world::SeaWorld;

// A code-built sea scene with a box hull, a body for the submarine and scripted draws.
struct HullSea : pooler_test::SeaScene {
  // The order matters. The body is there before the scene starts, and the scripted draws go in
  // only after startUp, so that starting the scene can't use up values meant for a test. The run
  // owns the generator from then on; `random` is just a way to reach it.
  HullSea() : SeaScene(pooler_test::boxDesign(10, 10, 10, 6), pooler_test::onePartAssembly()) {
    rb = sub->gameObject()->addComponent<engine::Rigidbody>();
    // Without gravity the submarine doesn't sink away from where a test puts it.
    rb->setUseGravity(false);
    startUp();
    auto scripted = std::make_unique<ScriptedRandom>();
    random = scripted.get();
    game::SeaRun::current().random = std::move(scripted);
  }
  struct Hit {
    int y;
    float heat;  // the hit cell's temperature rise: the damage ratio x 100
  };
  // Cells of the simulation rectangle whose temperature rose since `snapshot`.
  void snapshot() {
    // Call it right before the hit: hits() measures against this list, and an older list is thrown
    // away.
    before.clear();
    const game::IRect r = pooler->shipRect2;
    for (int x = r.x; x < r.x + r.with; ++x)
      for (int y = r.y; y < r.y + r.height; ++y)
        if (const game::Block* b = grid().getBlock(x, y)) before.push_back({{x, y}, b->getTemperature()});
  }
  // Goes through the cells of the last snapshot only. A cell that has gone since is skipped, and a
  // rise of 1 degree or less doesn't count, which keeps ordinary heat flow out of the result.
  std::vector<Hit> hits() const {
    std::vector<Hit> out;
    for (const Cell& c : before)
      if (const game::Block* b = grid().getBlock(c.at); b && b->getTemperature() > c.temperature + 1)
        out.push_back({c.at.y, b->getTemperature() - c.temperature});
    return out;
  }
  // The hull's top and bottom rows of solid cells.
  int solidRow(bool top) const {
    const game::IRect r = pooler->shipRect2;
    // Start values beyond any row, so the first solid cell replaces them; they are returned as
    // they are if the hull has no such cell. Rows count upwards, so the top is the largest y.
    // Border cells are left out.
    int found = top ? -1 : 1 << 20;
    for (int x = r.x; x < r.x + r.with; ++x)
      for (int y = r.y; y < r.y + r.height; ++y)
        if (const game::Block* b = grid().getBlock(x, y);
            b && b->getPState() == game::PState::solid && !b->isBorder())
          found = top ? std::max(found, y) : std::min(found, y);
    return found;
  }
  int roofY() const { return solidRow(true); }
  int floorY() const { return solidRow(false); }
  struct Cell {
    game::IPoint at;
    float temperature;
  };
  std::vector<Cell> before;
  engine::Rigidbody* rb = nullptr;
  // Owned by the run, not by this struct; valid as long as the run keeps this generator.
  ScriptedRandom* random = nullptr;
};

TEST(DepthCharge, AnEnemyChargeHurtsTheSubmarineByDistanceAndFromItsSide) {
  struct Case {
    float dy;   // the charge's height over the submarine
    int ratio;  // 0: no hit
    bool fromAbove;
  };
  // The ratio falls by 70 per unit of distance from 2400: 5 units give 2400 - 350 = 2050 and 19.5
  // give 2400 - 1365 = 1035. At 20 the formula would still yield 1000, so the range check must
  // shut out the limit itself.
  const Case cases[] = {
      {0.0f, 2400, false},                       // at d = 0; the submarine is not lower: fire type 2
      {5.0f, 2050, true},                        // the submarine is lower than the charge: fire type 1
      {-5.0f, 2050, false},                      // the submarine above the charge: 2
      {-19.5f, 1035, false}, {20.0f, 0, false},  // exactly at explosionRange: nothing
  };
  for (const Case& c : cases) {
    // A new hull each time, since the last case's hit left its hull hot and damaged.
    HullSea s;
    const glm::vec3 at = s.sub->transform()->position() + glm::vec3(0, c.dy, 0);
    DepthCharge3DMono* charge = DepthCharge3DMono::fire(at, {0, 0, 0}, 100, true);
    ASSERT_TRUE(charge);
    s.snapshot();
    // Called directly with no frame run, so the charge can't sink and the distance is exactly dy.
    charge->hitPlayer();
    const auto hits = s.hits();
    EXPECT_EQ(charge->isAttack, c.ratio > 0) << c.dy;
    if (c.ratio == 0) {
      EXPECT_TRUE(hits.empty()) << c.dy;
      continue;
    }
    ASSERT_EQ(hits.size(), 1u) << c.dy;
    EXPECT_NEAR(hits[0].heat, c.ratio * 100.0f, 1.0f) << c.dy;
    // A charge above the submarine strikes the top row of solid cells; one level with it or below
    // strikes the bottom row.
    EXPECT_EQ(hits[0].y, c.fromAbove ? s.roofY() : s.floorY()) << c.dy;
  }
}

TEST(DepthCharge, SinksFromTheSurfaceAndExplodesOnceAtItsArmingDepth) {
  HullSea s;
  // One world unit is 10 game metres: the charge armed for 25 m goes off near height -2.5, half a
  // unit from the submarine's origin and so well in range.
  s.sub->placeAt({0, -3, 0}, {0, 0, 0});
  DepthCharge3DMono* charge = DepthCharge3DMono::fire({0, 0.5f, 0}, {0, -1, 0}, 25, true);
  ASSERT_TRUE(charge);
  // Turns false when the charge is destroyed, which ends the loop; a bare pointer would dangle.
  engine::Handle<DepthCharge3DMono> h(charge);
  int splashes = 0, explosions = 0, steps = 0;
  for (; steps < 1500 && h; ++steps) {
    s.runtime.runFrame(engine::Time::fixedDeltaTime());
    for (engine::GameObject* root : s.runtime.scenes().front()->roots()) {
      // An effect stays in the scene for many steps. Renaming it when first seen makes each one
      // count once, so a second splash or explosion would show up in the totals.
      if (root->name() == "splash" && !root->isDestroying()) ++splashes, root->setName("splash seen");
      if (root->name() == "explosion1" && !root->isDestroying())
        ++explosions, root->setName("explosion seen");
    }
    if (h) {
      // The 2 m allow for the charge passing its depth within a step before it is noticed.
      EXPECT_GE(10 * h->transform()->position().y, -25.0f - 2.0f);  // it goes at its depth
    }
  }
  EXPECT_FALSE(h) << "removed once exploded";
  EXPECT_EQ(splashes, 1);
  EXPECT_EQ(explosions, 1);
  EXPECT_TRUE(game::PoolerUI::instance->isShowBehitLabel);  // the hull was hit
}

TEST(DepthCharge, BoatsSinkingInTheMiddleOfOneChargesWalkDoNotSpareTheRest) {
  SeaWorld sea;
  std::vector<AISubMono*> boats;
  // All four lie within about 6.1 units of the charge at x = 6, while the one at z = 100 is 40
  // away and out of reach. Each boat gets 95 + 10 = 105 and sinks during the walk over the boats,
  // so the walk has to cope with boats dropping out under it.
  for (float x : {0.0f, 4.0f, 8.0f, 12.0f}) {
    boats.push_back(sea.boat({x, 0, 60}));
    boats.back()->damage = 95;  // a charge's 20 (10 for a surface boat) sinks it
  }
  AISubMono* far = sea.boat({0, 0, 100});
  DepthCharge3DMono* charge = DepthCharge3DMono::fire({6, -1, 60}, {0, 0, 0}, 0, false);
  ASSERT_TRUE(charge);
  charge->hitAi();
  for (AISubMono* b : boats) {
    EXPECT_EQ(b->damage, 105);
    EXPECT_TRUE(b->isSink);
  }
  EXPECT_EQ(far->damage, 0);
  // Five boats less the four sunk: the count is lowered once for each.
  EXPECT_EQ(AISubMono::run().AI_Count, 1);
}

TEST(DepthCharge, ThePlayersChargeBecomesTheCamerasLastWeapon) {
  SeaWorld sea;
  DepthCharge3DMono* own = DepthCharge3DMono::fire({0, 1, 0}, {0, 0, 0}, 50, false);
  // Fired later and by the enemy: it must not take the place of the player's own charge.
  DepthCharge3DMono::fire({0, 1, 5}, {0, 0, 0}, 50, true);
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(game::SubCamera::run().lastWeaponTransform.get(), own->transform());
}

TEST(Torpedo, TheContactRulesBeforeAndAfterArming) {
  struct Case {
    bool enemy, armed;
    const char* tag;
    bool explodes;
  };
  // Until it is armed, an enemy's torpedo passes other ships and a player's passes the submarine,
  // so neither goes off at its own launcher; a player's ignores terrain too. Once armed, the tags
  // tried here set it off whoever fired it.
  const Case cases[] = {
      {true, false, "other ship", false}, {true, false, "self ship", true},
      {true, false, "terrain", true},     {false, false, "other ship", true},
      {false, false, "self ship", false}, {false, false, "terrain", false},
      {true, true, "other ship", true},   {false, true, "self ship", true},
      {false, true, "terrain", true},
  };
  for (const Case& c : cases) {
    SeaWorld sea;
    Torpedo3DMono* t = Torpedo3DMono::fire({0, -5, 30}, 10, 0, 0, c.enemy, -5);
    ASSERT_TRUE(t);
    t->m_isActivity = c.armed;
    // No object or body is passed: the tag, the owner and the arming alone decide whether it
    // explodes.
    t->onContact(c.tag, nullptr, nullptr);
    EXPECT_EQ(t->m_isBoom, c.explodes) << c.enemy << c.armed << c.tag;
  }
}

TEST(Torpedo, AnExplodedTorpedoDamagesOnceAndGoesInTheNextStep) {
  HullSea s;
  // The first draw gives int(1000 + 500) = 1500, hence the 150000 degrees expected below.
  s.random->values = {0.5f, 0.9f};  // damage ratio int(1000 + 1000 x 0.5)
  Torpedo3DMono* t = Torpedo3DMono::fire({0, -1, 3}, 10, 0, 0, true, -1);
  ASSERT_TRUE(t);
  engine::Handle<Torpedo3DMono> h(t);
  t->m_isActivity = true;
  s.snapshot();
  t->onContact("self ship", s.sub->gameObject(), s.rb);
  // The torpedo isn't removed until the next step, so the same contact can be reported twice.
  // m_isBoom has to stop the second one; the heat check would notice a doubled hit even in the
  // same cell.
  t->onContact("self ship", s.sub->gameObject(), s.rb);  // still touching in the next callback
  const auto hits = s.hits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].heat, 1500 * 100.0f, 1.0f);
  EXPECT_EQ(hits[0].y, s.floorY());  // above height -30: fire type 2, from below
  s.runtime.runFrame(engine::Time::fixedDeltaTime());
  EXPECT_FALSE(h);
}

TEST(Torpedo, AHitOnABoatDamagesItAndItsExplosionDependsOnTheDepth) {
  SeaWorld sea;
  AISubMono* boat = sea.boat({0, 0, 40});
  sea.random->values = {0.5f};  // int(40 + 100 x 0.5) = 90, half of it for a surface boat
  Torpedo3DMono* t = Torpedo3DMono::fire({0, -1, 36}, 10, 90, 90, false, -1);
  // The contact names a child of the boat, as a collider would, along with the boat's body; the
  // damage must still reach the boat.
  t->onContact("other ship", boat->gameObject()->child(0), boat->rigidbody.get());
  EXPECT_EQ(boat->damage, 45);
  int shallow = 0, deep = 0;
  // Effects are put at the root of the scene, so counting root names shows which explosion was
  // chosen.
  for (engine::GameObject* root : sea.runtime.scenes().front()->roots()) {
    shallow += root->name() == "explosion2";
    deep += root->name() == "explosion1";
  }
  EXPECT_EQ(shallow, 1);  // at height -1: above -2
  EXPECT_EQ(deep, 0);
}

TEST(Torpedo, RunsDownToItsTargetHeightAndSteersToItsHeading) {
  SeaWorld sea;
  // Far behind the launch, so no contact cuts the run short.
  sea.placeSub({0, 0, -100});
  // An enemy's launch: 1 above the sea line, aimed at height -3, heading 0 (+z), steering to 90.
  Torpedo3DMono* t = Torpedo3DMono::fire({0, 1, 0}, 20, 90, 180, true, -3);
  engine::Handle<Torpedo3DMono> h(t);
  sea.steps(1);
  const float speedAbove = glm::length(t->rigidbody->velocity());
  EXPECT_NEAR(glm::dot(t->transform()->forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-3f);
  // Above the thrust line the torpedo only loses the speed it was launched with.
  sea.steps(1);
  EXPECT_LT(glm::length(t->rigidbody->velocity()), speedAbove) << "no thrust above 0.3";
  EXPECT_FALSE(t->isSteering);
  // 27 steps of 0.02 s, or 0.54 s: steering has begun but arming has not.
  sea.steps(25);
  EXPECT_TRUE(t->isSteering);
  EXPECT_FALSE(t->m_isActivity);
  // 177 steps, or 3.54 s, just past the arming time; the collider is on by now.
  sea.steps(150);
  EXPECT_TRUE(t->m_isActivity) << "armed after 3 s";
  EXPECT_TRUE(t->capsuleCollider->enabled());
  // 777 steps, about 15.5 s: long enough to settle at its height and heading, and still short of
  // its 30 s life.
  sea.steps(600);
  EXPECT_NEAR(t->transform()->position().y, -3.0f, 1.0f);
  EXPECT_GT(t->transform()->eulerAngles().y, 80.0f);       // towards 180 - 90
  EXPECT_GT(glm::length(t->rigidbody->velocity()), 3.0f);  // its own thrust below the line
  sea.steps(800);                                          // past 30 s
  EXPECT_FALSE(h);
}

TEST(Torpedo, RunsAtItsHeightAndDrawsThrustOnlyBelowTheThrustLine) {
  struct Case {
    const char* what;
    float launchY, targetY;
    bool thrust;
  };
  // The thrust line is at 0.3. Targets at -3 and 0 bring the torpedo below it, from above or from
  // beneath; a target at 0.4 holds it above the line, where it keeps its height but has no drive.
  const Case cases[] = {
      {"a boat's, at a submarine at 30 m", 1, -3, true},
      {"a surfaced submarine's with the tube at 0 m", 0.4f, 0, true},
      {"a deep submarine's, up at the sea line", -5, 0, true},
      {"a boat's, at a surfaced submarine riding above the line", 1, 0.4f, false},
  };
  for (const Case& c : cases) {
    SeaWorld sea;
    sea.placeSub({0, 0, -100});
    Torpedo3DMono* t = Torpedo3DMono::fire({0, c.launchY, 0}, 10, 90, 90, true, c.targetY);
    ASSERT_TRUE(t);
    // Half of its life: time to settle, with the torpedo still there to be measured.
    sea.steps(750);  // 15 s
    EXPECT_NEAR(t->transform()->position().y, c.targetY, 0.15f) << c.what;
    const float speed = glm::length(t->rigidbody->velocity());
    if (c.thrust)
      EXPECT_GT(speed, 3.0f) << c.what;
    else
      EXPECT_LT(speed, 0.5f) << c.what << ": it coasts to a stop";
  }
}

TEST(Torpedo, ThePlayersTorpedoBecomesTheCamerasLastWeapon) {
  SeaWorld sea;
  Torpedo3DMono* own = Torpedo3DMono::fire({0, -1, 0}, 10, 0, 0, false, -1);
  // Launched after the player's, to show that an enemy's torpedo is not taken as the last weapon.
  Torpedo3DMono::fire({0, -1, 5}, 10, 0, 0, true, -1);
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(game::SubCamera::run().lastWeaponTransform.get(), own->transform());
}

TEST(ComputedArc, OneStepFollowsTheFormulasAndADownwardLauncherThrowsUpwards) {
  // A negative pitch points up. Both must give the same arc, because the angle is used without its
  // sign.
  for (float pitch : {-30.0f, 30.0f}) {  // up 30 degrees, and down 30 degrees
    engine::Runtime rt;
    engine::GameObject* launcher = engine::GameObject::create("launcher");
    launcher->transform()->setPosition({1, 2, 3});
    launcher->transform()->setEulerAngles({pitch, 60, 0});
    game::ComputedArc arc;
    arc.setUp(*launcher->transform(), 10);
    EXPECT_NEAR(arc.radian, glm::radians(30.0f), 1e-4f);
    const game::ComputedArc::Pose p = arc.step();
    const float t = 0.04f, c = std::cos(glm::radians(30.0f)), sn = 0.5f;
    // The first step is at t = 0.04 with a gravity of 1: x = 0.4 x 0.866 = 0.346 along the ground
    // and y = 0.4 x 0.5 - 0.0008 = 0.1992. The launcher's yaw of 60 then splits x over the world's
    // x and z.
    const float x = t * 10 * c, y = t * 10 * sn - 0.5f * t * t;
    const glm::vec3 expected = glm::vec3(1, 2, 3) + glm::vec3(x * std::sin(glm::radians(60.0f)), y,
                                                              x * std::cos(glm::radians(60.0f)));
    EXPECT_NEAR(glm::distance(p.position, expected), 0.0f, 1e-4f) << pitch;
    // The slope of the velocity after the step: (5 - 0.04) / 8.66 is about 29.8 degrees, a little
    // flatter than the 30 at launch. The pose has it negated, since nose up is a negative pitch.
    const float speedAngle = glm::degrees(std::atan((10 * sn - t) / (10 * c)));
    EXPECT_NEAR(arc.speedAngle, speedAngle, 1e-3f);
    EXPECT_NEAR(p.localEulerAngles.x, -speedAngle, 1e-3f);
    EXPECT_NEAR(p.localEulerAngles.y, 60.0f, 1e-3f);
  }
}

TEST(Shell, SplashesOnceBelowHeightZeroEvenUnderAHigherWave) {
  SeaWorld sea;
  // The wave set up below only matters in this mode, so the test checks it first.
  ASSERT_EQ(game::GameSetting::waveMode, 1);
  auto waves = std::make_shared<engine::WaterMaterial>();
  waves->waves.setWaves(
      {engine::GerstnerWave{.direction = {1, 0}, .wavelength = 1000, .amplitude = 2, .steepness = 0}});
  game::Buoyancy::run().waves = waves;
  engine::GameObject* gun = engine::GameObject::create("fire point");
  // One wavelength is 1000, so x = 250 is a quarter of it. The wave is so long that the water
  // stays above the shell for its whole short flight.
  gun->transform()->setPosition({250, 1, 0});  // a quarter wave: the crest, about 2 high
  engine::GameObject* o = engine::instantiate("Prefabs/Pooler/shell");
  ASSERT_TRUE(o);
  game::Shell* shell = o->getComponent<game::Shell>();
  shell->initialized(*gun->transform(), 5, 40);
  engine::Handle<game::Shell> h(shell);
  bool splashed = false;
  for (int i = 0; i < 80 && h; ++i) {
    sea.steps(1);
    // The step may have removed the shell, so the handle is checked again before it is used.
    if (!h) break;
    const float y = h->transform()->position().y;
    if (y >= 0) {
      EXPECT_FALSE(h->m_isBoom) << "under the wave at " << y;
      // Proves that the shell really is under the wave here, so that not exploding means
      // something.
      EXPECT_GT(game::Buoyancy::getWaterHeight(h->transform()->position()), y);
    } else {
      EXPECT_TRUE(h->m_isBoom);
      // Without this flag the loop could pass with no step ever seen below zero.
      splashed = true;
    }
  }
  EXPECT_TRUE(splashed);
  EXPECT_FALSE(h) << "gone the step after";
}

TEST(Shell, AnArmedShellHitsABoatOnceWithItsPower) {
  SeaWorld sea;
  AISubMono* boat = sea.boat({0, 0, 40});
  engine::GameObject* o = engine::instantiate("Prefabs/Pooler/shell");
  game::Shell* shell = o->getComponent<game::Shell>();
  shell->power = 100;
  // int(5 + 100 x 0.5) = 55, and half of that as a whole number is 27.
  sea.random->values = {0.5f};
  shell->onContact("other ship", boat->gameObject());
  EXPECT_EQ(boat->damage, 0) << "not armed yet";
  shell->m_isActivity = true;
  shell->onContact("other ship", boat->gameObject());
  // A repeated contact must add nothing: a second hit would raise the damage above 27.
  shell->onContact("other ship", boat->gameObject());
  EXPECT_EQ(boat->damage, 27);  // half of int(5 + 100 x 0.5)
}

TEST(Shell, AShellFlyingIntoABoatHitsItThroughItsTrigger) {
  SeaWorld sea;
  AISubMono* boat = sea.boat({0, 0, 40}, 180);  // coming towards the gun
  engine::GameObject* gun = engine::GameObject::create("fire point");
  gun->transform()->setPosition({0, 0.5f, 25});  // level, low over the sea: it meets the bow
  engine::GameObject* o = engine::instantiate("Prefabs/Pooler/shell");
  game::Shell* shell = o->getComponent<game::Shell>();
  shell->initialized(*gun->transform(), 12, 20);
  engine::Handle<game::Shell> h(shell);
  // Used when no scripted values are left, so it doesn't matter how many draws come before the
  // hit: int(5 + 20 x 1) = 25, halved to 12.
  sea.random->fallback = 1.0f;  // int(5 + 20)
  // No contact is called by hand here; the physics has to find the boat on the way.
  sea.steps(60);
  EXPECT_FALSE(h);
  EXPECT_EQ(boat->damage, 12);
}

TEST(ShellTargetPlane, TheDistanceTextSwitchesToKilometresAbove1200Metres) {
  struct Case {
    float metres;
    const char* text;
  };
  // Metres are rounded to whole numbers, so 999.6 shows as 1000. Exactly 1200 is still in metres;
  // anything above goes to kilometres with one decimal, as 15049 / 1000 = 15.0.
  for (const Case& c : {Case{1200, "[1200m]"}, Case{1200.01f, "[1.2km]"}, Case{999.6f, "[1000m]"},
                        Case{15049, "[15.0km]"}, Case{0, "[0m]"}})
    EXPECT_EQ(game::ShellTargetPlane::distanceText(c.metres), c.text) << c.metres;
}

TEST(ShellTargetPlane, TheMarkerSitsOnTheSeaAndItsTextShowsOnlyInFrontOfTheCamera) {
  SeaWorld sea;
  engine::GameObject* eye = engine::GameObject::create("camera");
  auto* camera = eye->addComponent<engine::Camera>();
  engine::GameObject* text = engine::GameObject::create("distance");
  auto* label = text->addComponent<engine::ui::Text>();
  engine::GameObject* marker = engine::GameObject::create("marker");
  auto* plane = marker->addComponent<game::ShellTargetPlane>();
  plane->distanceTxt = label;
  // A frame of no length brings the marker to its parked place without time passing.
  sea.runtime.runFrame(0.0f);
  plane->Camera3D = camera;
  EXPECT_EQ(marker->transform()->position(), game::ShellTargetPlane::kParked);
  // The height given is replaced by 0.01, just over the sea, and doesn't count in the distance: 30
  // and 40 make 50 units, or 500 m, while a height of -4 would have made it 502.
  game::ShellTargetPlane::setPosition({30, -4, 40});  // 500 game metres from the submarine
  EXPECT_EQ(marker->transform()->position(), glm::vec3(30, 0.01f, 40));
  EXPECT_TRUE(text->activeSelf());
  EXPECT_EQ(label->text(), "[500m]");
  // The camera sits at the origin looking along +z, so a negative z is behind it; the text would
  // otherwise appear for a point out of view.
  game::ShellTargetPlane::setPosition({30, 0, -40});  // behind the camera
  EXPECT_FALSE(text->activeSelf());
  game::ShellTargetPlane::show(false);
  EXPECT_EQ(marker->transform()->position(), game::ShellTargetPlane::kParked);
  EXPECT_EQ(text->transform()->position(), game::ShellTargetPlane::kParked);
}

TEST(Torpedp2DMono, ATorpedoLeavingAtLocalXTenLivesThirtySeconds) {
  engine::Runtime rt;
  engine::GameObject* map = engine::GameObject::create("2D Builder Map");
  engine::GameObject* o = engine::GameObject::create("torpedp", map);
  o->addComponent<game::Torpedp2DMono>();
  // It runs at 7 a second towards negative x: in 30 s it covers 210, from 10 to -200. Its z is
  // forced to -1 whatever it was set to.
  o->transform()->setLocalPosition({10, 3, 0});
  engine::Handle<engine::GameObject> h(o);
  rt.runFrames(2990, 0.01f);  // 29.9 s
  ASSERT_TRUE(h);
  EXPECT_NEAR(o->transform()->localPosition().x, 10 - 7 * 29.9f, 0.05f);
  EXPECT_EQ(o->transform()->localPosition().z, -1.0f);
  // 15 more frames make 30.05 s, just past the end of its life.
  rt.runFrames(15, 0.01f);
  EXPECT_FALSE(h);
}

TEST(WeaponEffects, AnEffectBurstsThenIsRemovedAfterFiveSeconds) {
  SeaWorld sea;
  engine::GameObject* e = game::showWeaponEffect("Prefabs/Pooler/Effects/explosion2", {1, 2, 3});
  ASSERT_TRUE(e);
  engine::Handle<engine::GameObject> h(e);
  EXPECT_EQ(e->transform()->position(), glm::vec3(1, 2, 3));
  // A prefab that doesn't exist gives null and no effect, so callers have to allow for it.
  EXPECT_EQ(game::showWeaponEffect("Prefabs/Pooler/Effects/none", {}), nullptr);
  EXPECT_EQ(game::showWeaponEffect("", {}), nullptr);
  // After 1 s the particle systems have stopped, but the object is still there and can be
  // searched.
  sea.runtime.runFrames(60, 1.0f / 60.0f);
  for (auto* p : e->getComponentsInChildren<engine::ParticleSystem>()) EXPECT_FALSE(p->isPlaying());
  // 310 frames in all, about 5.17 s, just past the 5 s after which the object is removed.
  sea.runtime.runFrames(250, 1.0f / 60.0f);
  EXPECT_FALSE(h);
}

}  // namespace
