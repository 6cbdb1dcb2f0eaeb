/*
 * Checks how a block grid is split into hull, inside and surrounding sea, and what is derived from
 * that. Each test draws blocks from a picture, then initOutsideArea floods from outside and writes
 * one tag per cell into an AreaGrid. The later steps read those tags: programShipArea finds the
 * hull's rectangles, fillShipArea puts air, water and border blocks into the grid, and
 * initCargoArea looks for enclosed cargo cells. The tags are a snapshot, so blocks changed after
 * the flood do not alter them.
 */
#include "game/Pooler/ShipArea.h"

#include <gtest/gtest.h>

#include "tests/game/Pooler/PoolerTestKit.h"

namespace {

using game::AreaGrid;
using game::IPoint;
using game::IRect;
using game::ShipArea;
using testing_support::KitGrid;

// The tags of a w x h window at (x0, y0) as digits, top row first.
std::vector<std::string> tagPicture(const AreaGrid& a, int x0, int y0, int w, int h) {
  // Row 0 of the text is the highest y, matching the way pictures are drawn into the grid. Each
  // tag becomes one character, which works for tags 0 to 9 only.
  std::vector<std::string> rows;
  for (int r = 0; r < h; ++r) {
    std::string line;
    for (int i = 0; i < w; ++i) line += static_cast<char>('0' + a.at(x0 + i, y0 + h - 1 - r));
    rows.push_back(line);
  }
  return rows;
}

// Both tags count as hull: the outermost blocks and whatever the flood could not reach behind
// them.
bool isHull(int tag) { return tag == game::Inside || tag == game::HullSkin; }

// Only the outermost layer of steel is skin; the steel behind it is tagged Inside just like the
// air. The rings grow over cell edges, not corners: (4, 10) touches the skin at (5, 9) only
// diagonally, so it belongs to the border ring and not to the water ring.
TEST(ShipArea, AClosedRingGetsSkinInsideAndBothRings) {
  KitGrid g({20, 20});
  pooler_test::draw(g, 5, 5, {"######", "######", "##aa##", "######", "######"});
  AreaGrid a;
  ShipArea::initOutsideArea(g.engine, a);
  // 0 Inside, 1 FarOutside, 3 WaterRing, 4 BorderRing, 5 HullSkin.
  EXPECT_EQ(tagPicture(a, 3, 3, 10, 9),
            (std::vector<std::string>{"1144444411", "1433333341", "4355555534", "4350000534", "4350000534",
                                      "4350000534", "4355555534", "1433333341", "1144444411"}));
}

// The opening is at x 11, and the sea runs in through it to x 6, where it also takes the builder
// air. The cavity is one cell high, so each of its cells touches hull and gets the water ring tag.
// The steel at x 5 is the end wall.
TEST(ShipArea, ACavityOpenToTheSeaIsFloodedAndRinged) {
  KitGrid g({20, 20});
  pooler_test::draw(g, 5, 5, {"######", "#a....", "######"});
  AreaGrid a;
  ShipArea::initOutsideArea(g.engine, a);
  for (int x = 6; x <= 10; ++x) EXPECT_EQ(a.at(x, 6), game::WaterRing) << x;
  EXPECT_EQ(a.at(5, 6), game::HullSkin);
}

TEST(ShipArea, BuilderAirOutsideTheHullIsSeaAndAnyOtherBlockIsHull) {
  KitGrid g({20, 20});
  pooler_test::draw(g, 5, 5, {"###.a..w"});
  AreaGrid a;
  ShipArea::initOutsideArea(g.engine, a);
  EXPECT_FALSE(isHull(a.at(9, 5)));        // the air cell
  EXPECT_EQ(a.at(12, 5), game::HullSkin);  // a lone water cell stops the flood
}

struct ChannelCase {
  const char* name;
  bool mouthTowardsLargerX;
  // How many of the 60 channel cells the flood is expected to tag as something other than hull.
  int reached;
};

// A channel 60 cells long, one high, through a steel block from x 10 to 71 on row 5.
TEST(ShipArea, TheFloodEntersAChannelFromLargerXOneCellPerPass) {
  // Direction matters because the number of passes is capped. From the mouth at x 71 the flood
  // gains one cell per pass and runs into the cap after 51 cells, leaving x 12 to 20 as hull. From
  // the mouth at x 10 it covers all 60 cells before the cap. Changing the scan order or the cap
  // changes which cells count as hull.
  for (const ChannelCase c :
       {ChannelCase{"mouth towards larger x", true, 51}, ChannelCase{"mouth towards smaller x", false, 60}}) {
    SCOPED_TRACE(c.name);
    KitGrid g({90, 12});
    for (int x = 10; x <= 71; ++x)
      for (int y = 4; y <= 6; ++y) g.engine.createBlock({x, y}, g.registry.steel(), false);
    const int first = c.mouthTowardsLargerX ? 12 : 10;  // channel cells first .. first + 59
    for (int x = first; x < first + 60; ++x) g.engine.removeBlock({x, 5});
    AreaGrid a;
    const int passes = ShipArea::initOutsideArea(g.engine, a);
    int reached = 0;
    for (int x = first; x < first + 60; ++x) reached += !isHull(a.at(x, 5));
    EXPECT_EQ(reached, c.reached);
    if (c.mouthTowardsLargerX) {
      EXPECT_EQ(passes, ShipArea::kMaxPasses);
      for (int x = first; x < first + 9; ++x) EXPECT_TRUE(isHull(a.at(x, 5))) << x;  // the inner 9
    } else {
      EXPECT_LT(passes, ShipArea::kMaxPasses);
    }
  }
}

// The first rectangle has inclusive corners: 10 to 19 and 12 to 17. The second adds 4 on each
// side, so its width is 10 + 8 = 18 and its height 6 + 8 = 14.
TEST(ShipArea, TheSimulationRectangleIsTheHullBoxGrownByFour) {
  KitGrid g({40, 40});
  for (int x = 10; x < 20; ++x)
    for (int y = 12; y < 18; ++y) g.engine.createBlock({x, y}, g.registry.steel(), false);
  AreaGrid a;
  ShipArea::initOutsideArea(g.engine, a);
  const auto r = ShipArea::programShipArea(a);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->shipRect1.min_p, IPoint(10, 12));
  EXPECT_EQ(r->shipRect1.max_p, IPoint(19, 17));
  EXPECT_EQ(r->shipRect2.min_p, IPoint(6, 8));
  EXPECT_EQ(r->shipRect2.with, 18);
  EXPECT_EQ(r->shipRect2.height, 14);
}

