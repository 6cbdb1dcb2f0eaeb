// The turret run-scripts on small hand-made parts over a real ship grid: pairing with the hull's
// cores by exact kind, the launch speed, the predicted range, the assist elevation, the
// predictor's angles reaching the joint, the assist switch and a two-muzzle salvo.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "game/Blocks/Machines/Weapons/TurretCore.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/RotationRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Dparts/RunScripts/ShotShellRS.h"
#include "game/Pooler/3D/Shell.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/game/Dparts/RunScriptRig.h"
#include "tests/support/ShipGridKit.h"

namespace {

using game::DepthChargeThrowerRS;
using game::IPoint;
using game::ShotShellRS;
using game::TurretCore;

// Turret parts over a ship grid with cores placed by the test.
struct Rig : testing_support::RunScriptRig<testing_support::ShipGrid> {
  // TurretCore::cores is static and outlives the rig, so it is emptied here. Otherwise the next
  // rig would count and pair with entries left by this one. This body runs before the base
  // destructor quits the runtime.
  ~Rig() { TurretCore::cores.clear(); }
  // The default cell puts each turret on the same grid cell, which does not hinder pairing.
  // Passing nullopt leaves the part without a cell.
  template <class T = ShotShellRS>
  T* turret(std::optional<IPoint> cell = IPoint{10, 10}) {
    return partObject("turret", 1, cell)->addComponent<T>();
  }
  void startPlay() {
    g.fillAir();
    g.startPlay();
  }
  // Looks at scene roots only, so a T on a child object is not counted, and a root already marked
  // for destruction is left out.
  template <class T>
  int count() {
    int n = 0;
    for (const auto& scene : rt.scenes())
      for (engine::GameObject* root : scene->roots())
        if (root->getComponent<T>() && !root->isDestroying()) ++n;
    return n;
  }
};

// Pairing goes through the cores list in order, one cell per turret. The gun core is placed first,
// so a gets entry 0 and b entry 1, both cells of that core. The thrower must pass over the gun
// core's remaining cells to reach its own kind.
TEST(ShotShellRS, TwoTurretsPairWithTheFirstCellsOfOneCoreAndShareItsReload) {
  Rig r;
  r.g.place<TurretCore>({2, 2}, "turretCore");
  r.g.place<game::DepthChargeThrowerCore>({20, 2}, "depthChargeThrowerCore");
  r.startPlay();
  ASSERT_EQ(TurretCore::cores.size(), 18u) << "every cell of both cores";
  ShotShellRS* a = r.turret();
  ShotShellRS* b = r.turret();
  DepthChargeThrowerRS* thrower = r.turret<DepthChargeThrowerRS>();
  r.frames();
  auto coreOf = [](const ShotShellRS* t) { return t->turretCore.lock(); };
  ASSERT_TRUE(coreOf(a) && coreOf(b) && coreOf(thrower));
  EXPECT_EQ(coreOf(a), TurretCore::cores[0].lock());
  EXPECT_EQ(coreOf(b), TurretCore::cores[1].lock());
  EXPECT_EQ(typeid(*coreOf(thrower)), typeid(game::DepthChargeThrowerCore))
      << "the gun core's free cells are skipped";
  for (const ShotShellRS* t : {a, b, static_cast<ShotShellRS*>(thrower)})
    EXPECT_EQ(t->gameObject()->name(), "TurretCore_attach");
  // Both cells answer for the one origin: after a fires, b waits for the reload.
  coreOf(a)->setIsReady(true);
  // Only a's cell was made ready. Its shot uses up the readiness held by the common origin, so b's
  // call straight after it returns false.
  EXPECT_TRUE(coreOf(a)->fire());
  EXPECT_FALSE(coreOf(b)->fire());
  EXPECT_EQ(coreOf(a)->readyCycle, 20) << "the script's readyingTime reached the origin";
}

TEST(ShotShellRS, EachKindTakesOnlyItsOwnCoreAndAPartWithoutACellTakesNone) {
  struct Case {
    const char* name;
    const char* core;
    bool thrower, hasCell, pairs;
  };
  const Case cases[] = {
      {"a thrower never takes a gun core", "turretCore", true, true, false},
      {"a gun never takes a thrower core", "depthChargeThrowerCore", false, true, false},
      {"a gun takes a gun core", "turretCore", false, true, true},
      {"a part without a grid cell pairs with nothing", "turretCore", false, false, false},
  };
  // Each case builds a fresh rig, whose destructor empties the core list, so a core from one row
  // cannot satisfy the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    // The string_view compares the text; comparing two const char pointers with == would compare
    // addresses.
    if (std::string_view(c.core) == "turretCore")
      r.g.place<TurretCore>({2, 2}, c.core);
    else
      r.g.place<game::DepthChargeThrowerCore>({2, 2}, c.core);
    r.startPlay();
    const std::optional<IPoint> cell = c.hasCell ? std::optional(IPoint{10, 10}) : std::nullopt;
    ShotShellRS* t = c.thrower ? r.turret<DepthChargeThrowerRS>(cell) : r.turret(cell);
    r.frames();
    EXPECT_EQ(t->turretCore.lock() != nullptr, c.pairs);
    EXPECT_EQ(t->gameObject()->name() == "TurretCore_attach", c.pairs);
  }
}

