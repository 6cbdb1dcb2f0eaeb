// The AI boats: damage and sinking, the fire and turning rules, creation at spawn areas, the
// nearest-boat report and the counts of a wave.
#include <gtest/gtest.h>

#include <cmath>

#include "game/Pooler/3D/DepthCharge3DMono.h"
#include "game/Pooler/3D/SubStabilization.h"
#include "game/Pooler/3D/Torpedo3DMono.h"
#include "tests/game/Pooler/SeaWorldKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::AISubMono;
using sea_world::SeaWorld;

// Puts AI boats into a small sea world and checks what one hit, one step or one creation does to
// them. Single decisions are read straight after a direct treeUpdate call, while physics and start
// order need whole steps or frames of the sea. One scene unit is ten game metres, with depth
// counted downwards from y = 0. The boats share the state behind AISubMono::run(): the count, the
// list and the nearest-boat record.
TEST(AISubMono, SurfaceBoatsTakeHalfOfEveryHitAndSinkPastOneHundred) {
  struct Case {
    bool isShip;
    std::vector<int> hits;
    int damage;
    bool sunk;
  };
  const Case cases[] = {
      {true, {1}, 0, false},         // half of 1, truncated
      {true, {20}, 10, false},       // a depth charge's 20
      {true, {200}, 100, false},     // exactly 100 stays afloat
      {true, {200, 2}, 101, true},   // the next hit that adds anything sinks it
      {true, {200, 1}, 100, false},  // ... and one that adds nothing does not
      {false, {100}, 100, false},    // submerged boats take the whole hit
      {false, {100, 1}, 101, true},
  };
  for (const Case& c : cases) {
    SeaWorld sea;
    AISubMono* b = sea.boat({0, 0, 50}, 0, c.isShip);
    // The hits land on one boat in order because sinking depends on the running total: 200 and
    // then 2 add 100 and 1, and 101 is the first total past 100.
    for (int d : c.hits) b->onBehit(d);
    EXPECT_EQ(b->damage, c.damage) << c.isShip << " " << c.hits.size();
    EXPECT_EQ(b->isSink, c.sunk);
  }
}

TEST(AISubMono, ASunkBoatLeavesTheCountsStopsItsBubblesAndIsPushedDown) {
  SeaWorld sea;
  AISubMono* a = sea.boat({0, 0, 50});
  AISubMono* b = sea.boat({10, 0, 50});
  ASSERT_EQ(AISubMono::run().AI_Count, 2);
  // Capturing starts once both boats exist, so only what the hit itself logs is searched.
  testing_support::LogCapture log;
  a->onBehit(300);
  EXPECT_TRUE(a->isSink);
  EXPECT_EQ(AISubMono::run().AI_Count, 1);
  // Ends the test on a wrong length, since the next line indexes the list.
  ASSERT_EQ(AISubMono::run().aiList.size(), 1u);
  EXPECT_EQ(AISubMono::run().aiList[0].get(), b);
  EXPECT_TRUE(log.contains("Sink!!:1", engine::LogLevel::Info));
  EXPECT_FALSE(a->backBubble->isPlaying());
  EXPECT_FALSE(a->gameObject()->getComponent<game::SubStabilization>()->enabled());
  a->treeUpdate();
  EXPECT_EQ(a->force, glm::vec3(0, -300, 0));
  const int before = a->damage;
  a->onBehit(50);  // a sunk boat ignores damage
  EXPECT_EQ(a->damage, before);
  // The height is taken before the steps because the downward force moves the boat only once
  // physics has run. The margin of 0.1 keeps a slight bob from counting as sinking.
  const float y = a->transform()->position().y;
  sea.steps(50);
  EXPECT_LT(a->transform()->position().y, y - 0.1f);
  EXPECT_GT(std::fabs(a->rigidbody->angularVelocity().x), 0.01f);  // rolled over
}

TEST(AISubMono, AHitOnABoatNotYetStartedNeverDrivesTheCountBelowZero) {
  SeaWorld sea;
  engine::GameObject* o = engine::instantiate("Prefabs/Pooler/Ships/AIShip1");
  AISubMono* early = o->getComponent<AISubMono>();
  early->initAiShip(true, 1, {0, 0, 40}, 0);
  // 300 is past the limit with or without the surface halving (150 or 300). The boat has not been
  // added to the count yet, so taking it off here would leave -1.
  early->onBehit(300);  // before its start
  EXPECT_TRUE(early->isSink);
  EXPECT_EQ(AISubMono::run().AI_Count, 0);
  sea.runtime.runFrame(0.0f);  // its start: never counted
  EXPECT_EQ(AISubMono::run().AI_Count, 0);
  EXPECT_TRUE(AISubMono::run().aiList.empty());
  EXPECT_FALSE(early->isCounted());
}