// The lower x would be 1 - 4 = -3 and is held at 0; the upper y is held at the grid size, 20. Here
// max_p is one past the last cell: 2 + 4 + 1 = 7 in x, unlike the inclusive corner of the first
// rectangle.
TEST(ShipArea, TheSimulationRectangleStaysInsideTheGrid) {
  KitGrid g({20, 20});
  pooler_test::draw(g, 1, 16, {"##", "##", "##"});  // cells (1..2, 16..18): the rings reach the edge
  AreaGrid a;
  ShipArea::initOutsideArea(g.engine, a);
  const auto r = ShipArea::programShipArea(a);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->shipRect2.min_p, IPoint(0, 12));
  EXPECT_EQ(r->shipRect2.max_p, IPoint(7, 20));
}

// Builder air alone is flooded like open sea, so no hull cell remains and the result is empty.
// Callers have to test it before use.
TEST(ShipArea, AGridWithoutHullHasNoRectangle) {
  KitGrid g({20, 20});
  pooler_test::draw(g, 5, 5, {"aaa"});
  AreaGrid a;
  ShipArea::initOutsideArea(g.engine, a);
  EXPECT_FALSE(ShipArea::programShipArea(a));
}

TEST(ShipArea, FillPutsAirOrWaterInTheRingBySideOfTheCentreRowAndHidesWhatLiesOutside) {
  KitGrid g({30, 30});
  // A steel column across the centre row 15, an empty pocket inside it, a stray air block far out.
  pooler_test::draw(g, 10, 13, {"###", "#.#", "###", "###"});  // rows 13..16
  g.engine.createBlock({25, 25}, g.registry.air(), false);     // builder air out at sea
  const IPoint stray{25, 25};
  AreaGrid a;
  ShipArea::initOutsideArea(g.engine, a);
  // Placed after tagging, so (9, 14) still carries its ring tag and the fill overwrites the steel.
  // Placed before, it would have become part of the hull.
  g.engine.createBlock({9, 14}, g.registry.steel(), false);  // a ring cell already holding a block
  ShipArea::fillShipArea(g.engine, a);
  EXPECT_TRUE(g.engine.getBlock(11, 15)->isAir());   // the empty pocket inside
  EXPECT_TRUE(g.engine.getBlock(9, 16)->isAir());    // ring rows above 15
  EXPECT_TRUE(g.engine.getBlock(9, 15)->isWater());  // row 15 and below
  EXPECT_TRUE(g.engine.getBlock(9, 14)->isWater());  // replaced, whatever was there
  EXPECT_TRUE(g.engine.getBlock(11, 12)->isWater());
  const game::Block* border = g.engine.getBlock(8, 14);
  ASSERT_TRUE(border && border->isBorder());
  // Border blocks exist in the grid, but their cell objects are moved to the off-grid position so
  // they do not show. The stray air block is kept and hidden in the same way.
  EXPECT_EQ(g.cells.find(border->getBlockObject())->position, game::BlocksEngine::unVisVertor);
  EXPECT_EQ(g.cells.find(g.engine.getBlock(stray)->getBlockObject())->position,
            game::BlocksEngine::unVisVertor);
  EXPECT_EQ(g.engine.getBlock(0, 0), nullptr);  // far sea stays empty
}