// The product is clamped at both ends: 2 x 20 = 40 is cut to 30, 0.01 x 20 = 0.2 is raised to 1,
// 0.5 x 20 = 10 stays, and a size of 0 still gives 1.
TEST(ShotShellRS, TheLaunchSpeedIsSizeTimesRateWithinOneAndThirty) {
  struct Case {
    float size, rate, speed;
  };
  for (const Case& c : {Case{2, 20, 30}, Case{0.01f, 20, 1}, Case{0.5f, 20, 10}, Case{0, 40, 1}}) {
    SCOPED_TRACE(testing::Message() << c.size << " x " << c.rate);
    EXPECT_FLOAT_EQ(ShotShellRS::shotSpeedFor(c.size, c.rate), c.speed);
  }
  Rig r;
  ShotShellRS* t = r.turret();
  t->shotSpeedRate = 20;
  r.frames();
  EXPECT_FLOAT_EQ(t->shotSpeed, 1) << "without a tap box the size is 0";
}

// The range is v02 / g times the sine of twice the elevation, taken without sign. With v02 100 and
// g 1, 45 degrees gives 100 x sin 90 = 100, 15 degrees gives 100 x sin 30 = 50, and a level barrel
// gives 0. The target lies that far from the muzzle along its heading and keeps the muzzle's
// height of 2.
TEST(ShotShellRS, TheRangeFollowsTheBarrelsElevationWithoutSignAlongItsHeading) {
  struct Case {
    float pitch;  // the muzzle's Euler x: minus is up
    float range;
  };
  for (const Case& c : {Case{-45, 100}, Case{45, 100}, Case{-15, 50}, Case{0, 0}}) {
    SCOPED_TRACE(c.pitch);
    Rig r;
    ShotShellRS* t = r.turret();
    engine::GameObject* muzzle = engine::GameObject::create("muzzle");
    muzzle->transform()->setPosition({1, 2, 3});
    muzzle->transform()->setEulerAngles({c.pitch, 90, 0});  // heading +X
    t->FirePoints.emplace_back(muzzle->transform());
    r.frames();
    // v02 holds the square of the launch speed. It is set after the frame and just before the
    // direct call, so the expected range rests on this value alone.
    t->v02 = 100;  // speed 10, g 1
    t->calculateTarget();
    EXPECT_NEAR(t->S, c.range, 1e-3f);
    EXPECT_NEAR(glm::distance(t->targetPosition, glm::vec3(1 + c.range, 2, 3)), 0, 1e-3f);
  }
}

// For distance 50, v02 100 and g 1 the angle is half of asin(50 / 100), so 15 degrees; 75 would
// reach as well but is the higher one. Distance 100, the greatest range itself, gives 0, and so
// does 150 beyond it. 1200 also gives 0, although v02 1e6 would carry that far.
TEST(ShotShellRS, TheAssistElevationIsTheLowerAngleThatReachesTheNearestBoat) {
  struct Case {
    float distance, v02, pitch;
  };
  for (const Case& c : {Case{1200, 1e6f, 0}, Case{50, 100, 15}, Case{100, 100, 0}, Case{150, 100, 0}}) {
    SCOPED_TRACE(c.distance);
    Rig r;
    ShotShellRS* t = r.turret();
    r.frames();
    r.run.ai.nearestAiDistance = c.distance;
    t->v02 = c.v02;
    t->calculateAimData();
    EXPECT_NEAR(ShotShellRS::getAssistAimData(), c.pitch, 1e-4f);
  }
}

// A turret whose root turns its base and whose barrel piece is its head.
struct AimRig : Rig {
  // The order matters: the core is in play before the turret exists, and the mount angle is set
  // before the first frame. That frame pairs the gun with its core, which predictor() relies on.
  // The base's 270 degrees reads as -90 once rounded into the half turn.
  AimRig() {
    place<TurretCore>({2, 2}, "turretCore");
    startPlay();
    gun = turret();
    joint = gun->gameObject()->addComponent<game::RotationRS>();
    engine::GameObject* head = engine::GameObject::create("barrels");
    head->transform()->setParent(gun->transform());
    joint->baseTransform = gun->transform();
    joint->baseAxis = {0, 1, 0};
    joint->baseSpeed = 200;
    joint->headTransform = head->transform();
    joint->headAxis = {1, 0, 0};
    joint->headSpeed = 200;
    gun->transform()->setLocalEulerAngles({0, 270, 0});
    gun->transform()->setPosition({0, 1, 0});  // above the sea line
    frames();
    select(gun);
    run.shotShell.isOpenAssistAim = true;
  }
  template <class T>
  void place(IPoint at, const char* name) {
    g.place<T>(at, name);
  }
  // The value goes to the core, not to the script; the gun picks it up from its paired core on a
  // later frame.
  void predictor(float value) { gun->turretCore.lock()->predictorData = value; }
  ShotShellRS* gun;
  game::RotationRS* joint;
};

