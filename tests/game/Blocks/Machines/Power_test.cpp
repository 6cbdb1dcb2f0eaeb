/*
 * Runs the power machines on a small test grid: batteries that hold charge, the pool that spreads
 * requests and charges over them, the generators that feed it, and the compressed air tank. A
 * typical test places blocks, calls startPlay, sets charge, speed or throttle, ticks cells and
 * compares the result with hand-worked numbers. Play start puts the batteries on the pool's list
 * and overwrites their charge, so the rigs place blocks first and adjust charges afterwards. The
 * sea's charged counter shows what generators deliver, even on a grid without a battery.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Blocks/Machines/Engines/SmallElectorEngine.h"
#include "game/Blocks/Machines/Power/AuxiliaryGenerator.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/Machines/Power/DieselGenerator.h"
#include "game/Blocks/Machines/Power/ElectricPool.h"
#include "game/Blocks/Machines/Power/Generator.h"
#include "game/GameSetting.h"
#include "game/Utils/IUtils.h"
#include "tests/support/PowerKit.h"

namespace {

using game::Battery;
using game::BindId;
using game::ElectricPool;
using game::IPoint;
using testing_support::PowerGrid;

// ---- registration -----------------------------------------------------------------------

TEST(PowerTypes, EachTypeStandsInItsIdSlotWithItsConstantsAndRecipe) {
  PowerGrid g;
  // The rows are filled by position, so entries must keep TypeRow's member order; two swapped
  // floats would still compile.
  const testing_support::TypeRow rows[] = {
      {"battery",
       19,
       {1, 1},
       0,
       10.85f,
       4.2f,
       0,
       1179,
       964,
       false,
       {{{"steel", 1}, {"copper", 1}, {"sulphuricAcid", 1}, {"lead", 1}}, 1}},
      {"machineBattery",
       71,
       {1, 1},
       0,
       10.85f,
       4.2f,
       0,
       1179,
       964,
       false,
       {{{"battery", 1}, {"circuitBoard", 1}}, 1}},
      {"generator",
       20,
       {4, 3},
       26,
       7.1f,
       3.2f,
       300,
       1535,
       1400,
       false,
       {{{"winding", 4}, {"steel", 12}, {"copper", 4}}, 12}},
      {"auxiliaryGenerator",
       73,
       {3, 1},
       1,
       3.5f,
       7.2f,
       0,
       1535,
       1750,
       false,
       {{{"steel", 3}, {"winding", 1}, {"shaft", 3}}, 3}},
      {"dieselGenerator",
       74,
       {2, 2},
       5,
       10.3f,
       3.2f,
       300,
       1535,
       1400,
       false,
       {{{"steel", 4}, {"fineSteel", 1}, {"shaft", 2}}, 4}},
      {"compressedAir", 151, {1, 1}, 0, 13.1f, 3.2f, 5000, 1535, 1750, false, {{{"steel", 1}}, 1}},
  };
  for (const auto& row : rows) testing_support::expectTypeRow(*g.registry, row);
  EXPECT_EQ(g.proto("battery").getMaxStoreElectric(), 2800.0f);
  EXPECT_EQ(g.proto("machineBattery").getMaxStoreElectric(), 1400.0f);
  EXPECT_EQ(g.proto("compressedAir").getAttributeCardName(), "industry");
  EXPECT_EQ(dynamic_cast<const game::SolidBlock&>(g.proto("dieselGenerator")).getBindArr(),
            (std::vector<int>{3, 4, 5, 6}));
  for (const char* name : {"battery", "machineBattery", "generator", "auxiliaryGenerator", "compressedAir"})
    EXPECT_FALSE(g.proto(name).isCanBind()) << name;
}

// ---- the battery store ------------------------------------------------------------------

struct BatteryRig {
  // In free play the battery comes out of startPlay full, so the tests set the store themselves
  // before measuring.
  BatteryRig() {
    battery = g.place<Battery>({5, 5}, "battery");
    g.startPlay();
  }
  PowerGrid g;
  Battery* battery = nullptr;
};

TEST(Battery, AChargeIsStoredUpToTheCapacityAndTheRestReturned) {
  BatteryRig r;
  // left is the part the call hands back: 300 offered to 2700 fits 100 and returns 200. A negative
  // charge returns 0 and leaves the store alone.
  struct Case {
    float held, charge, left, after;
  } cases[] = {
      {0, 300, 0, 300},     {2700, 300, 200, 2800}, {2800, 50, 50, 2800},
      {2000, 800, 0, 2800}, {100, -50, 0, 100},  // a negative charge never pushes the store down
      {0, -50, 0, 0},       {100, 0, 0, 100},
  };
  for (const Case& c : cases) {
    r.battery->setStoreElectric(c.held);
    EXPECT_EQ(r.battery->chargeElectric(nullptr, c.charge), c.left) << c.held << " + " << c.charge;
    EXPECT_EQ(r.battery->getStoreElectricValue(), c.after) << c.held << " + " << c.charge;
  }
}

TEST(Battery, ARequestGetsWhatTheBatteryHoldsUpToTheRequest) {
  BatteryRig r;
  // The grant is the smaller of held and require, with negative requests treated as 0: 30 held
  // against 100 asked gives 30 and leaves 0.
  struct Case {
    float held, require, granted, after;
  } cases[] = {
      {0, 100, 0, 0},     {500, 100, 100, 400}, {30, 100, 30, 0},
      {100, 100, 100, 0}, {100, -40, 0, 100},  // a negative request would charge the battery
      {100, 0, 0, 100},
  };
  for (const Case& c : cases) {
    r.battery->setStoreElectric(c.held);
    EXPECT_EQ(r.battery->requireElectric(nullptr, c.require), c.granted) << c.held << " - " << c.require;
    EXPECT_EQ(r.battery->getStoreElectricValue(), c.after) << c.held << " - " << c.require;
  }
}

TEST(Battery, ReadingTheChargeShowsItsLevelPicture) {
  BatteryRig r;
  // The picture changes at 40 % and 80 % of the 2800 capacity, 1120 and 2240, and the limit itself
  // already shows the higher one.
  struct Case {
    float held;
    int sprite;
  } cases[] = {{0, 0}, {1119, 0}, {1120, 1}, {2239, 1}, {2240, 2}, {2800, 2}};
  for (const Case& c : cases) {
    r.battery->setStoreElectric(c.held);
    EXPECT_EQ(r.battery->getStroreElectric(), c.held);
    EXPECT_EQ(r.g.spriteAt({5, 5}), c.sprite) << c.held;
  }
}

TEST(Battery, PlayStartListsTheBatteriesColumnByColumnFullOrEmptyInCareer) {
  // Each pass destroys its grid while the pool lives on. Batteries that stayed listed would be
  // stale pointers in the second pass and break its expected list.
  ElectricPool pool;  // outlives the grids
  for (bool career : {false, true}) {
    SCOPED_TRACE(career ? "career" : "free play");
    PowerGrid g;
    g.sea.pool = &pool;
    // The blocks are placed in the reverse of the expected order. The list must come out by x and
    // then y, (5,5), (5,7), (6,5), whatever the order of placing.
    auto* c = g.place<Battery>({6, 5}, "battery");
    auto* b = g.place<Battery>({5, 7}, "machineBattery");
    auto* a = g.place<Battery>({5, 5}, "battery");
    a->setStoreElectric(700);  // a loaded charge is replaced at play start
    game::GameSetting::isCareer = career;
    g.startPlay();
    EXPECT_EQ(pool.battersArr(), (std::vector<Battery*>{a, b, c}));
    EXPECT_EQ(a->getStoreElectricValue(), career ? 0.0f : 2800.0f);
    EXPECT_EQ(b->getStoreElectricValue(), career ? 0.0f : 1400.0f);
    // One recount for each battery that joins the list; the removal below adds the fourth. The
    // capacity is 2800 + 1400 + 2800 = 7000.
    EXPECT_EQ(g.sea.meterRecounts, 3);
    EXPECT_EQ(pool.meter().capacity, 7000.0f);

    g.engine.removeBlock({5, 7});  // leaves the grid in the sea
    EXPECT_EQ(pool.battersArr(), (std::vector<Battery*>{a, c}));
    EXPECT_EQ(g.sea.meterRecounts, 4);
    EXPECT_EQ(pool.meter().capacity, 5600.0f);
    // The flag is static and would carry over into later tests. The machine battery test, for one,
    // counts on a battery that starts full.
    game::GameSetting::isCareer = false;
  }
  EXPECT_TRUE(pool.battersArr().empty());  // freed batteries leave the list
}

TEST(Battery, TheChargeIsSavedAsSeAndReadBackWithinTheCapacity) {
  PowerGrid g;
  auto* b = g.place<Battery>({5, 5}, "battery");
  b->setStoreElectric(1234.5f);
  game::Block::JsonWriter record;
  b->onWorldModeSave(record);
  // Looking at the last key pins the position of the charge in the record as well as its value.
  EXPECT_EQ(std::prev(record.end()).key(), "se");  // after the solid keys
  EXPECT_FLOAT_EQ(game::IUtils::getJsonValue2Float(record, "se"), 1234.5f);
  auto* loaded = g.place<Battery>({8, 5}, "battery");
  loaded->onWorldModeLoad(record, {8, 5});
  EXPECT_FLOAT_EQ(loaded->getStoreElectricValue(), 1234.5f);
  // A saved charge above the capacity is cut to 2800 on loading. The value is text here, so the
  // loader must also parse it.
  record["se"] = "99999";
  loaded->onWorldModeLoad(record, {8, 5});
  EXPECT_EQ(loaded->getStoreElectricValue(), 2800.0f);
}

// ---- the pool ---------------------------------------------------------------------------

struct PoolRig {
  PoolRig() {
    // Both batteries stand at y = 5, so x decides and first comes ahead of second in the pool's
    // list.
    first = g.place<Battery>({5, 5}, "battery");
    second = g.place<Battery>({6, 5}, "battery");
    g.startPlay();
  }
  PowerGrid g;
  Battery *first = nullptr, *second = nullptr;
};

TEST(ElectricPool, ARequestIsTakenFromTheBatteriesInListOrder) {
  PoolRig r;
  r.first->setStoreElectric(30);
  r.second->setStoreElectric(200);
  // The first battery gives all of its 30 and the second the missing 70, which leaves 200 - 70 =
  // 130.
  EXPECT_EQ(r.g.sea.pool->requireElectric(nullptr, 100), 100.0f);
  EXPECT_EQ(r.first->getStoreElectricValue(), 0.0f);
  EXPECT_EQ(r.second->getStoreElectricValue(), 130.0f);
  EXPECT_EQ(r.g.sea.pool->requireElectric(nullptr, 500), 130.0f);  // less than asked
  EXPECT_EQ(r.g.sea.pool->requireElectric(nullptr, 10), 0.0f);     // all empty
  // Refilled so that a wrongly served demand would show; from empty batteries the grant would be 0
  // anyway.
  r.second->setStoreElectric(50);
  EXPECT_EQ(r.g.sea.pool->requireElectric(nullptr, 0), 0.0f);
  EXPECT_EQ(r.g.sea.pool->requireElectric(nullptr, -5), 0.0f);
  EXPECT_EQ(r.second->getStoreElectricValue(), 50.0f);  // a demand of 0 changes nothing
}

TEST(ElectricPool, AChargeFillsTheFirstBatteryAndOverflowsIntoTheNext) {
  PoolRig r;
  r.first->setStoreElectric(0);
  r.second->setStoreElectric(0);
  EXPECT_EQ(r.g.sea.pool->chargeElectric(nullptr, 300), 0.0f);
  EXPECT_EQ(r.first->getStoreElectricValue(), 300.0f);  // wholly into the first
  r.first->setStoreElectric(0);
  // 2800 fill the first battery and the other 200 spill into the second.
  EXPECT_EQ(r.g.sea.pool->chargeElectric(nullptr, 3000), 0.0f);
  EXPECT_EQ(r.first->getStoreElectricValue(), 2800.0f);
  EXPECT_EQ(r.second->getStoreElectricValue(), 200.0f);
  // The second battery has room for 2600 more, so 3000 - 2600 = 400 comes back to the caller.
  EXPECT_EQ(r.g.sea.pool->chargeElectric(nullptr, 3000), 400.0f);  // lost: every battery is full
  EXPECT_EQ(r.g.sea.pool->chargeElectric(nullptr, 10), 10.0f);
  r.second->setStoreElectric(100);
  EXPECT_EQ(r.g.sea.pool->chargeElectric(nullptr, -300), 0.0f);
  EXPECT_EQ(r.second->getStoreElectricValue(), 100.0f);
  const ElectricPool::Meter m = r.g.sea.pool->meter();
  EXPECT_EQ(m.capacity, 5600.0f);
  EXPECT_EQ(m.stored, 2900.0f);
}

TEST(MachineBattery, GrantsToEveryTakerButTheLargeElectricEngine) {
  PowerGrid g;
  g.place<Battery>({5, 5}, "machineBattery");
  game::Block* elector = g.place({10, 10}, "electorEngine");
  game::Block* small = g.place({10, 20}, "smallElectorEngine");
  game::Block* other = g.put({20, 5}, "steel");
  g.startPlay();
  // The grant depends on who asks, so the pool has to pass the taker on. A null taker is refused
  // too, whereas the plain batteries above serve one.
  EXPECT_EQ(g.sea.pool->requireElectric(elector, 50), 0.0f);
  EXPECT_EQ(g.sea.pool->requireElectric(nullptr, 50), 0.0f);
  EXPECT_EQ(g.sea.pool->requireElectric(small, 50), 50.0f);
  EXPECT_EQ(g.sea.pool->requireElectric(other, 50), 50.0f);
  // Two grants of 50 leave 1300 of the full 1400; the refused requests took nothing.
  EXPECT_EQ(g.sea.pool->battersArr()[0]->getStoreElectricValue(), 1300.0f);
}

// ---- generator --------------------------------------------------------------------------

TEST(Generator, PowerAtItsInputCellChargesAndAnyCellShowsTheLamp) {
  PowerGrid g;
  constexpr IPoint at{10, 10};
  auto* gen = g.place<game::Generator>(at, "generator");
  auto* putter = g.probe({9, 11});
  g.startPlay();
  // The charge is 0.009 times the size of the power, whatever its sign: 10000 gives 90 and 30
  // gives 0.27. The lamp column is the picture at cell (0, 1): its plain one is (3 - 1 - 1) x 4 +
  // 0 = 4, and the lit one, 12, follows the twelve body pictures. Powers of 20 and 30 are too
  // small to light it.
  struct Case {
    IPoint cell;
    float me, charged;
    int lamp;
  } cases[] = {
      {{0, 1}, 10000, 90, 12},  // one put, 0.9 % of the power
      {{0, 1}, -10000, 90, 12}, {{0, 1}, 30, 0.27f, 4},
      {{2, 1}, 10000, 0, 12},  // another cell: only the lamp
      {{3, 0}, 20, 0, 4},
  };
  for (bool mirrored : {false, true}) {
    if (mirrored) gen->onRotateButtonClick();
    for (const Case& c : cases) {
      // The counter adds up over calls, so it is cleared before each put.
      g.sea.charged = 0;
      g.engine.putMe(putter, at + c.cell, c.me);
      EXPECT_NEAR(g.sea.charged, c.charged, 1e-4f) << c.cell.toString() << " " << c.me;
      // The mirrored pictures start at 13; the input stays the left column's middle.
      EXPECT_EQ(g.spriteAt(at + IPoint{0, 1}), c.lamp + (mirrored ? 13 : 0)) << c.cell.toString();
    }
  }
}

// ---- auxiliary generator ----------------------------------------------------------------

struct AuxRig {
  explicit AuxRig(bool onHullSkin) {
    // Only (12, 10), the last of the three cells, lies on the skin. The tag is set before the
    // generator is placed and play starts.
    if (onHullSkin) g.sea.outsideTags[{12, 10}] = 5;
    gen = g.place<game::AuxiliaryGenerator>(at, "auxiliaryGenerator");
    g.place<Battery>({5, 5}, "battery");
    g.startPlay();
    // Play start filled the battery, and a full one could not take the charge to be measured.
    g.sea.pool->battersArr()[0]->setStoreElectric(0);
  }
  void tick() {
    for (int x = 0; x < 3; ++x) g.tick(at + IPoint{x, 0});
  }
  static constexpr IPoint at{10, 10};
  PowerGrid g;
  game::AuxiliaryGenerator* gen = nullptr;
};

TEST(AuxiliaryGenerator, ChargesWithHalfTheSubmarinesSpeedAndAFifthAboveTheSeaLine) {
  // speed is a size and forward its direction. Speed 4 gives 4 x 0.5 = 2 either way, and 2 x 0.2 =
  // 0.4 above the line.
  struct Case {
    float speed;
    int forward;
    bool above;
    float charged;
  } cases[] = {{4, 1, false, 2}, {4, -1, false, 2}, {4, 1, true, 0.4f}, {0, 1, false, 0}};
  for (const Case& c : cases) {
    AuxRig r(false);
    r.g.sea.speed = c.speed;
    r.g.sea.forward = c.forward;
    // Marking the origin cell alone is enough to cut the whole charge.
    if (c.above) r.g.sea.aboveSeaLine.insert({10, 10});
    r.tick();
    EXPECT_NEAR(r.g.sea.charged, c.charged, 1e-5f) << c.speed << "/" << c.forward << "/" << c.above;
    EXPECT_NEAR(r.g.sea.pool->battersArr()[0]->getStoreElectricValue(), c.charged, 1e-5f);
  }
}

TEST(AuxiliaryGenerator, BrakesOnlyWhenACellFormsPartOfTheHullSkin) {
  for (bool skin : {true, false}) {
    AuxRig r(skin);
    EXPECT_EQ(r.g.sea.forwardForceBlocks.size(), 3u);  // every cell, only the origin counts
    r.g.sea.speed = 4;
    r.tick();
    // The cells ease a tenth of the way to the speed; the drag is 5 x speed, reverse x 0.7.
    EXPECT_NEAR(r.g.sea.forwardForce(), skin ? -0.4f * 5 * 0.7f : 0.0f, 1e-5f) << skin;
    EXPECT_NEAR(r.g.sea.charged, 2.0f, 1e-5f);  // it charges either way
  }
}

TEST(AuxiliaryGenerator, MovingBackwardsTurnsItBackwardsAndALostCellStopsIt) {
  AuxRig r(true);
  r.g.sea.speed = 400;
  r.g.sea.forward = -1;
  r.tick();
  for (int x = 0; x < 3; ++x)
    EXPECT_EQ(r.g.as<game::AuxiliaryGenerator>(AuxRig::at + IPoint{x, 0})->outPutDir, -1);
  EXPECT_GT(r.g.sea.forwardForce(), 0.0f);  // drag against the backward motion
  r.g.frame();
  // The machine is three cells wide, so each picture adds 3 to the index: 21 is picture 7 and 18
  // is picture 6, on top of this cell's own index 1.
  EXPECT_EQ(r.g.spriteAt(AuxRig::at + IPoint{1, 0}), 1 + 21);  // pictures run backwards
  r.g.frame();
  EXPECT_EQ(r.g.spriteAt(AuxRig::at + IPoint{1, 0}), 1 + 18);

  r.g.engine.removeBlock(AuxRig::at + IPoint{2, 0});
  EXPECT_EQ(r.g.sea.forwardForceBlocks.size(), 2u);
  // The target drops to 0 although the submarine still moves at 400, and the two remaining cells
  // stay on the force list.
  EXPECT_EQ(r.g.as<game::AuxiliaryGenerator>(AuxRig::at)->targetSpeed, 0.0f);
}

// ---- diesel generator -------------------------------------------------------------------

struct DieselGenRig {
  explicit DieselGenRig(int bindId = BindId::PowerBar) {
    gen = g.place<game::DieselGenerator>(at, "dieselGenerator");
    // The binding has to be set before startPlay, because OnAtStart must already have the throttle
    // at 1 when play begins.
    gen->setBindId(bindId);
    g.place<Battery>({5, 5}, "battery");
    g.startPlay();
    g.sea.pool->battersArr()[0]->setStoreElectric(0);
    g.sea.air = 1e6f;
  }
  static constexpr IPoint at{10, 10};
  PowerGrid g;
  game::DieselGenerator* gen = nullptr;
};

TEST(DieselGenerator, ItsChargingRuleRunsTwicePerTickOnTheEasedOutput) {
  DieselGenRig r;
  r.gen->storeFuel = 1000;
  r.g.powerBar(1);
  r.g.tick(DieselGenRig::at);
  // The push moves a tenth of the way (220); the second run steps with k 0.3 (+594).
  const float out = 220 + 814;
  // out sums the two runs, 220 and 220 + 594 = 814. The 1034 charge 9.306 and burn 2.068 fuel,
  // while air costs a flat 700 per run whatever the output.
  EXPECT_NEAR(r.g.sea.charged, out * 0.009f, 1e-3f);
  EXPECT_NEAR(r.gen->storeFuel, 1000 - out * 0.002f, 1e-3f);
  EXPECT_NEAR(r.g.sea.air, 1e6f - 2 * 700, 1e-3f);
  EXPECT_EQ(r.g.spriteAt(DieselGenRig::at + IPoint{1, 1}), 4);  // lamp lit
  r.g.powerBar(0);
  r.g.tick(DieselGenRig::at);
  EXPECT_EQ(r.g.spriteAt(DieselGenRig::at + IPoint{1, 1}), 1);
}

TEST(DieselGenerator, OnAtStartRunsAtFullThrottleAndBurnsAFuelCellTakenInTheSameTick) {
  DieselGenRig r(BindId::OnAtStart);
  EXPECT_EQ(r.gen->powerBarValue, 1.0f);
  r.g.put(DieselGenRig::at + IPoint{-1, 0}, "diesel");
  r.g.tick(DieselGenRig::at);
  EXPECT_EQ(r.g.at(DieselGenRig::at + IPoint{-1, 0})->getName(), "air");
  EXPECT_EQ(r.gen->storeFuel, 2604.0f);  // taken by the first run, burnt from the second on
  // Two runs but only one draw of 700: the run that takes the fuel cell uses no air.
  EXPECT_EQ(r.g.sea.air, 1e6f - 700);
  EXPECT_EQ(r.g.sea.charged, 0.0f);  // a tap-started output begins at rest
  r.g.tick(DieselGenRig::at);
  // From rest the step is 0.3 x 2200 = 660, then 0.1 x (2200 - 660) = 154 leads to 814. The power
  // bar test reaches the same 814 by another path, 220 + 594.
  EXPECT_NEAR(r.g.sea.charged, (660 + 814) * 0.009f, 1e-3f);
  EXPECT_LT(r.gen->storeFuel, 2604.0f);
}

TEST(DieselGenerator, APressButtonFlipsEachOfItsFourCellsTwiceSoTheThrottleStays) {
  for (float throttle : {0.0f, 1.0f}) {
    DieselGenRig r(BindId::Custom1);
    r.gen->powerBarValue = throttle;
    EXPECT_EQ(r.g.bound.size(), 4u);
    // An even number of flips cancels out, so the throttle must read the same after the press and
    // after the release. The single tap further down is odd and turns 0 into 1 or 1 into 0.
    r.g.pressButton(BindId::Custom1, true);
    EXPECT_EQ(r.gen->powerBarValue, throttle);
    r.g.pressButton(BindId::Custom1, false);
    EXPECT_EQ(r.gen->powerBarValue, throttle);
    r.gen->onWorldModeClick();  // a tap still toggles
    EXPECT_EQ(r.gen->powerBarValue, 1.0f - throttle);
  }
}

TEST(DieselGenerator, RunningInReverseStillChargesAndBurnsFuel) {
  DieselGenRig r;
  r.gen->storeFuel = 1000;
  r.g.powerBar(1);
  for (auto& b : r.g.bound) dynamic_cast<game::SolidBlock&>(*b).onDirectionBarPush(-1);
  for (int i = 0; i < 5; ++i) r.g.tick(DieselGenRig::at);
  // The output is negative while the charge rises and the fuel falls, so both rules work on its
  // size. Using the signed value would drain the counter and add fuel.
  EXPECT_LT(r.gen->eased.outputMe, 0.0f);
  EXPECT_GT(r.g.sea.charged, 0.0f);
  EXPECT_GT(r.g.sea.pool->battersArr()[0]->getStoreElectricValue(), 0.0f);
  EXPECT_LT(r.gen->storeFuel, 1000.0f);
}

TEST(DieselGenerator, ABrokenGeneratorChargesOncePerTickAndPutsNoShaftPower) {
  DieselGenRig r;
  auto* far = r.g.probe(DieselGenRig::at + IPoint{5, 1});
  r.gen->storeFuel = 1000;
  r.g.powerBar(1);
  // A cell other than the origin is removed, so gen still points to a block on the grid while the
  // machine counts as broken.
  r.g.engine.removeBlock(DieselGenRig::at + IPoint{1, 1});
  ASSERT_TRUE(r.gen->getIsBroken());
  r.g.tick(DieselGenRig::at);
  // The push gives 0.1 x 2200 = 220, and 220 x 0.75 x 0.009 = 1.485. A second run in the same tick
  // would push the sum well past the tolerance.
  EXPECT_NEAR(r.g.sea.charged, 220 * 0.75f * 0.009f, 1e-4f);  // one run, three of four cells
  EXPECT_TRUE(far->received.empty());
}

// ---- air tank ---------------------------------------------------------------------------

TEST(CompressedAir, IsAFiveThousandUnitStoreOfTheAirPool) {
  PowerGrid g;
  game::Block* tank = g.place({5, 5}, "compressedAir");
  // Emptied first so that the result does not depend on the starting amount: of 6000 offered, 5000
  // fit and 1000 come back.
  tank->storeAir = 0;
  EXPECT_EQ(tank->chargeAir(6000), 1000.0f);
  EXPECT_EQ(tank->getStoreAir(), 5000.0f);
  EXPECT_EQ(tank->requireAir(200), 200.0f);
  EXPECT_EQ(tank->getStoreAir(), 4800.0f);
}

}  // namespace
