/*
 * Checks how propellers and side propellers turn power into force on the ship, and how a block of
 * many cells is placed, broken, saved and loaded. The rigs lay out a small grid and start play;
 * the tests then put power in through a probe, tick cells, and read the resulting force from the
 * grid's `sea`. Forward propellers gain speed over many ticks, whereas side propellers answer a
 * put at once, so the two are driven differently. The last section swaps the probe for a battery,
 * an engine and a shaft line, and ticks the whole ship.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "game/Blocks/Machines/Drive/Propeller.h"
#include "game/Blocks/Machines/Drive/Shaft.h"
#include "game/Blocks/Machines/Drive/SidePropeller.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Utils/IUtils.h"
#include "tests/support/PowerKit.h"

namespace {

using game::Battery;
using game::IPoint;
using game::Propeller;
using game::SidePropeller;
using testing_support::MeProbe;
using testing_support::PowerGrid;

constexpr int kWaterRing = 3;

// A propeller of the type named with its origin at `at`, open water to its right, an engine
// probe left of its receive cell; play has started.
struct PropRig {
  // The tags and the probe go in before startPlay, because tests read canUse right after it
  // without a tick. The origin is the lower left cell, so the water column lies at x + width: with
  // the default origin and the 3 x 5 propeller that is x 13, y 10 to 14. Its receive cell (0, 2)
  // puts the probe at (9, 12).
  explicit PropRig(std::string_view name, IPoint origin = {10, 10}, bool openWater = true) : at(origin) {
    prop = g.place<Propeller>(at, name);
    size = prop->getSize();
    if (openWater)
      for (int y = 0; y < size.y; ++y) g.sea.outsideTags[{at.x + size.x, at.y + y}] = kWaterRing;
    engine = g.probe(at + prop->receivePoint + IPoint{-1, 0});
    g.startPlay();
  }
  Propeller* cell(IPoint offset) { return g.as<Propeller>(at + offset); }
  void put(float me) { g.engine.putMe(engine, at + prop->receivePoint, me); }
  void tickCells() {
    for (int x = 0; x < size.x; ++x)
      for (int y = 0; y < size.y; ++y) g.tick(at + IPoint{x, y});
  }
  // The engine puts `me` every tick.
  void drive(float me, int ticks) {
    // The put comes before the ticks, so the cells already work towards the new target in the same
    // round. Speed approaches the target gradually, which is why callers ask for hundreds of
    // rounds before they compare thrust.
    for (int i = 0; i < ticks; ++i) {
      put(me);
      tickCells();
    }
  }
  IPoint at;
  PowerGrid g;
  Propeller* prop = nullptr;
  IPoint size;
  MeProbe* engine = nullptr;
};

// ---- propellers -------------------------------------------------------------------------

TEST(Propeller, SteadyThrustIsItsCellsTimesTheFactorTimesThePower) {
  // perMe is the cell count times the thrust factor of one cell: 15 x 0.004 = 0.06 for the
  // propeller and 9 x 0.005 = 0.045 for the small one. At 1000 the forces settle at 60 and 45.
  struct Case {
    const char* name;
    IPoint receive;
    float perMe;
  } cases[] = {{"propeller", {0, 2}, 0.06f}, {"smallPropeller", {0, 1}, 0.045f}};
  for (const Case& c : cases) {
    PropRig r(c.name);
    EXPECT_EQ(r.prop->receivePoint, c.receive);
    r.drive(1000, 400);
    EXPECT_NEAR(r.g.sea.forwardForce(), c.perMe * 1000, 0.01f) << c.name;
    EXPECT_EQ(r.g.sea.forwardForceBlocks.size(), static_cast<size_t>(r.size.x * r.size.y));
  }
}

TEST(Propeller, PowerPutIntoAnyOtherCellIsIgnored) {
  PropRig r("propeller");
  // Both cells touch the receive cell (0, 2), so these are near misses. The loops read column 2,
  // the side farthest from it, which also shows that an accepted put reaches cells it did not
  // name.
  r.g.engine.putMe(r.engine, r.at + IPoint{0, 1}, 1000);
  r.g.engine.putMe(r.engine, r.at + IPoint{1, 2}, 1000);
  for (int y = 0; y < 5; ++y) EXPECT_EQ(r.cell({2, y})->targetSpeed, 0.0f);
  r.put(1000);
  for (int y = 0; y < 5; ++y) EXPECT_EQ(r.cell({2, y})->targetSpeed, 1000.0f);
}

TEST(Propeller, ItPushesOnlyWhenACellHasOpenWaterToItsRight) {
  // Tags 2 and 3 count as open water unless a solid block stands in that cell. With tag 5 even a
  // water block beside the propeller is not enough, so the tag and the block must both agree.
  struct Case {
    const char* what;
    int tag;
    const char* beside;
    bool pushes;
  } cases[] = {
      {"water ring", 3, "water", true},
      {"unassigned ring tag", 2, "air", true},
      {"a solid on the ring", 3, "steel", false},
      {"hull skin", 5, "water", false},
      {"inside", 0, "air", false},
  };
  for (const Case& c : cases) {
    PowerGrid g;
    auto* prop = g.place<Propeller>({10, 10}, "smallPropeller");
    g.sea.outsideTags[{13, 11}] = c.tag;  // beside the middle row only
    g.put({13, 11}, c.beside);
    g.startPlay();
    // canUse is read on the origin although the tagged cell lies beside (2, 1): one open row is
    // enough for the whole block.
    EXPECT_EQ(prop->canUse, c.pushes) << c.what;
    // Writing the speeds directly, with no tick afterwards, leaves the thrust exact: 9 x 100 x
    // 0.005 = 4.5 when it may push, otherwise 0.
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) g.as<Propeller>({10 + x, 10 + y})->speed = 100;
    EXPECT_NEAR(g.sea.forwardForce(), c.pushes ? 9 * 100 * 0.005f : 0.0f, 1e-4f) << c.what;
  }
}

TEST(Propeller, WithoutPowerItWindsDownSlowlyWhileTheSubmarineMovesAndFastWhenNearlyStill) {
  struct Case {
    // 0.19 and 0.2 pin the boundary, which belongs to the moving side. From 1000, one tick leaves
    // 900 below it and 980 from 0.2 upwards.
    float submarineSpeed, after;
  } cases[] = {{0.0f, 900}, {0.19f, 900}, {0.2f, 980}, {5.0f, 980}};
  for (const Case& c : cases) {
    PropRig r("propeller");
    r.cell({1, 1})->speed = 1000;
    r.g.sea.speed = c.submarineSpeed;
    r.g.tick(r.at + IPoint{1, 1});
    EXPECT_NEAR(r.cell({1, 1})->speed, c.after, 1e-3f) << c.submarineSpeed;
    EXPECT_EQ(r.cell({1, 1})->targetSpeed, 0.0f);
  }
}

TEST(Propeller, AnEngineInReverseTurnsItBackwardsAndTheBodyTakesSeventyPercent) {
  PropRig r("propeller");
  r.drive(-1000, 400);
  EXPECT_LT(r.cell({0, 0})->speed, -999.0f);
  EXPECT_EQ(r.cell({2, 4})->outPutDir, -1);
  // Full reverse gives 15 x -1000 x 0.004 = -60, and 70 percent of that is -42.
  EXPECT_NEAR(r.g.sea.forwardForce(), -60.0f * 0.7f, 0.01f);
  std::vector<int> pictures;
  // Frames lie 15 tiles apart, one tile per cell. Stepping back from frame 0 wraps to frame 3, so
  // this cell shows 46, 31, 16 and then 1.
  for (int f = 0; f < 4; ++f) {
    r.g.frame();
    pictures.push_back(r.g.spriteAt(r.at + IPoint{1, 4}));  // tile 1 of frame 0
  }
  EXPECT_EQ(pictures, (std::vector<int>{1 + 3 * 15, 1 + 2 * 15, 1 + 15, 1}));
}

TEST(Propeller, ALostCellLeavesTheThrustListAndOnlyTheOriginStillPushes) {
  PropRig r("propeller");
  r.drive(1000, 400);
  // The reference keeps the cell alive after its removal, so the thrust list has to shrink because
  // the cell left the grid and not because it was destroyed.
  game::BlockPtr keep = r.g.engine.getBlockRef(r.at + IPoint{2, 4});
  r.g.engine.removeBlock(r.at + IPoint{2, 4});
  EXPECT_EQ(r.g.sea.forwardForceBlocks.size(), 14u);
  EXPECT_TRUE(r.prop->getIsBroken());
  // Fourteen cells are still listed, but once the block is broken the force is that of the origin
  // alone: about 4 at speed 1000, not 14 x 4 = 56.
  EXPECT_NEAR(r.g.sea.forwardForce(), r.prop->speed * 0.004f, 1e-4f);
  r.g.engine.removeBlock(r.at);  // the origin too: nothing pushes
  EXPECT_EQ(r.g.sea.forwardForce(), 0.0f);
}

// ---- the large-block rules on the real propeller -----------------------------------------

TEST(PropellerBlock, A3x5PropellerCoversItsRectangleWithItsTiles) {
  PowerGrid g;
  g.place({10, 20}, "propeller");
  // Offsets count up from the bottom left while tiles count from the top row, so tile = ox + 3 x
  // (4 - oy).
  for (int x = 10; x <= 12; ++x)
    for (int y = 20; y <= 24; ++y) {
      auto* cell = g.as<Propeller>({x, y});
      ASSERT_NE(cell, nullptr) << x << "," << y;
      EXPECT_EQ(cell->getOffset(), IPoint(x - 10, y - 20));
    }
  EXPECT_EQ(g.spriteAt({11, 24}), 1);   // offset (1, 4): 1 + 3 x 0
  EXPECT_EQ(g.spriteAt({10, 20}), 12);  // the origin: 0 + 3 x 4
  EXPECT_EQ(g.registry->getConsumeCargoCounts()[9], 15);
}

TEST(PropellerBlock, DeletingTheTopRightCellRemovesAllFifteenAndGivesThemBack) {
  PowerGrid g;
  g.place({10, 20}, "propeller");
  // The deletion names the corner opposite the origin (10, 20), so the builder has to find the
  // whole block from a cell that is not its origin.
  g.builder.delBlock(g.engine, {12, 24});
  for (int x = 10; x <= 12; ++x)
    for (int y = 20; y <= 24; ++y) EXPECT_EQ(g.as<Propeller>({x, y}), nullptr) << x << "," << y;
  EXPECT_EQ(g.registry->getConsumeCargoCounts()[9], 0);
}

TEST(PropellerBlock, AMeltedCellBreaksItAndABrokenCellLoadsAsABrokenPiece) {
  PropRig r("propeller");
  EXPECT_EQ(r.prop->getBlockCount(), 15);
  game::BlockPtr cell = r.g.engine.getBlockRef(r.at + IPoint{1, 3});
  // The update replaces this very cell with molten steel in the grid, so the test holds a
  // reference to it across the call. The other 14 cells stay in place but lose their link to the
  // origin.
  cell->setTemperature(1600);
  cell->update(r.g.engine);
  EXPECT_EQ(r.g.at(r.at + IPoint{1, 3})->getName(), "steelLiquid");
  EXPECT_EQ(r.prop->getBlockCount(), 14);
  EXPECT_TRUE(r.prop->getIsBroken());
  EXPECT_EQ(r.cell({2, 4})->getOrgBlock(), nullptr);

  game::Block::JsonWriter record;
  r.cell({2, 4})->onWorldModeSave(record);
  EXPECT_TRUE(game::IUtils::getJsonValue2Bool(record, "ib"));
  // The copy is placed first and loaded afterwards. The record comes from cell (2, 4), yet the
  // loaded piece reports offset (0, 0): a broken cell comes back as a piece of its own, not as
  // part of a rectangle.
  game::BlockPtr piece = r.g.proto("propeller").clone(&r.g.engine, *r.g.registry, {});
  r.g.engine.placeBlock({30, 20}, piece);
  piece->onWorldModeLoad(record, {30, 20});
  auto* broken = dynamic_cast<Propeller*>(piece.get());
  EXPECT_EQ(broken->getOffset(), IPoint(0, 0));
  EXPECT_TRUE(broken->getIsBroken());
}

TEST(PropellerBlock, ThumbnailsShowTheHubGreyAndTheBladesClear) {
  PowerGrid g;
  const glm::vec4 grey{0.4286f, 0.4286f, 0.4286f, 1}, clear{0, 0, 0, 0};
  // For the propeller, (1, 0) and (0, 2) are grey. The cell (1, 2) lies in both that column and
  // that row, yet it is clear when broken, so the broken flag wins over the position.
  struct Case {
    const char* name;
    int ox, oy;
    bool broken;
    glm::vec4 colour;
  } cases[] = {
      {"propeller", 1, 0, false, grey},
      {"propeller", 0, 2, false, grey},
      {"propeller", 2, 3, false, clear},
      {"propeller", 1, 2, true, clear},
      {"smallPropeller", 0, 1, false, grey},
      {"smallPropeller", 2, 2, false, grey},  // the propeller's row
      {"smallPropeller", 2, 0, false, clear},
      {"sidePropeller", 1, 2, false, grey},
      {"sidePropeller", 0, 0, false, {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    game::Block::JsonWriter record;
    game::IUtils::keyValue2Writer(record, "ib", c.broken);
    game::IUtils::keyValue2Writer(record, "ox", c.ox);
    game::IUtils::keyValue2Writer(record, "oy", c.oy);
    EXPECT_EQ(g.proto(c.name).getThumbnailColor(record), c.colour) << c.name << " " << c.ox << "," << c.oy;
  }
}

// ---- side propeller ---------------------------------------------------------------------

struct SideRig {
  // The side propeller covers x and y 10 to 12. The shaft at (9, 11) touches its middle row and
  // the probe feeds the shaft, so power arrives through a drive line instead of directly.
  SideRig() {
    side = g.place<SidePropeller>({10, 10}, "sidePropeller");
    g.place<game::Shaft>({9, 11}, "shaft")->setDir(0);
    engine = g.probe({8, 11});
    g.startPlay();
  }
  void put(float me) { g.engine.putMe(engine, {9, 11}, me); }
  PowerGrid g;
  SidePropeller* side = nullptr;
  MeProbe* engine = nullptr;
};

TEST(SidePropeller, PushesWithItsLastPowerTimesItsIntactCellsAndTheSignChoosesTheSide) {
  SideRig r;
  EXPECT_EQ(r.g.sea.sideForceBlocks.size(), 9u);
  r.put(100);
  // No tick is needed: 9 x 100 x 0.01 x 30 = 270 straight after the put, -270 with the sign
  // reversed, and 240 with eight cells. Unlike the forward propeller, a broken one still pushes
  // with its remaining cells.
  EXPECT_NEAR(r.g.sea.sideForce(), 9 * 100 * 0.01f * 30, 1e-3f);
  r.put(-100);
  EXPECT_NEAR(r.g.sea.sideForce(), -9 * 100 * 0.01f * 30, 1e-3f);
  r.g.engine.removeBlock({12, 12});  // a lost cell: 8 intact
  r.put(100);
  EXPECT_NEAR(r.g.sea.sideForce(), 8 * 100 * 0.01f * 30, 1e-3f);
  EXPECT_EQ(r.g.sea.sideForceBlocks.size(), 8u);
}

TEST(SidePropeller, KeepsPushingAfterTheLineIsCutUntilAZeroArrives) {
  SideRig r;
  r.put(100);
  // Ten ticks without a new put leave the force standing, because the last power is kept until
  // another value replaces it.
  for (int i = 0; i < 10; ++i) r.g.tick({10, 11});
  EXPECT_GT(r.g.sea.sideForce(), 0.0f);
  r.g.engine.removeBlock({9, 11});  // the shaft puts 0 into its neighbours as it goes
  EXPECT_EQ(r.g.sea.sideForce(), 0.0f);
}

TEST(SidePropeller, EveryCellAnimatesAtARateFromThePower) {
  SideRig r;
  // The expected delays equal 300 / |power| rounded down: 300 / 150 = 2, 300 / 7 = 42, and 0 above
  // 300. For 1e-9 the quotient would not fit an int, so it counts as standing still, like 0.
  struct Case {
    float me;
    int delay;
  } cases[] = {{500, 0},
               {-301, 0},
               {150, 2},
               {-7, 42},
               {0, game::FrameAnimation::kStill},
               {1e-9f, game::FrameAnimation::kStill}};  // no overflow of the frame count
  for (const Case& c : cases) {
    r.put(c.me);
    EXPECT_EQ(r.g.as<SidePropeller>({12, 12})->animation.updataFrameDelayPerUnit, c.delay) << c.me;
  }
}

// ---- a whole drive line -----------------------------------------------------------------

// A steel hull holding a battery and an electric engine bound to the power bar; a line of
// shafts from the engine's output runs through the hull wall to the receive cell of a
// propeller outside, with open water to its right.
struct ShipRig {
  ShipRig(std::string_view engineName, std::string_view batteryName) {
    for (int i = 1; i <= 15; ++i) {
      for (IPoint c : {IPoint{1, i}, IPoint{11, i}}) g.put(c, "steel");
      for (IPoint c : {IPoint{i, 1}, IPoint{i, 15}})
        if (i <= 11) g.put(c, "steel");
    }
    battery = g.place<Battery>({3, 3}, batteryName);
    // `output` is the engine's output cell relative to its origin. Subtracting it from (8, 10)
    // puts the output there for both engines, with origins (3, 9) and (5, 10), so one shaft line
    // serves either.
    const IPoint output = engineName == "electorEngine" ? IPoint{5, 1} : IPoint{3, 0};
    g.place<game::LargeBlock>(IPoint{8, 10} - output, engineName)->setBindId(game::BindId::PowerBar);
    // The shaft at x 11 takes the place of a steel wall cell, and the one at x 12 reaches the
    // propeller outside.
    for (int x = 8; x <= 12; ++x) g.place<game::Shaft>({x, 10}, "shaft")->setDir(0);
    prop = g.place<Propeller>({13, 8}, "propeller");  // receive cell (0, 2) is (13, 10)
    for (int y = 8; y <= 12; ++y) g.sea.outsideTags[{16, y}] = kWaterRing;
    g.startPlay();
    g.powerBar(1);
  }
  const game::IRect ship{2, 2, 18, 16};
  PowerGrid g;
  Battery* battery = nullptr;
  Propeller* prop = nullptr;
};

TEST(DriveLine, ABatteryDrivesAnElectricEngineThroughAShaftLineIntoForwardThrust) {
  ShipRig r("smallElectorEngine", "battery");
  std::vector<float> thrust;
  for (int t = 0; t < 20; ++t) {
    r.g.tickAll(r.ship);
    thrust.push_back(r.g.sea.forwardForce());
  }
  // The first two ticks may still give no thrust while power travels down the line; from the third
  // on it must rise strictly.
  EXPECT_GT(thrust[2], 0.0f);
  for (size_t i = 3; i < thrust.size(); ++i) EXPECT_GT(thrust[i], thrust[i - 1]) << "tick " << i;
  // 5600 at full throttle draws 56 a tick, and the thrust heads for 0.06 x 5600.
  EXPECT_NEAR(r.battery->getStoreElectricValue(), 2800 - 20 * 56, 1e-2f);
  EXPECT_LT(thrust.back(), 0.06f * 5600);
  // 2800 - 1120 leaves 1680, which lasts 30 more ticks at 56 each. The remaining 370 run without
  // power.
  for (int t = 0; t < 400; ++t) r.g.tickAll(r.ship);
  EXPECT_EQ(r.battery->getStoreElectricValue(), 0.0f);
  EXPECT_LT(r.g.sea.forwardForce(), thrust.back());  // flat battery: the propeller winds down
}

TEST(DriveLine, AMachineBatteryDrivesTheSmallEngineButNotTheLargeOne) {
  // The last row proves that the large engine works in this rig, so the missing thrust in the row
  // before comes from the battery.
  struct Case {
    const char* engine;
    const char* battery;
    bool thrust;
  } cases[] = {
      {"smallElectorEngine", "machineBattery", true},
      {"electorEngine", "machineBattery", false},
      {"electorEngine", "battery", true},
  };
  for (const Case& c : cases) {
    ShipRig r(c.engine, c.battery);
    for (int t = 0; t < 10; ++t) r.g.tickAll(r.ship);
    EXPECT_EQ(r.g.sea.forwardForce() > 0.0f, c.thrust) << c.engine << " on " << c.battery;
  }
}

}  // namespace