TEST(AISubMono, TheFireRulesTable) {
  struct Case {
    const char* what;
    float distM;     // horizontal distance in game metres
    float subDeep;   // the submarine's depth
    float boatDeep;  // 0: on the sea line
    int fireReady;
    bool isShip;
    int mode;
    // The counter after the step is 301 or 302 for a boat that only counted, and 100, 160 or 200
    // for one that used a weapon.
    int torpedoes, charges, readyAfter;
  };
  // A torpedo goes by the counter before this step's count and a charge by the counter after it.
  // At 300 a torpedo therefore waits and the counter ends at 301, while a charge already sees 301
  // and drops.
  const Case cases[] = {
      {"torpedo in range", 2999, 0, 0, 301, true, 1, 1, 0, 160},
      {"mode 2 reloads longer", 2999, 0, 0, 301, true, 2, 1, 0, 200},
      {"submerged reloads faster", 2999, 40, 40, 301, false, 1, 1, 0, 100},
      {"out of range", 3000, 0, 0, 301, true, 1, 0, 0, 302},
      {"not ready", 2000, 0, 0, 300, true, 1, 0, 0, 301},
      {"too deep for a torpedo", 2000, 40, 0, 301, true, 1, 0, 0, 302},
      {"just inside the depth window", 2000, 29, 0, 301, true, 1, 1, 0, 160},
      {"deep and close: a charge", 400, 40, 0, 301, true, 1, 0, 1, 160},
      {"a charge reloads 200 in mode 2", 400, 40, 0, 301, true, 2, 0, 1, 200},
      {"shallow and close: a torpedo, no charge", 400, 5, 0, 301, true, 1, 1, 0, 160},
      {"a charge needs less than 500", 500, 40, 0, 301, true, 1, 0, 0, 302},
      {"submerged boats drop no charges", 400, 40, 5, 301, false, 1, 0, 0, 302},
      {"the step counts, then the charge", 400, 40, 0, 300, true, 1, 0, 1, 160},
  };
  for (const Case& c : cases) {
    // Weapons are counted over the whole scene, so every row needs a sea of its own; a torpedo
    // left from the row before would be counted again.
    SeaWorld sea;
    // Metres become units with the sign of depth turned: depth 40 stands at y = -4, and a distance
    // of 2999 at z = 299.9.
    sea.placeSub({0, -c.subDeep / 10, 0});
    AISubMono* b = sea.boat({0, -c.boatDeep / 10, c.distM / 10}, 180, c.isShip, c.mode);
    b->fireReady = c.fireReady;
    b->treeUpdate();
    EXPECT_EQ(sea.count<game::Torpedo3DMono>(), c.torpedoes) << c.what;
    EXPECT_EQ(sea.count<game::DepthCharge3DMono>(), c.charges) << c.what;
    EXPECT_EQ(b->fireReady, c.readyAfter) << c.what;
  }
}

TEST(AISubMono, TheFirstWeaponComesNoEarlierThanTheBoatsThreeHundredAndFirstStep) {
  SeaWorld sea;
  sea.placeSub({0, -4, 0});  // depth 40: charges only
  AISubMono* b = sea.boat({0, 0, 30}, 180);
  // The boat is 300 m away, inside the 500 m of a charge, throughout. Checking after every step
  // catches a weapon that comes early as well as one that comes late: step 301 is the first to
  // bring the counter above 300.
  for (int step = 1; step <= 301; ++step) {
    b->treeUpdate();
    ASSERT_EQ(sea.count<game::DepthCharge3DMono>(), step == 301 ? 1 : 0) << step;
  }
}