// One number carries both angles: 4530 modulo 100 is the pitch, 30, and 4530 / 100 is the heading,
// 45.3, whose fraction still holds the pitch digits. The head turns to about -30 because minus is
// up. At 2 degrees a frame the base needs about 23 frames for its 45.8 degrees, so 80 are ample.
TEST(ShotShellRS, ThePredictorsValueSplitsIntoPitchAndHeadingAndSteersTheJoint) {
  AimRig r;
  r.predictor(4530);
  r.frames(80);
  EXPECT_FLOAT_EQ(r.run.shotShell.receivePredictorData, 4530);
  EXPECT_FLOAT_EQ(r.run.shotShell.receivePitchAngle, 30);
  EXPECT_FLOAT_EQ(r.run.shotShell.receiveRotateAngle, 45.3f);
  EXPECT_NEAR(game::IUtils::angleRoundIn180(r.joint->headTransform->localEulerAngles().x), -29.99f, 0.5f)
      << "raised by the pitch";
  // Heading 45.3 + 0.5 less the mount's (270 - 270), from the base's start angle, within the
  // joint's step of 2 degrees a frame.
  EXPECT_NEAR(game::IUtils::angleRoundIn180(r.gun->transform()->localEulerAngles().y), -90 + 45.8f, 2.1f);
}

// Zero means there is nothing to aim at, not pitch 0 and heading 0. With the assist open and the
// gun selected, the head stays at -10 and the base at -90.
TEST(ShotShellRS, APredictorValueOfZeroLeavesTheJointAlone) {
  AimRig r;
  r.joint->headTransform->setLocalEulerAngles({-10, 0, 0});
  r.predictor(0);
  r.frames(20);
  EXPECT_NEAR(game::IUtils::angleRoundIn180(r.joint->headTransform->localEulerAngles().x), -10, 1e-3f);
  EXPECT_NEAR(game::IUtils::angleRoundIn180(r.gun->transform()->localEulerAngles().y), -90, 1e-3f);
}

// The switch belongs to the run, and each selected turret hears the same button event. If each of
// them flipped it, two turrets would cancel out while one or three would look right, so the even
// count is the telling case.
TEST(ShotShellRS, OnePressOfTheAssistButtonFlipsTheSwitchOnceHoweverManyTurretsAreSelected) {
  for (int selected : {1, 2, 3}) {
    SCOPED_TRACE(selected);
    Rig r;
    std::vector<ShotShellRS*> guns;
    for (int i = 0; i < selected; ++i) guns.push_back(r.turret());
    r.frames();
    for (ShotShellRS* t : guns) Rig::select(t);
    r.panel.OnCustom2ButtonClick.raise();
    EXPECT_TRUE(r.run.shotShell.isOpenAssistAim);
    r.frames();
    r.panel.OnCustom2ButtonClick.raise();
    EXPECT_FALSE(r.run.shotShell.isOpenAssistAim) << "the next press flips it back";
  }
}

// No core is placed here; fire() is called directly, so neither pairing nor reload takes part.
TEST(ShotShellRS, TwoMuzzlesFireTwoShellsAndOneMuzzleEffect) {
  Rig r;
  ShotShellRS* t = r.turret();
  t->shell = "Prefabs/Pooler/shell";
  t->fireEffect = "Prefabs/Pooler/Effects/hit";
  for (float z : {-0.1f, 0.1f}) {
    engine::GameObject* muzzle = engine::GameObject::create("muzzle");
    muzzle->transform()->setParent(t->transform());
    muzzle->transform()->setLocalPosition({0, 1, z});
    t->FirePoints.emplace_back(muzzle->transform());
  }
  r.frames();
  // Counted after the muzzles exist and a frame has run, so the difference below comes from fire()
  // alone.
  const int roots = static_cast<int>(r.rt.scenes().front()->roots().size());
  t->fire();
  EXPECT_EQ(r.count<game::Shell>(), 2);
  EXPECT_EQ(static_cast<int>(r.rt.scenes().front()->roots().size()) - roots, 3) << "two shells, one effect";
}

}  // namespace
