/*
 * Checks the building blocks of machines against numbers worked out by hand: output easing, frame
 * animation, grant rules over the air and electric pools, grid geometry, engine sound and the
 * spec-driven machine base. The early tests feed plain values to small objects and static
 * functions. Tests that need a pool or the block registry create their own MachineGrid and set its
 * stores directly, so what remains afterwards shows what was spent. The last two build machine
 * classes outside the registry and follow a static spec into the block and its shared type row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Blocks/Machines/EasedOutput.h"
#include "game/Blocks/Machines/Engines/DieselEngine.h"
#include "game/Blocks/Machines/FrameAnimation.h"
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/Machines/MachineGeometry.h"
#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Machines/PoolerEngineSound.h"
#include "tests/support/MachineTestKit.h"

namespace {

using game::EasedOutput;
using game::FrameAnimation;
using game::IPoint;
using game::MachineGeometry;
using game::PoolGrant;

std::vector<float> run(EasedOutput& e, float throttle, float max, int dir, int ticks) {
  std::vector<float> out;
  for (int i = 0; i < ticks; ++i) out.push_back(e.step(throttle, max, dir));
  return out;
}

// The sizes are asserted first because the loop indexes got by want's length. A fatal failure here
// only leaves this helper; the calling test goes on.
void expectSequence(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << "tick " << i;
}

// ---- eased output -----------------------------------------------------------------------

TEST(EasedOutput, APowerBarPushOnAnEngineAtRestMovesATenthOfTheWayEachTick) {
  EasedOutput e;
  // The push stores a step of 0.1 x (10000 - 0) = 1000. Each later step is a tenth of the
  // remaining gap: 900, 810, then 729.
  e.push(10000, 1);
  expectSequence(run(e, 1, 10000, 1, 4), {1000, 1900, 2710, 3439});
}

TEST(EasedOutput, ATapStartsFromRestWithTheFastStep) {
  EasedOutput e;
  // Without a push the stored step is 0, so the first tick returns 0 and prepares 0.3 x 10000 =
  // 3000 for the next. From 3000 on the factor is 0.1, which adds 700, 630 and 567.
  expectSequence(run(e, 1, 10000, 1, 5), {0, 3000, 3700, 4330, 4897});
}

TEST(EasedOutput, ReverseEasesTowardsTheNegativeMaximum) {
  EasedOutput e;
  expectSequence(run(e, 1, 10000, -1, 3), {0, -3000, -3700});
}

TEST(EasedOutput, AnIdleTickRestsTheOutputButKeepsTheStep) {
  EasedOutput e;
  run(e, 1, 10000, 1, 3);  // 0, 3000, 3700; the next step is 630
  e.idle();
  EXPECT_EQ(e.outputMe, 0.0f);
  EXPECT_EQ(e.lastOutputMe, 0.0f);
  EXPECT_NEAR(e.outPutAcc, 630.0f, 0.01f);
  EXPECT_NEAR(e.step(1, 10000, 1), 630.0f, 0.01f);  // starts again from the step left
}

TEST(EasedOutput, OutputsBelowOneInSizeReadAsRest) {
  EasedOutput e;
  // A stored step is applied even at throttle 0, so the sum here would be 0.6; it is returned as
  // exactly 0.
  e.outPutAcc = 0.6f;
  EXPECT_EQ(e.step(0, 10000, 1), 0.0f);
  e.outPutAcc = -0.99f;
  EXPECT_EQ(e.step(0, 10000, 1), 0.0f);
}

TEST(EasedOutput, APushWhileRunningAimsFromTheCurrentOutputWithoutTheDirection) {
  EasedOutput e;
  run(e, 1, 10000, -1, 2);  // -3000
  e.push(10000, 0.5f);
  // The target is 10000 x 0.5 = +5000 although the run went in direction -1. The gap from -3000 is
  // 8000, so the next step of 800 turns the output back.
  EXPECT_NEAR(e.outPutAcc, 0.1f * (5000.0f + 3000.0f), 0.01f);
}

// ---- animation --------------------------------------------------------------------------

TEST(FrameAnimation, TheDelayFollowsTheSpeed) {
  // The delay already in force (before) survives only at a speed of exactly 1 in size. Between 1
  // and the scale the result is the truncated quotient: 300 / 7 = 42.86 gives 42. Below 1 the
  // result is kStill, also for 0, where there is no quotient.
  struct Case {
    float speed, scale;
    int before, want;
  } cases[] = {
      {500, 300, 7, 0},   // faster than the scale: every frame
      {-301, 300, 7, 0},  // the size counts, not the sign
      {300, 300, 7, 1},   // at the scale: int(300 / 300)
      {150, 300, 7, 2},
      {-7, 300, 0, 42},
      {0.5f, 300, 7, FrameAnimation::kStill},  // practically still
      {0, 300, 7, FrameAnimation::kStill},
      {1, 300, 7, 7},  // exactly 1 keeps the delay
      {-1, 300, 9, 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameAnimation::delayFromSpeed(c.speed, c.scale, c.before), c.want)
        << c.speed << " / " << c.scale;
}

TEST(FrameAnimation, PicturesAdvanceAfterTheWaitAndWrap) {
  FrameAnimation a;
  // A delay of 2 skips two calls for each picture shown, so 12 calls show 4 pictures and the
  // fourth wraps to 0.
  a.updataFrameDelayPerUnit = 2;
  std::vector<int> shown;
  for (int f = 0; f < 12; ++f)
    if (auto p = a.frame(3)) shown.push_back(*p);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));  // every third frame
  FrameAnimation fast;
  fast.updataFrameDelayPerUnit = 0;
  std::vector<int> every;
  // The fallback of -1 would make a skipped frame visible in the list.
  for (int f = 0; f < 5; ++f) every.push_back(fast.frame(4).value_or(-1));
  EXPECT_EQ(every, (std::vector<int>{0, 1, 2, 3, 0}));
}

// ---- grant rules ------------------------------------------------------------------------

TEST(PoolGrant, ThresholdAndScaledRules) {
  // The threshold is strict: 91 of 100 passes and 90 does not. The scaled rule is the plain
  // quotient, except that a request of 0 gives 0 instead of 0 / 0.
  struct Case {
    float granted, requested;
    bool threshold;
    float scaled;
  } cases[] = {
      {100, 100, true, 1.0f}, {91, 100, true, 0.91f}, {90, 100, false, 0.9f},
      {50, 100, false, 0.5f}, {0, 100, false, 0.0f},  {0, 0, false, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PoolGrant::threshold(c.granted, c.requested), c.threshold) << c.granted << "/" << c.requested;
    EXPECT_FLOAT_EQ(PoolGrant::scaled(c.granted, c.requested), c.scaled) << c.granted << "/" << c.requested;
  }
}

TEST(PoolGrant, RulesOverThePoolsSpendWhatWasGrantedEitherWay) {
  testing_support::MachineGrid g;
  g.sea.air = 80;
  EXPECT_FALSE(PoolGrant::airThreshold(g.sea, 100));  // 80 of 100
  // The 80 units are gone although the rule failed, so a machine that keeps asking drains the pool
  // without working.
  EXPECT_EQ(g.sea.air, 0.0f);
  g.sea.air = 500;
  EXPECT_TRUE(PoolGrant::airThreshold(g.sea, 100));
  EXPECT_EQ(g.sea.air, 400.0f);

  game::Block& taker = *g.put({1, 1}, "steel");
  g.sea.electric = 30;
  EXPECT_FLOAT_EQ(PoolGrant::electricScaled(g.sea, taker, 60), 0.5f);
  EXPECT_EQ(g.sea.electric, 0.0f);
  g.sea.electric = 1000;
  EXPECT_TRUE(PoolGrant::electricThreshold(g.sea, taker, 100));
  EXPECT_EQ(g.sea.electric, 900.0f);
}

TEST(PoolGrant, ADemandOfZeroAsksNothingAndChangesNoStore) {
  testing_support::MachineGrid g;
  g.sea.air = 100;
  g.sea.electric = 100;
  game::Block& taker = *g.put({1, 1}, "steel");
  EXPECT_FALSE(PoolGrant::airThreshold(g.sea, 0));
  EXPECT_EQ(PoolGrant::electricScaled(g.sea, taker, 0), 0.0f);
  EXPECT_FALSE(PoolGrant::electricThreshold(g.sea, taker, 0));
  EXPECT_EQ(g.sea.air, 100.0f);
  EXPECT_EQ(g.sea.electric, 100.0f);
  // The counter shows that the sea was not even asked; unchanged stores alone could not tell this
  // from a request for 0.
  EXPECT_EQ(g.sea.electricCalls, 0);
}

TEST(AccumulatingGrant, WorksOnceTheStoreExceedsNinetyPercentThenEmpties) {
  game::AccumulatingGrant acc;
  EXPECT_FALSE(acc.add(40, 100));
  EXPECT_FALSE(acc.add(50, 100));  // 90: not above
  EXPECT_TRUE(acc.add(1, 100));
  EXPECT_EQ(acc.store, 0.0f);

  testing_support::MachineGrid g;
  game::Block& taker = *g.put({1, 1}, "steel");
  g.sea.electric = 70;
  // The limit follows the amount asked for, 0.9 x 50 = 45. The first call takes 50 of the 70 and
  // empties acc again; the second gets only 20, which stays in acc.
  EXPECT_TRUE(acc.requireElectric(g.sea, taker, 50));   // 50 granted: above 45
  EXPECT_FALSE(acc.requireElectric(g.sea, taker, 50));  // the 20 left are kept for later
  EXPECT_EQ(acc.store, 20.0f);
  EXPECT_EQ(g.sea.electric, 0.0f);
}

// ---- geometry and sound -----------------------------------------------------------------

TEST(MachineGeometry, RelativeSidesTurnWithTheFacing) {
  // [facing][relative side] -> grid direction
  const int want[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
  // Each entry equals (side + facing) % 4, so side 1 at facing 3 wraps to 0.
  for (int facing = 0; facing < 4; ++facing)
    for (int side = 0; side < 4; ++side)
      EXPECT_EQ(MachineGeometry::toGridDir(side, facing), want[facing][side]);
  EXPECT_EQ(MachineGeometry::opposite(3), 1);
}

TEST(MachineGeometry, MirroredOutputsAndSpriteIndexes) {
  // Mirroring maps x to width - 1 - x and keeps y. An output cell just outside the right edge, x =
  // 5 at width 5, lands at -1, just outside the left one.
  EXPECT_EQ(MachineGeometry::mirrored({5, 1}, {5, 3}, true), (IPoint{-1, 1}));
  EXPECT_EQ(MachineGeometry::mirrored({3, 0}, {3, 1}, true), (IPoint{-1, 0}));
  EXPECT_EQ(MachineGeometry::mirrored({0, 1}, {5, 3}, true), (IPoint{4, 1}));
  EXPECT_EQ(MachineGeometry::mirrored({5, 1}, {5, 3}, false), (IPoint{5, 1}));
  // 5 x 3: top-left is 0, the origin (bottom-left) 10; frame 1 adds 15.
  EXPECT_EQ(MachineGeometry::spriteIndex({0, 2}, {5, 3}), 0);
  // Sheet rows run from the top while grid y grows upwards, so the index is (height - 1 - y) x
  // width + x, here 2 x 5 + 0 = 10.
  EXPECT_EQ(MachineGeometry::spriteIndex({0, 0}, {5, 3}), 10);
  EXPECT_EQ(MachineGeometry::spriteIndex({4, 1}, {5, 3}), 9);
  EXPECT_EQ(MachineGeometry::spriteIndex({1, 1}, {3, 3}, 2), 4 + 18);
}

TEST(PoolerEngineSound, LevelsAreClampedAppliedAndFadeWithinTwentyFrames) {
  // The levels are static and outlive a single test, so start() comes before they are touched.
  game::PoolerEngineSound::start();
  game::PoolerEngineSound::dieselEngineVolume += 1.0f;
  game::PoolerEngineSound::dieselEngineVolume += 0.5f;  // two engines
  game::PoolerEngineSound::electorEngineVolume = -0.3f;
  auto v = game::PoolerEngineSound::frame();
  EXPECT_EQ(v.diesel, 1.0f);
  EXPECT_EQ(v.elector, 0.0f);
  // The sum of 1.5 was cut to 1 by the first frame. Nineteen more frames at 0.05 each leave 0.05,
  // and the one after them reaches 0.
  for (int f = 1; f < 20; ++f) v = game::PoolerEngineSound::frame();
  EXPECT_NEAR(v.diesel, 0.05f, 1e-4f);
  EXPECT_EQ(game::PoolerEngineSound::frame().diesel, 0.0f);
}

// ---- the machine base -------------------------------------------------------------------

// A mirrorable 3 x 2 machine of a mod id with its own type row, built outside the registry.
struct TestMachine : game::MachineType<TestMachine, game::MachineBlock<game::LargeFlipBlock>> {
  static constexpr game::MachineSpec kSpec{.density = 4.5f,
                                           .maxStoreAir = 0,
                                           .thumbnailColor = {0.25f, 0.5f, 0.75f, 1},
                                           .meltingPoint = 1200,
                                           .maxPress = 900,
                                           .size = {3, 2},
                                           .flipStartSprite = 7,
                                           .iconSprite = 14,
                                           .binds = {game::BindId::PowerBar, game::BindId::Custom1},
                                           .settingStep = 2,
                                           .settingRange = {0, 800},
                                           .settingName = "max power",
                                           .settingValue = 600,
                                           .look = {.tiles = 15, .litTiles = game::litTile(6)}};
  TestMachine(int id, game::BlocksEngine* p, game::CellObjectId o, const game::MachineSpec& s = kSpec)
      : MachineType(id, p, o, s) {
    // One row is shared by every TestMachine. As a function-local static it lives until the
    // program ends, longer than the blocks built in a test.
    static game::BlockType type{.blockName = "testMachine"};
    initBlock(type);
  }
};

TEST(MachineBlock, TheRowGivesConstantsBindingsSettingsAndASheet) {
  testing_support::MachineGrid g;
  // A mod id with a row of its own: sheets are drawn once per type name.
  TestMachine first(game::kBuiltInBlockCount, nullptr, {});
  game::BlockPtr proto = game::Block::makePrototype(first, *g.registry);
  // A reference cast throws on a mismatch, so this also checks that the prototype kept its derived
  // type.
  auto& m = dynamic_cast<TestMachine&>(*proto);
  EXPECT_EQ(m.getDensity(), 4.5f);
  // kSpec sets no heat capacity; 450 is 100 times the density of 4.5.
  EXPECT_EQ(m.heatCapacity, 450.0f);
  EXPECT_EQ(m.getCanStoreAir(), 0.0f);
  EXPECT_EQ(m.getMeltingPoint(), 1200.0f);
  EXPECT_EQ(m.getSize(), (IPoint{3, 2}));
  EXPECT_EQ(m.flipStartSprite, 7);
  EXPECT_EQ(m.getSyntIconSpriteIndex(), 14);
  EXPECT_TRUE(m.isCanBind());
  EXPECT_EQ(m.getBindArr(), (std::vector<int>{game::BindId::PowerBar, game::BindId::Custom1}));
  EXPECT_EQ(m.isCanSettingValue(), 2);
  EXPECT_EQ(m.getSettingValueRank()[1], 800);
  EXPECT_EQ(m.getSettingValueName(), "max power");
  EXPECT_EQ(m.currentSettingValue, 600);
  EXPECT_EQ(m.getThumbnailColor({}), (glm::vec4{0.25f, 0.5f, 0.75f, 1}));
  ASSERT_NE(m.getSprites(), nullptr);
  EXPECT_GE(m.getSprites()->count(), 15);
  EXPECT_EQ(m.getSprites()->texturePath, "blocks/testMachine");
}

// Another row under a built-in id, as a derived machine type passes its own.
struct OtherDiesel : game::MachineType<OtherDiesel, game::DieselEngine> {
  static constexpr game::MachineSpec kSpec{
      .thumbnailColor = {1, 0, 1, 1}, .meltingPoint = 1, .maxPress = 2, .size = {5, 3}, .look = {.tiles = 3}};
  OtherDiesel(int id, game::BlocksEngine* p, game::CellObjectId o) : MachineType(id, p, o, kSpec) {}
};

TEST(MachineBlock, BuildingCloningAndPlacingLeaveTheRegisteredRowAsItWas) {
  testing_support::MachineGrid g;
  const game::Block& diesel = g.proto("dieselEngine");
  const game::BlockType& row = diesel.getType();
  // row refers to the live type row, while registered is a copy taken before anything is placed or
  // built. With two references the comparisons below could not fail.
  const game::BlockType registered = row;
  // If the sheet were missing, two null pointers would compare equal further down and prove
  // nothing.
  ASSERT_NE(registered.sprites, nullptr);
  ASSERT_NE(g.place({2, 2}, "dieselEngine"), nullptr);
  OtherDiesel other(diesel.getId(), nullptr, {});
  const game::BlockPtr copy = other.clone(nullptr, *g.registry, {});
  EXPECT_EQ(&copy->getType(), &row);  // one row per id, shared
  EXPECT_EQ(row.thumbnailColor, registered.thumbnailColor);
  EXPECT_EQ(row.meltingPoint, registered.meltingPoint);
  EXPECT_EQ(row.maxPress, registered.maxPress);
  EXPECT_EQ(row.sprites, registered.sprites);
  EXPECT_EQ(row.texturePath, registered.texturePath);
}

}  // namespace
