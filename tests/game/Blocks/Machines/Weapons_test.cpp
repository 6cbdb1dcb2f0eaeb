/*
 * Plays the weapon blocks on a small ship grid: ammunition stores that hand out pieces, torpedo
 * tubes that fire from racks, and turret or thrower cores that reload from shell and charge boxes.
 * Tubes are fired with g.pressFire(), which leaves its launches in g.sea.launches, while cores are
 * ticked until ready and then fired directly. Launch depth and the list of cores are static
 * members shared by all instances, so they outlive a single grid. TubeRig and CoreRig build the
 * usual layouts and tick only the origin cell of their weapon.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "game/Blocks/Machines/Weapons/Torpedp.h"
#include "game/Blocks/Machines/Weapons/TorpedpTube.h"
#include "game/Blocks/Machines/Weapons/TurretCore.h"
#include "game/Blocks/Machines/Weapons/TurretShell.h"
#include "tests/support/ShipGridKit.h"

namespace {

using game::Block;
using game::IPoint;
using testing_support::ShipGrid;

struct Stage {
  // Stages must be listed in ascending order, because the test moves to the next one only when
  // this count is reached.
  int handOut;    // n-th piece handed out
  int sprite;     // frame now shown by the origin cell
  float density;  // of the origin, then of the other cells
  float others;
};

struct StoreCase {
  const char* name;
  int pieces;
  std::vector<Stage> stages;
};

// A store gives out its pieces one at a time, changing frame and weight at its thresholds.
class AmmunitionStores : public ::testing::TestWithParam<StoreCase> {};

// Picks the hand-out call by block name. A name without its own branch falls through to
// giveOneTorpedp, so a new kind of store in the table needs a branch here.
bool giveOne(ShipGrid& g, Block& b) {
  const std::string_view name = b.getName();
  if (name == "turretShell") return b.giveOneShell(g.engine, nullptr);
  if (name == "depthCharge") return b.giveOneDepthCharge(g.engine, nullptr);
  return b.giveOneTorpedp(nullptr);
}

TEST_P(AmmunitionStores, HandOutPiecesAndStepDownAtTheirThresholds) {
  const StoreCase& c = GetParam();
  ShipGrid g;
  const IPoint at{2, 2};
  Block* origin = g.place<Block>(at, c.name);
  g.fillAir();
  // Cells in one copy of the block. Each stage shifts every cell's sprite by this many, so a w x h
  // store at stage 2 shows its starting sprite plus 2 * w * h; a store that is not a LargeBlock
  // moves by 1.
  const int stride = [&] {
    auto* large = dynamic_cast<game::LargeBlock*>(origin);
    return large ? large->getSize().x * large->getSize().y : 1;
  }();
  // A second cell of the same block, to show that the whole store changes and not just its origin.
  // For a single cell it is the origin again.
  const IPoint other = stride > 1 ? at + IPoint{1, 0} : at;
  const int spriteOrigin0 = g.spriteAt(at), spriteOther0 = g.spriteAt(other);
  size_t next = 0;
  for (int n = 1; n <= c.pieces; ++n) {
    ASSERT_TRUE(giveOne(g, *origin)) << c.name << " piece " << n;
    if (next < c.stages.size() && c.stages[next].handOut == n) {
      const Stage& s = c.stages[next++];
      EXPECT_EQ(g.spriteAt(at), spriteOrigin0 + s.sprite * stride) << c.name << " piece " << n;
      EXPECT_EQ(g.spriteAt(other), spriteOther0 + s.sprite * stride) << c.name << " piece " << n;
      EXPECT_FLOAT_EQ(origin->density, s.density) << c.name << " piece " << n;
      EXPECT_FLOAT_EQ(g.at(other)->density, s.others) << c.name << " piece " << n;
    }
  }
  // Catches a stage that was never reached, for instance one whose threshold is above the piece
  // count.
  EXPECT_EQ(next, c.stages.size());
  EXPECT_FALSE(giveOne(g, *origin)) << "an empty " << c.name << " gives nothing";
  if (stride > 1) {
    EXPECT_FALSE(giveOne(g, *g.at(other))) << "only the origin hands out";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, AmmunitionStores,
    ::testing::Values(StoreCase{"torpedp", 9, {{3, 1, 14, 10}, {6, 2, 10, 6}, {9, 3, 6, 2}}},
                      StoreCase{"smallTorpedp", 3, {{3, 1, 14, 10}}},
                      StoreCase{"turretShell", 12, {{12, 1, 7, 7}}},
                      StoreCase{"depthCharge", 3, {{3, 1, 5, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The warhead colour needs both "ib" 0 and "ox" 0, whatever "oy" is. The second record fails on
// "ib" and the third on "ox", so both get the body colour.
TEST(TorpedoRack, ThumbnailMarksTheWarheadColumnOfIntactRecords) {
  ShipGrid g;
  const Block& rack = g.proto("torpedp");
  const glm::vec4 warhead{1.0f, 0.949f, 0.0f, 1.0f}, body{0.4686f, 0.4686f, 0.4686f, 1.0f};
  EXPECT_EQ(rack.getThumbnailColor({{"ib", 0}, {"ox", 0}, {"oy", 2}}), warhead);
  EXPECT_EQ(rack.getThumbnailColor({{"ib", 1}, {"ox", 0}, {"oy", 0}}), body);
  EXPECT_EQ(rack.getThumbnailColor({{"ib", 0}, {"ox", 3}, {"oy", 1}}), body);
  EXPECT_EQ(g.proto("smallTorpedp").getThumbnailColor({{"ib", 0}, {"ox", 0}, {"oy", 0}}), warhead);
}

TEST(TorpedoRack, LoosePiecesOfABrokenRackHoldNoTorpedoes) {
  ShipGrid g;
  // A rack saved after it lost a cell: the old origin and another cell, both broken.
  auto* piece = g.put<game::Torpedp>({3, 3}, "torpedp");
  // Both records are broken ("ib" 1), so only "io" separates them: this piece with 0 gives
  // nothing, the old origin with 1 still gives a torpedo.
  piece->onWorldModeLoad({{"id", 17}, {"ib", 1}, {"io", 0}, {"ox", 2}, {"oy", 1}}, {3, 3});
  auto* oldOrigin = g.put<game::Torpedp>({8, 3}, "torpedp");
  oldOrigin->onWorldModeLoad({{"id", 17}, {"ib", 1}, {"io", 1}, {"ox", 0}, {"oy", 0}}, {8, 3});
  EXPECT_FALSE(piece->giveOneTorpedp(nullptr));
  EXPECT_TRUE(oldOrigin->giveOneTorpedp(nullptr));
}

// ---- torpedo tube ---------------------------------------------------------------------

struct TubeRig {
  explicit TubeRig(int racks = 1) {
    tube = g.place<game::TorpedpTube>(kTube, "torpedpTube");
    for (int i = 0; i < racks; ++i) g.place<Block>({1 + 6 * i, 10}, "torpedp");
    g.fillAir();
    // The depth is static, so without this reset a value set by an earlier test in the same
    // process would carry over.
    game::TorpedpTube::targetDeep = 0.0f;
  }
  void tick(int n) {
    for (int i = 0; i < n; ++i) g.tick(kTube);
  }
  static constexpr IPoint kTube{2, 2};
  ShipGrid g;
  game::TorpedpTube* tube;
};

TEST(TorpedoTube, FiresFromTheRackAndReloadsFor21Ticks) {
  TubeRig r;
  r.tube->setSettingValue(300);
  ASSERT_TRUE(r.g.pressFire());
  ASSERT_EQ(r.g.sea.launches.size(), 1u);
  const auto& l = r.g.sea.launches[0];
  EXPECT_EQ(l.tube, r.tube);
  EXPECT_FLOAT_EQ(l.targetAngle, 0.0f);  // no signal: the scene's fire angle
  // With the tube's origin at (2, 2) this gives x = -1.92 and, below, y = -0.8.
  EXPECT_FLOAT_EQ(l.x, (2 - 12) * 0.16f - 0.32f);
  EXPECT_FLOAT_EQ(l.y, (2 - 8) * 0.16f + 0.16f);
  // The depth setting is launched as a negative tenth: 300 becomes -30.
  EXPECT_FLOAT_EQ(l.deep, -30.0f);
  EXPECT_EQ(dynamic_cast<game::Torpedp*>(r.g.at({1, 10}))->torpedpCount, 8);
  EXPECT_EQ(r.g.spriteAt(TubeRig::kTube + game::TorpedpTube::kLamp), game::TorpedpTube::kReloadingSprite);

  // The reload ends on tick 21 exactly: the press after 20 ticks fails, and one more tick lights
  // the ready lamp.
  r.tick(20);
  EXPECT_FALSE(r.g.pressFire()) << "still reloading after 20 ticks";
  r.tick(1);
  EXPECT_EQ(r.g.spriteAt(TubeRig::kTube + game::TorpedpTube::kLamp), game::TorpedpTube::kReadySprite);
  EXPECT_TRUE(r.g.pressFire());
  EXPECT_EQ(r.g.sea.launches.size(), 2u);
}

TEST(TorpedoTube, OnePressFiresOneTubeColumnByColumn) {
  ShipGrid g;
  auto* first = g.place<game::TorpedpTube>({2, 2}, "torpedpTube");
  auto* second = g.place<game::TorpedpTube>({10, 2}, "torpedpTube");
  g.place<Block>({2, 10}, "torpedp");
  g.fillAir();
  ASSERT_TRUE(g.pressFire());
  ASSERT_TRUE(g.pressFire());
  // The single rack still holds 7 of its 9 torpedoes, so only the reloading stops this third
  // press.
  EXPECT_FALSE(g.pressFire()) << "both reloading";
  ASSERT_EQ(g.sea.launches.size(), 2u);
  EXPECT_EQ(g.sea.launches[0].tube, first);
  EXPECT_EQ(g.sea.launches[1].tube, second);
}

TEST(TorpedoTube, NoTorpedoOrAPartWeaponSelectedFiresNothing) {
  TubeRig empty(0);
  EXPECT_FALSE(empty.g.pressFire());
  EXPECT_TRUE(empty.tube->isReady()) << "a tube without torpedoes stays ready";

  TubeRig partWeapon;
  partWeapon.g.sea.weapon = 1;
  EXPECT_FALSE(partWeapon.g.pressFire());
  EXPECT_EQ(dynamic_cast<game::Torpedp*>(partWeapon.g.at({1, 10}))->torpedpCount, 9) << "nothing taken";
}

TEST(TorpedoTube, ASignalSetsTheNextLaunchAngle) {
  struct Case {
    float signal, angle;
  };
  // The expected angles equal the signal divided by 100, cut toward zero, plus 0.5: 4530 gives 45
  // + 0.5, -250 gives -2 + 0.5 and 99.9 gives 0 + 0.5. Each case builds a new rig, so no tube is
  // still reloading.
  for (const Case c : {Case{4530, 45.5f}, Case{-250, -1.5f}, Case{99.9f, 0.5f}}) {
    TubeRig r;
    r.g.at(TubeRig::kTube + IPoint{3, 2})->onReciverWe(c.signal, 0, nullptr);  // any cell
    ASSERT_TRUE(r.g.pressFire());
    EXPECT_FLOAT_EQ(r.g.sea.launches.back().targetAngle, c.angle) << c.signal;
    EXPECT_FLOAT_EQ(r.tube->targetAngle, 0.0f) << "the angle is used once";
  }
}

TEST(TorpedoTube, DepthBelowZeroIsTheSubmarinesOwnAndIsSharedByEveryTube) {
  TubeRig r;
  auto* other = r.g.place<game::TorpedpTube>({12, 2}, "torpedpTube");
  r.g.sea.deep = 120.0f;
  // Set through one tube and read through the other. Being negative, it makes the launch use the
  // submarine's depth: 120 becomes -12.
  other->setSettingValue(-50);
  EXPECT_EQ(r.tube->getCurrentSettingValue(), -50);
  ASSERT_TRUE(r.g.pressFire());
  EXPECT_FLOAT_EQ(r.g.sea.launches.back().deep, -12.0f);
}

TEST(TorpedoTube, EveryCellSavesTheSharedDepth) {
  TubeRig r;
  r.tube->setSettingValue(700);
  Block::JsonWriter rec;
  r.g.at(TubeRig::kTube + IPoint{6, 2})->onWorldModeSave(rec);
  EXPECT_EQ(rec["s"], 700);
  // Clears the shared value so that the check below can pass only if loading restores it.
  game::TorpedpTube::targetDeep = 0.0f;
  r.g.at(TubeRig::kTube + IPoint{6, 2})->onWorldModeLoad(rec, TubeRig::kTube + IPoint{6, 2});
  EXPECT_FLOAT_EQ(game::TorpedpTube::targetDeep, 700.0f);
}

// ---- turret and thrower cores -------------------------------------------------------

struct CoreRig {
  // Leaves the air and the play start to start(), so a test can place its ammunition boxes first.
  explicit CoreRig(std::string_view core = "turretCore") {
    this->core = g.place<game::TurretCore>(kCore, core);
  }
  void start() {
    g.fillAir();
    g.startPlay();
  }
  void tick(int n) {
    for (int i = 0; i < n; ++i) g.tick(kCore);
  }
  static constexpr IPoint kCore{2, 2};
  ShipGrid g;
  game::TurretCore* core;
};

TEST(TurretCore, StartsUnreadyAndReloadsOverItsCycle) {
  CoreRig r;
  r.g.place<Block>({8, 2}, "turretShell");
  r.start();
  EXPECT_FALSE(r.core->isReady());
  r.tick(20);
  EXPECT_FALSE(r.core->isReady());
  EXPECT_EQ(r.core->indexOfSprite, 1);
  r.tick(1);
  EXPECT_TRUE(r.core->isReady());
  EXPECT_EQ(r.core->indexOfSprite, 0);
  // The shell leaves the box during the reload: the count is already 11 of 12 before anything is
  // fired.
  EXPECT_EQ(dynamic_cast<game::TurretShell*>(r.g.at({8, 2}))->shellCount, 11);
  // Another cell copies the origin's frame on its tick.
  r.g.tick(CoreRig::kCore + IPoint{2, 2});
  EXPECT_EQ(r.g.spriteAt(CoreRig::kCore + IPoint{2, 2}), 2);

  auto* cell = r.g.at(CoreRig::kCore + IPoint{1, 1});
  auto& viaCell = dynamic_cast<game::TurretCore&>(*cell);
  // Firing through a cell that is not the origin uses up the origin's readiness, as the last check
  // shows.
  EXPECT_TRUE(viaCell.fire());
  EXPECT_FALSE(viaCell.fire()) << "fired: reloading";
  EXPECT_FALSE(r.core->isReady());
}

TEST(TurretCore, TakesSeveralPiecesPerReloadAndIsReadyWithAnyOfThem) {
  CoreRig r;
  auto* box = r.g.place<game::TurretShell>({8, 2}, "turretShell");
  r.start();
  // One shell against a demand of three: the core takes what there is, becomes ready and leaves
  // the count at 0. With a readying time of 0 a single tick is enough.
  box->shellCount = 1;
  r.core->setFireShellCount(3);
  r.core->setReadyingTime(0);
  r.tick(1);
  EXPECT_TRUE(r.core->isReady());
  EXPECT_EQ(box->shellCount, 0);
}

TEST(TurretCore, AnEmptyCoreBecomesReadyAgainWhenShellsAreRestocked) {
  CoreRig r;
  r.start();
  r.tick(21);
  EXPECT_TRUE(r.core->isNoShell);
  EXPECT_FALSE(r.core->isReady());
  // Waiting longer does not help an empty core. After restocking, 21 more ticks are enough and the
  // empty flag clears.
  r.tick(30);
  EXPECT_FALSE(r.core->isReady());
  r.g.place<Block>({8, 2}, "turretShell");  // restocked
  r.tick(21);
  EXPECT_TRUE(r.core->isReady());
  EXPECT_FALSE(r.core->isNoShell);
}

TEST(TurretCore, TheThrowerReloadsFromDepthChargesOnly) {
  CoreRig r("depthChargeThrowerCore");
  r.g.place<Block>({8, 2}, "turretShell");
  r.start();
  r.core->setReadyingTime(0);
  r.tick(1);
  EXPECT_FALSE(r.core->isReady()) << "shells do not load a thrower";
  r.g.place<Block>({9, 6}, "depthCharge");
  r.tick(1);
  EXPECT_TRUE(r.core->isReady());
  EXPECT_EQ(r.core->getSettingValueName(), "explosion depth");
  EXPECT_EQ(r.core->getSettingValueRank(), (std::array<int, 2>{0, 3200}));
}

TEST(TurretCore, ASignalSetsTheAimValueReadFromAnyCell) {
  CoreRig r;
  r.start();
  // The fraction is dropped, 4530.7 to 4530, and the value is shared: one cell receives it, and
  // the origin and a third cell both report it. Negative values keep their sign.
  r.g.at(CoreRig::kCore + IPoint{2, 1})->onReciverWe(4530.7f, 3, nullptr);
  EXPECT_FLOAT_EQ(r.core->predictorData, 4530.0f);
  EXPECT_FLOAT_EQ(dynamic_cast<game::TurretCore*>(r.g.at(CoreRig::kCore + IPoint{0, 2}))->getPredictorData(),
                  4530.0f);
  r.g.at(CoreRig::kCore)->onReciverWe(-250.0f, 3, nullptr);
  EXPECT_FLOAT_EQ(r.core->getPredictorData(), -250.0f);
}

TEST(TurretCore, EveryCellOfEveryCoreIsListedAtPlayStart) {
  CoreRig r;
  r.g.place<Block>({8, 8}, "depthChargeThrowerCore");
  r.start();
  // Counts cells, not weapons: the two cores together contribute 18 entries. Appending on the
  // second play start would give 36.
  EXPECT_EQ(game::TurretCore::cores.size(), 18u);
  r.g.startPlay();
  EXPECT_EQ(game::TurretCore::cores.size(), 18u) << "rebuilt, not appended";
  for (auto& w : game::TurretCore::cores) EXPECT_NE(w.lock(), nullptr);
}

}  // namespace
