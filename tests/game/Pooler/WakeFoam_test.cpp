// The submarine's wake foam through the sea scene document: the row of emitters along the hull
// under "runtime_gen", foam only while the hull breaks the surface above speed 0.5, and the
// start speed's cap.
#include <gtest/gtest.h>

#include "engine/effects/ParticleSystem.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubFoam.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::SubFoamSpawn;

TEST(WakeFoamRules, ASixLongHullGetsThreeAndThirtyEmittersAndTheStartSpeedIsCapped) {
  // The argument is half the hull's length. Both cases fit ten emitters per unit, cut to a whole
  // number, plus 3: 30 + 3 = 33 and 0 + 3 = 3.
  EXPECT_EQ(SubFoamSpawn::emitterCount(3), 33);
  EXPECT_EQ(SubFoamSpawn::emitterCount(0.05f), 3);
  struct Case {
    float speed, startSpeed;
  };
  // A hundredth of the speed, at most 0.02: 7 would give 0.07 and is cut.
  for (const Case c : {Case{1, 0.01f}, {2, 0.02f}, {7, 0.02f}, {0, 0}})
    EXPECT_FLOAT_EQ(SubFoamSpawn::startSpeedFor(c.speed), c.startSpeed) << c.speed;
}

class WakeFoam : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
    frames(1);
    spawn = game::MainSubmarine::instance->gameObject()->getComponent<SubFoamSpawn>();
    ASSERT_TRUE(spawn);
  }
  // Each frame lasts one fixed step, so a frame count can be worked out from a time.
  void frames(int n) { sea.runtime->runFrames(n, engine::Time::fixedDeltaTime()); }
  // Looked up afresh on each call, since the row grows while the sea runs.
  std::vector<game::SubFoam*> emitters() const {
    return sea.runtime->findObject("runtime_gen")->getComponentsInChildren<game::SubFoam>();
  }
  // One probe with the submarine at `speed`.
  void probeAt(float speed) {
    // The probe is called directly after the speed is written, so no frame comes between them to
    // change it.
    game::MainSubmarine::run().speed = speed;
    spawn->fixedUpdate();
  }
  testing_support::SeaLaunch sea;
  SubFoamSpawn* spawn = nullptr;
};

TEST_F(WakeFoam, TheRowLiesAlongTheHullAndFoamsOnlyWhileItBreaksTheSurfaceAboveHalfSpeed) {
  const int want = SubFoamSpawn::emitterCount(game::MainSubmarine::run().bounds.extents.x);
  // Emitters appear one per intervalTime: the time for the whole row in steps, and ten to spare.
  frames(static_cast<int>(want * spawn->intervalTime / engine::Time::fixedDeltaTime()) + 10);
  EXPECT_EQ(static_cast<int>(emitters().size()), want);

  probeAt(0.5f);
  EXPECT_FALSE(SubFoamSpawn::run().enableEmission) << "no foam at half a metre per second";
  probeAt(1.0f);
  ASSERT_TRUE(SubFoamSpawn::run().enableEmission) << "the surfaced hull breaks the sea line";
  EXPECT_FLOAT_EQ(SubFoamSpawn::run().startSpeed, 0.01f);
  // A copy, kept to compare with once the hull is under.
  const glm::vec3 front = SubFoamSpawn::run().frontPoint;
  EXPECT_NEAR(front.y, 0, 1e-3f);

  engine::Transform* sub = game::MainSubmarine::instance->transform();
  sub->setPosition(sub->position() + glm::vec3(0, -30, 0));  // fully under
  frames(1);
  // Well above the speed limit, so only the depth can stop the foam here.
  probeAt(3.0f);
  EXPECT_FALSE(SubFoamSpawn::run().enableEmission) << "a submerged hull lays no foam";
  EXPECT_EQ(SubFoamSpawn::run().frontPoint, front) << "the front point stays where it was";
  // Emitters look at the shared state once per kFollowInterval, so a full interval has to pass
  // before they must have stopped.
  frames(static_cast<int>(game::SubFoam::kFollowInterval / engine::Time::fixedDeltaTime()) + 2);
  for (game::SubFoam* f : emitters()) EXPECT_FALSE(f->particleSystem->isPlaying());
}

}  // namespace