struct CargoCase {
  const char* name;
  std::vector<std::string> picture;
  std::vector<IPoint> cells;
};

// In the second picture the wall is missing at (10, 8). Steel still closes the room there, but
// only cargo holds count as wall, so the whole room is lost and not just the row with the gap.
TEST(ShipArea, CargoCellsAreTheCellsWalledInByCargoHolds) {
  const std::vector<CargoCase> cases = {
      {"closed square",
       {"#######", "#ccccc#", "#caaac#", "#caaac#", "#ccccc#", "#######"},
       {{7, 7}, {7, 8}, {8, 7}, {8, 8}, {9, 7}, {9, 8}}},
      {"gap in the wall", {"#######", "#ccccc#", "#caaaa#", "#caaac#", "#ccccc#", "#######"}, {}},
  };
  for (const CargoCase& c : cases) {
    SCOPED_TRACE(c.name);
    KitGrid g({30, 30});
    pooler_test::addCargoHold(g);
    pooler_test::draw(g, 5, 5, c.picture);
    AreaGrid tags, cargo;
    ShipArea::initOutsideArea(g.engine, tags);
    const auto r = ShipArea::programShipArea(tags);
    ASSERT_TRUE(r);
    ShipArea::fillShipArea(g.engine, tags);
    std::vector<IPoint> coors;
    ShipArea::initCargoArea(g.engine, tags, r->shipRect2, cargo, coors);
    // The order is part of the check: x rises first, then y within each column.
    EXPECT_EQ(coors, c.cells);
    int marked = 0;
    // Each cargo cell is marked with 1 and the rest with 0, so the sum is the number of marked
    // cells and must agree with the list.
    for (int v : cargo.cells) marked += v;
    EXPECT_EQ(marked, static_cast<int>(c.cells.size()));
  }
}

}  // namespace
