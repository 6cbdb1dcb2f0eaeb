/*
 * Checks how a hull floats, from the force at one float point up to the change of speed of a whole
 * body. Buoyancy takes the waterline and the wave material from its run state, and the hull's
 * bounds, tonnage and inversion from MainSubmarine's, so the tests set those fields and then run a
 * frame or call a step directly. The last test covers the keel component, which rights a pitched
 * boat and switches its gravity.
 */
#include "game/Pooler/3D/Buoyancy.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubStabilization.h"

namespace {

using game::Buoyancy;
using game::MainSubmarine;

// A sea run of the test's own; the wave mode is a setting and is put back.
struct OwnRun {
  // The wave mode is static, so it is reset here even when a failed assertion leaves the test
  // early.
  ~OwnRun() { game::GameSetting::waveMode = 0; }
  game::SeaRun run;
};

TEST(Buoyancy, EachFloatPointPushesNothingAtTheDraughtItsWeightOutOfTheWaterAndLessWhenFlooded) {
  OwnRun run;
  Buoyancy::run().offsetY = -0.5f;  // the waterline 0.5 above the bottom
  // This is the weight of 1000 kg and not an acceleration; it is negative because it points down.
  const float g = -9.81f * 1000;
  struct Case {
    const char* name;
    float s, T, force;
  } cases[] = {
      {"at the design draught", 0.5f, 0, 0},
      {"out of the water", 0, 0, g},
      {"one draught deeper", 1.0f, 0, -g},
      {"a flooding term at the draught", 0.5f, -13500, -13500},
      {"a flooding term out of the water", 0, -1350, g - 1350},
  };
  // The rows fit g * (1 - s / 0.5) + T, where s is the depth of the point under water: 0.5 cancels
  // the weight, 0 leaves all of it, and 1 turns it into an equal lift.
  for (const Case& c : cases) EXPECT_NEAR(Buoyancy::pointForce(c.s, g, c.T), c.force, 0.01f) << c.name;
}

// The sea scene hands the lost hull cells as MainSubmarine::tonnage (30 a cell, negative when
// flooded); at the design draught each of the four points then pulls with tonnage x 30 x 1.5,
// and a hull that gained cells is never lifted by it. Read back as one step's change of speed.
TEST(Buoyancy, FloodedCellsPullTheHullDownAtEveryFloatPoint) {
  struct Case {
    float tonnage, term;
  } cases[] = {{0, 0}, {-30, -1350}, {-300, -13500}, {90, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tonnage);
    OwnRun run;
    engine::Runtime rt;
    engine::PhysicsWorld::install(rt);
    engine::GameObject* boat = engine::GameObject::create("3D MainSubmarine");
    auto* rb = boat->addComponent<engine::Rigidbody>();
    rb->setMass(1000);
    auto* buoyancy = boat->addComponent<Buoyancy>();
    Buoyancy::run().offsetY = -0.5f;  // the waterline 0.5 above the bottom: the hull rests at y = 0
    MainSubmarine::run().bounds = {{0, 0, 0}, {2, 0.5f, 0.5f}};
    MainSubmarine::run().tonnage = c.tonnage;
    // The frame is as long as one fixed step, so the speed read below comes from a single step.
    rt.runFrames(1, engine::Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(buoyancy->tonnage, c.term);
    // At the draught weight and lift cancel, which leaves the four flooding terms. For -30 that is
    // 4 * -1350 / 1000 = -5.4, times the step length.
    EXPECT_NEAR(rb->velocity().y, 4 * c.term / 1000 * engine::Time::fixedDeltaTime(), 1e-4f);
  }
}

TEST(Buoyancy, TheSeaIsFlatInWaveModeZeroAndFollowsTheDrawnWavesOtherwise) {
  OwnRun run;
  engine::Runtime rt;
  auto sea = std::make_shared<engine::WaterMaterial>();
  sea->waves.setWaves({engine::GerstnerWave{.direction = {1, 0}, .wavelength = 20, .amplitude = 1.5f}});
  Buoyancy::run().waves = sea;
  const glm::vec3 p{3, 0, 4};
  // The material already carries a wave of amplitude 1.5 here, so a height of 0 can only come from
  // the mode.
  game::GameSetting::waveMode = 0;
  EXPECT_EQ(Buoyancy::getWaterHeight(p), 0.0f);
  game::GameSetting::waveMode = 1;
  EXPECT_FLOAT_EQ(Buoyancy::getWaterHeight(p), sea->waves.height(3, 4, engine::Time::time()));
  // Guards the comparison above, which would also hold if both heights were 0.
  EXPECT_NE(Buoyancy::getWaterHeight(p), 0.0f);
}

TEST(Buoyancy, WithoutAWaveMaterialItFloatsOnTheSeaTheSceneDraws) {
  OwnRun run;
  engine::Runtime rt;
  auto material = std::make_shared<engine::WaterMaterial>();
  material->waves.setWaves(
      {engine::GerstnerWave{.direction = {0.6f, 0.8f}, .wavelength = 14, .amplitude = 0.8f}});
  engine::GameObject::create("Ocean")->addComponent<engine::WaterSurface>(material);
  auto* b = engine::GameObject::create("3D MainSubmarine")->addComponent<Buoyancy>();
  game::GameSetting::waveMode = 2;
  // No material was handed to Buoyancy, so it has to pick up the one on the Ocean object during
  // these frames.
  rt.runFrames(3, 0.02f);
  ASSERT_EQ(Buoyancy::run().waves, material);
  // The second point has y = 5 to show that the height depends on x and z only.
  for (glm::vec3 p : {glm::vec3(1, 0, 2), glm::vec3(-7, 5, 3)})
    EXPECT_FLOAT_EQ(Buoyancy::getWaterHeight(p), material->waves.height(p.x, p.z, engine::Time::time()));
  (void)b;
}

// A submarine body of 1000 kg for tests that call the physics step by hand. The runtime is a
// member, so it exists before the constructor body installs physics and creates objects in it; the
// pointers are good only while it lives.
struct Boat {
  Boat() {
    engine::PhysicsWorld::install(rt);
    object = engine::GameObject::create("3D MainSubmarine");
    rb = object->addComponent<engine::Rigidbody>();
    rb->setMass(1000);
    object->addComponent<MainSubmarine>();
    buoyancy = object->addComponent<Buoyancy>();
  }
  engine::Runtime rt;
  engine::GameObject* object;
  engine::Rigidbody* rb;
  Buoyancy* buoyancy;
};

TEST(Buoyancy, ABodyWithoutAWaterlineFallsAndAnUpsideDownOneRereadsItsBounds) {
  OwnRun run;
  Boat b;
  // A frame of zero length lets the components start without moving the body.
  b.rt.runFrame(0.0f);
  MainSubmarine::run().bounds = {{0, 0, 0}, {2, 0.5f, 0.5f}};
  b.buoyancy->physicsStep();
  EXPECT_TRUE(b.rb->useGravity());  // offsetY 0
  Buoyancy::run().offsetY = -0.5f;
  b.buoyancy->physicsStep();
  EXPECT_FALSE(b.rb->useGravity());
  EXPECT_TRUE(b.buoyancy->isInit);
  EXPECT_FLOAT_EQ(b.buoyancy->YTop, 0.5f);
  // A change of sign drops the bounds in one step and the next reads them again. The third step
  // keeps them, because the sign is compared with that of the step before and not with +1.
  MainSubmarine::run().inversion = -1;
  b.buoyancy->physicsStep();
  EXPECT_FALSE(b.buoyancy->isInit);  // read again at the next step
  b.buoyancy->physicsStep();
  EXPECT_TRUE(b.buoyancy->isInit);
  b.buoyancy->physicsStep();
  EXPECT_TRUE(b.buoyancy->isInit);  // no further sign change
}

TEST(SubStabilization, APitchedBoatEasesATenthBackPerStepAndFeelsGravityOnlyAboveTheSea) {
  OwnRun run;
  engine::Runtime rt;
  engine::PhysicsWorld::install(rt);
  engine::GameObject* boat = engine::GameObject::create("boat");
  auto* rb = boat->addComponent<engine::Rigidbody>();
  auto* keel = boat->addComponent<game::SubStabilization>();
  boat->transform()->setEulerAngles({0, 30, 10});
  boat->transform()->setPosition({0, -2, 0});
  // Called directly, with no physics in between, so the angles and the height are exactly those
  // set above. The 10 degrees about z lose a tenth and become 9, while the heading of 30 stays.
  keel->fixedUpdate();
  const glm::vec3 e = boat->transform()->eulerAngles();
  EXPECT_NEAR(e.z, 9.0f, 0.05f);
  EXPECT_NEAR(e.y, 30.0f, 0.05f);
  EXPECT_FALSE(rb->useGravity());
  boat->transform()->setPosition({0, 3, 0});
  keel->fixedUpdate();
  EXPECT_TRUE(rb->useGravity());
}

}  // namespace