TEST(AISubMono, AnEnemyTorpedoLeavesAboveTheBoatAimedAtTheSubmarinesHeight) {
  SeaWorld sea;
  sea.placeSub({0, -2, 0});
  // At 1500 m the boat is within torpedo range but too far for a charge, and the submarine's depth
  // of 20 is inside the torpedo's window.
  AISubMono* b = sea.boat({0, 0, 150}, 180);
  sea.random->values = {0.5f};  // no spread
  b->fireReady = 301;
  b->treeUpdate();
  game::Torpedo3DMono* t = sea.first<game::Torpedo3DMono>();
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->m_isEnemy);
  EXPECT_NEAR(t->transform()->position().y, 1.0f, 1e-4f);
  // The target depth is a scene height, so depth 20 reads as -2 and not as 20.
  EXPECT_NEAR(t->targetDeep, -2.0f, 1e-4f);
  EXPECT_NEAR(t->startSpeed, 20.0f, 1e-4f);
  // Bearing -180 (the submarine lies along -z): heading and target both -90, facing -z.
  EXPECT_NEAR(b->dangle, 180.0f, 1e-3f);
  // The dot product of two unit vectors is 1 only when they point the same way, which avoids
  // comparing angles that have two spellings, such as 180 and -180.
  EXPECT_NEAR(glm::dot(t->transform()->forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
}

TEST(AISubMono, ABoatTurnsTowardsTheSubmarineOnlyBeyondOneThousandMetres) {
  struct Case {
    float distM;
    bool turns;
  };
  for (const Case& c : {Case{900, false}, Case{1000, false}, Case{1100, true}}) {
    SeaWorld sea;
    AISubMono* b = sea.boat({c.distM / 10, 0, 0}, 0);  // east of the submarine, heading north
    b->treeUpdate();
    // The bearing is worked out at every distance, also where the boat holds its heading.
    EXPECT_NEAR(b->dangle, -90.0f, 1e-3f);
    const float heading = b->transform()->eulerAngles().y;
    // Euler angles read back from 0 to 360, so a small turn from 0 towards -90 shows as a little
    // under 360. A value below 300 would be a turn of more than 60 degrees in one step.
    if (c.turns)
      EXPECT_TRUE(heading > 300.0f && heading < 360.0f) << heading;  // towards -90 by a fraction
    else
      EXPECT_NEAR(heading, 0.0f, 1e-3f) << c.distM;
  }
}

TEST(AISubMono, TheBearingIsZeroStraightAboveTheSubmarine) {
  SeaWorld sea;
  sea.placeSub({5, -3, 5});
  AISubMono* b = sea.boat({5, 0, 5});
  b->treeUpdate();
  EXPECT_EQ(b->dangle, 0.0f);
  // Only the horizontal distance counts: the submarine is 3 units below, yet the result is 0.
  EXPECT_EQ(b->dist, 0.0f);
}

TEST(AISubMono, SurfaceBoatsBelowTheSeaLineArePushedUp) {
  SeaWorld sea;
  AISubMono* b = sea.boat({0, -0.5f, 200});
  b->treeUpdate();
  EXPECT_NEAR(b->force.y, 50.0f, 1e-3f);  // 10 x depth 5
  // The drive is measured on x and z alone, so the lift of 50 does not lengthen it.
  EXPECT_NEAR(glm::length(glm::vec3(b->force.x, 0, b->force.z)), 3000.0f, 1e-2f);
}

TEST(AISubMono, BoatsComeFromASpawnAreaAndNoneWithoutOne) {
  SeaWorld sea;
  AISubMono::createAi(2);
  EXPECT_EQ(sea.count<AISubMono>(), 0);
  sea.spawnArea({100, 0, 50}, 20);
  // Mode draw, area index, angle, radius, heading; the second boat draws exactly 1: mode 2.
  sea.random->values = {0.3f, 0.0f, 0.25f, 0.5f, 0.5f, 1.0f};
  // Both boats draw from one script, so the order of creation matters: the first uses up five
  // values and the sixth is the second boat's mode draw.
  AISubMono* first = AISubMono::create();
  AISubMono* second = AISubMono::create();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->shipModeIndex, 1);
  EXPECT_EQ(second->shipModeIndex, 2);
  EXPECT_EQ(second->gameObject()->name(), "AIShip2");
  const glm::vec3 p = first->transform()->position();
  EXPECT_NEAR(p.x, 100.0f, 1e-3f);  // a quarter turn: straight along +z, 10 from the centre
  EXPECT_NEAR(p.z, 60.0f, 1e-3f);
  EXPECT_EQ(p.y, 0.0f);
  // The heading draw of 0.5 is half of a full turn, 180 degrees.
  EXPECT_NEAR(first->transform()->eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_TRUE(first->isShip);
  EXPECT_EQ(AISubMono::run().AI_Count, 0);  // counted from their start on
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(AISubMono::run().AI_Count, 2);
}

TEST(AISubMono, TheNearestBoatIsReportedEachStepAndSunkBoatsAreNot) {
  SeaWorld sea;
  AISubMono* nearest = sea.boat({0, 0, 30});
  AISubMono* other = sea.boat({0, 0, 80});
  // The record starts at the largest float so that the first report can replace it. Reports of 80
  // and then 30 must leave 30, in scene units and not in metres.
  AISubMono::run().nearestAiDistance = FLT_MAX;
  other->updateNearestPosition();
  nearest->updateNearestPosition();
  EXPECT_NEAR(AISubMono::run().nearestAiDistance, 30.0f, 1e-3f);
  EXPECT_EQ(AISubMono::run().nearestAiPosition, nearest->transform()->position());
  nearest->onBehit(300);
  // Without this second reset the 30 reported before the sinking would still stand and hide the
  // survivor's 80.
  AISubMono::run().nearestAiDistance = FLT_MAX;
  sea.steps(1);  // every boat's step reports, the sunk one not
  EXPECT_NEAR(AISubMono::run().nearestAiDistance, 80.0f, 0.5f);
}

}  // namespace
