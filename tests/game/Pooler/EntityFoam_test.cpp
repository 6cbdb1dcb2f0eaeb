// The AI boats' wake foam: a row from the bow as long as the hull is wide, emitting only while
// the boat is not deeper than its limit, holding its last place below it, and gone with the boat.
#include "game/Pooler/3D/EntityFoam.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/effects/ParticleSystem.h"
#include "tests/game/Pooler/SeaWorldKit.h"

namespace {

using game::EntityFoam;
using game::EntityFoamSpawn;

class BoatFoam : public ::testing::Test {
 protected:
  BoatFoam() {
    gen = engine::GameObject::create("runtime_gen");
    boat = sea.boat({0, 0, 40});
    // Held still, so the emitters' last follow matches the bow now.
    boat->gameObject()->getComponent<engine::Rigidbody>()->setKinematic(true);
    spawn = boat->gameObject()->getComponent<EntityFoamSpawn>();
  }
  std::vector<EntityFoam*> emitters() const { return gen->getComponentsInChildren<EntityFoam>(); }

  sea_world::SeaWorld sea;
  engine::GameObject* gen = nullptr;
  game::AISubMono* boat = nullptr;
  EntityFoamSpawn* spawn = nullptr;
};

TEST_F(BoatFoam, TheRowStartsAtTheBowAndFollowsItWhileAfloat) {
  ASSERT_TRUE(spawn);
  const int row = spawn->rowCount();
  EXPECT_EQ(row, 14) << "the hull is 1.4 wide";
  sea.steps(static_cast<int>((spawn->startSpawn + row) * spawn->intervalTime / 0.02f) + 20);
  const std::vector<EntityFoam*> all = emitters();
  ASSERT_EQ(static_cast<int>(all.size()), spawn->startSpawn + row);
  EXPECT_TRUE(spawn->enableEmission);
  const glm::vec3 bow = boat->transform()->transformPoint(spawn->frontPoint);
  const glm::vec3 f = boat->transform()->forward();
  for (EntityFoam* e : all) {
    EXPECT_EQ(e->gameObject()->layer(), 8);
    const glm::vec3 p = e->transform()->position();
    EXPECT_NEAR(p.x, bow.x + f.x * e->offsetX, spawn->randomRange + 0.3f);
    EXPECT_NEAR(p.z, bow.z + f.z * e->offsetX, spawn->randomRange + 0.3f);
    EXPECT_TRUE(e->particleSystem->isPlaying());
  }
}

TEST_F(BoatFoam, BelowItsDepthLimitNoneEmitsAndTheRowStaysWhereItWas) {
  ASSERT_TRUE(spawn);
  sea.steps(60);
  const glm::vec3 last = spawn->worldFrontPoint;
  boat->transform()->setPosition({30, -5, 40});
  sea.steps(30);
  EXPECT_FALSE(spawn->enableEmission);
  EXPECT_EQ(spawn->worldFrontPoint, last);
  for (EntityFoam* e : emitters()) {
    EXPECT_FALSE(e->particleSystem->isPlaying());
    EXPECT_LT(glm::length(e->transform()->position() - last), 2.0f);
  }
}

TEST_F(BoatFoam, TheEmittersGoWithTheBoat) {
  sea.steps(60);
  ASSERT_FALSE(emitters().empty());
  engine::destroy(boat->gameObject());
  sea.steps(20);
  EXPECT_TRUE(emitters().empty() || std::all_of(emitters().begin(), emitters().end(), [](EntityFoam* e) {
                return e->gameObject()->isDestroying();
              }));
}

}  // namespace
