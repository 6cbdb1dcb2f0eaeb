/*
 * Checks the steps that bring a saved ship design into the block grid. loadBlocks places the
 * records of a parsed design, and recentre then shifts all blocks so that their mean cell lies on
 * the grid centre and returns that shift. dpartCoor needs the same shift to find the cell
 * belonging to a part's local position, and findExtremes picks the lowest and highest blocks. The
 * default test grid is 200 by 200, so its centre is (100, 100).
 */
#include "game/Pooler/ShipMapLoader.h"

#include <gtest/gtest.h>

#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::IPoint;
using game::ShipMapLoader;
using testing_support::KitGrid;

struct RecentreCase {
  const char* name;
  std::vector<IPoint> cells;
  IPoint move;
  std::vector<IPoint> landed;
};

// The move is the truncated mean minus the centre, and it is subtracted from each cell. In the
// third case the means are 151 and 181.33, so the move is (51, 81) and (150, 180) lands on (99,
// 99).
TEST(ShipMapLoader, RecentringPutsTheMeanCellOnTheGridCentre) {
  const std::vector<RecentreCase> cases = {
      {"two cells: mean x 21 / 2 truncates to 10",
       {{10, 10}, {11, 10}},
       {-90, -90},
       {{100, 100}, {101, 100}}},
      {"already centred", {{100, 100}}, {0, 0}, {{100, 100}}},
      {"drawn high and right",
       {{150, 180}, {152, 180}, {151, 184}},
       {51, 81},
       {{99, 99}, {100, 103}, {101, 99}}},
      {"a third of a cell truncates",
       {{3, 50}, {4, 50}, {4, 51}},
       {-97, -50},
       {{100, 100}, {101, 100}, {101, 101}}},
  };
  for (const RecentreCase& c : cases) {
    SCOPED_TRACE(c.name);
    KitGrid g;
    for (IPoint p : c.cells) g.engine.createBlock(p, g.registry.steel(), false);
    EXPECT_EQ(ShipMapLoader::recentre(g.engine), c.move);
    int count = 0;
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 200; ++y)
        if (game::Block* b = g.engine.getBlock(x, y)) {
          ++count;
          // A block stores its own coordinate, which has to change together with its place in the
          // grid.
          EXPECT_EQ(b->getCoor(), IPoint(x, y));
        }
    // The full count catches blocks left behind at their old cells as well as lost ones.
    EXPECT_EQ(count, static_cast<int>(c.landed.size()));
    for (IPoint p : c.landed) EXPECT_NE(g.engine.getBlock(p), nullptr) << p.toString();
  }
}

TEST(ShipMapLoader, ACellMovedOutsideTheGridIsDroppedWithALogLine) {
  KitGrid g;
  // Mean (99, 100): the shift (-1, 0) would put the cell at x 199 on x 200.
  g.engine.createBlock({0, 100}, g.registry.steel(), false);
  g.engine.createBlock({199, 100}, g.registry.steel(), false);
  testing_support::LogCapture log;
  EXPECT_EQ(ShipMapLoader::recentre(g.engine), IPoint(-1, 0));
  EXPECT_TRUE(log.contains("would land outside the grid"));
  EXPECT_NE(g.engine.getBlock(1, 100), nullptr);
  // The dropped block is also gone from its old cell; it is not left where it was.
  EXPECT_EQ(g.engine.getBlock(199, 100), nullptr);
}

struct PairCase {
  float x, y;
  IPoint move;
  IPoint cell;
};

// The cell is the grid centre plus the position in cells of 0.16, minus the move. For 0.16 and
// -0.32 that is 100 + 1 and 100 - 2; with a move of (-90, -90) it becomes (191, 188). The third
// coordinate has no influence.
TEST(ShipMapLoader, APartPairsWithTheCellUnderItsLocalPosition) {
  for (const PairCase& c : std::vector<PairCase>{
           {0.16f, -0.32f, {0, 0}, {101, 98}},
           {0.16f, -0.32f, {-90, -90}, {191, 188}},
           {0.0f, 0.0f, {3, -2}, {97, 102}},
           {0.08f, 0.24f, {0, 0}, {100, 102}},  // 0.5 cell rounds to the even 0, 1.5 to 2
           {-0.08f, -0.24f, {0, 0}, {100, 98}},
       }) {
    EXPECT_EQ(ShipMapLoader::dpartCoor({c.x, c.y, 5.0f}, {200, 200}, c.move), c.cell) << c.x << "," << c.y;
  }
}

TEST(ShipMapLoader, LoadingPlacesKnownRecordsAtTwentyFiveDegrees) {
  KitGrid g;
  g.engine.createBlock({10, 10}, g.registry.steel(), false)
      ->setTemperature(300);  // heat a load would carry over
  const auto design = game::ShipDesign::parse(
      R"({"sw":0,"sh":0,"w":3,"h":1,"blocks":{"0":{"id":2,"x":10,"y":10},"1":{"id":777,"x":11,"y":10},)"
      R"("2":{"id":2,"x":12,"y":10}},"count":3})",
      {200, 200});
  ASSERT_TRUE(design);
  // The result counts the blocks really placed, not the records: the one with the unknown id is
  // skipped and loading goes on.
  EXPECT_EQ(ShipMapLoader::loadBlocks(g.engine, *design.value), 2);
  EXPECT_EQ(g.engine.getBlock(10, 10)->temperature, 25.0f);
  EXPECT_EQ(g.engine.getBlock(12, 10)->temperature, 25.0f);
  EXPECT_EQ(g.engine.getBlock(11, 10), nullptr);  // no type holds 777
}

// Within a row the smallest x wins, whatever the order of creation: (5, 7) is made first, but (3,
// 7) is the bottom. A grid without blocks gives no result.
TEST(ShipMapLoader, ExtremesAreTheFirstBlocksOfTheLowestAndHighestRows) {
  KitGrid g;
  for (IPoint p : {IPoint{5, 7}, IPoint{3, 7}, IPoint{4, 9}, IPoint{6, 9}, IPoint{2, 8}})
    g.engine.createBlock(p, g.registry.steel(), false);
  const auto e = ShipMapLoader::findExtremes(g.engine);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->bottom, IPoint(3, 7));
  EXPECT_EQ(e->top, IPoint(4, 9));
  KitGrid empty;
  EXPECT_FALSE(ShipMapLoader::findExtremes(empty.engine));
}

}  // namespace
