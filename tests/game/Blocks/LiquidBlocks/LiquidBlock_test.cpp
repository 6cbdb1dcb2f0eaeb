/*
 * Checks the rules of liquid cells: boiling point, boiling, freezing, falling and sideways flow,
 * pressure, and the children a cell holds. Tests close off the sides that are not under study with
 * steel, queue the draws that the sideways rule reads, and then tick one cell or call one rule by
 * itself. Comparing block pointers shows whether a liquid moved as the same object or was replaced
 * by its boiling or solid form.
 */
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/LiquidBlocks/MushyBlock.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/FluidGridKit.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::Dir;
using game::IPoint;
using game::LiquidBlock;
using game::MushyBlock;
using testing_support::SmallGrid;

const IPoint kC{5, 5};

// Test water: boiling point 100, capped at 374.
TEST(LiquidBoilingPoint, FollowsPressureUpToTheCap) {
  struct Case {
    float press, point;
  };
  // Below the cap the point follows 100 + (press - 100) x 0.1245: 300 gives 124.9, 0 gives 87.55
  // and 2200 gives 361.45. The order puts 2200 after a capped value to show that the point comes
  // down again.
  const Case cases[] = {{100, 100}, {300, 124.9f}, {0, 87.55f}, {2300.8f, 374}, {2200, 361.45f}, {9000, 374}};
  SmallGrid g;
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    w->press = c.press;
    w->liquildPressBoilingPointRule();
    EXPECT_NEAR(w->dynamicBoilingPoint, c.point, 1e-3f);
  }
}

TEST(LiquidBoil, AtPressure300BoilsOnlyAbove124_9) {
  // Both temperatures are above the normal 100, so the water that stays liquid at 124.8 shows that
  // pressure counts.
  for (float t : {124.8f, 125.0f}) {
    SCOPED_TRACE(t);
    SmallGrid g;
    g.wall(kC, {Dir::down, Dir::left, Dir::right}, g.registry.steel());
    auto* w = g.put<LiquidBlock>(kC, g.registry.water());
    w->press = 300;
    w->liquildPressBoilingPointRule();
    w->setTemperature(t);
    g.tick(kC);
    EXPECT_EQ(g.at(kC)->getName(), t > 124.9f ? "waterMushy" : "water");
  }
}

TEST(LiquidBoil, TheBoilingFormTakesTheLiquidsStateAndChildren) {
  SmallGrid g;
  g.wall(kC, {Dir::down, Dir::left, Dir::right}, g.registry.steel());
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  w->calorific = 500;
  // 12 differs from the type's usual 20, so it shows that the count comes from this cell and not
  // from the type.
  w->gasChildCount = 12;
  w->press = 150;
  BlockPtr child = g.engine.createBlockWithNotPlace(g.registry.steel(), *w);
  w->addCompressChild(child);
  // Set after the child was added, since taking in a child can change the cell's heat.
  w->setTemperature(200);
  const float heat = w->heatQuantity;
  g.tick(kC);
  auto* m = g.at<MushyBlock>(kC);
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->density, 0.9f);
  EXPECT_FLOAT_EQ(m->calorific, 500.0f);
  EXPECT_FLOAT_EQ(m->heatCapacity, 4200.0f);
  EXPECT_EQ(m->gasChildCount, 12);
  EXPECT_EQ(m->totalGasChildCount, 12);
  EXPECT_FLOAT_EQ(m->heatQuantity, heat);
  // Heat is carried over, not temperature. The temperature is worked out again for the lower
  // density, so a heat of 840000 would give 840000 / 3780, about 222.
  EXPECT_FLOAT_EQ(m->temperature, heat / (0.9f * 4200.0f));
  // The 150 set above plus 100 for the one child.
  EXPECT_FLOAT_EQ(m->press, 250.0f);
  EXPECT_EQ(m->getCompressChildrenCount(), 1);
  EXPECT_FALSE(child->isNeedDelete());
}

TEST(LiquidFreeze, BecomesItsSolidAndDropsItsChildren) {
  SmallGrid g;
  const size_t objects = g.cells.liveCount();
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  // The inner block gives up the test's own reference, leaving the liquid as the owner. The weak
  // pointer then tells whether freezing really freed the child.
  std::weak_ptr<Block> child;
  {
    BlockPtr c = g.engine.createBlockWithNotPlace(g.registry.steel(), *w);
    w->addCompressChild(c);
    child = c;
  }
  w->setTemperature(-5);
  g.tick(kC);
  EXPECT_EQ(g.at(kC)->getName(), "ice");
  EXPECT_TRUE(child.expired());
  EXPECT_EQ(g.cells.liveCount(), objects);
}

TEST(LiquidMove, FallsIntoGasBelow) {
  SmallGrid g;
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  // A trend left over from sideways flow, to show that a fall resets it to 0.
  w->moveTrend = Dir::left;
  g.tick(kC);
  EXPECT_EQ(g.at({5, 4}), w);
  EXPECT_EQ(w->moveTrend, 0);
  g.tick({5, 4});
  EXPECT_EQ(g.at({5, 3}), w);  // one cell per update
  // Upside down it falls towards grid up.
  SmallGrid flipped;
  flipped.sea.inversionValue = -0.5f;
  auto* f = flipped.put<LiquidBlock>(kC, flipped.registry.water());
  flipped.tick(kC);
  EXPECT_EQ(flipped.at({5, 6}), f);
}

TEST(LiquidMove, LighterLiquidRisesPastHeavierOneAndRests) {
  SmallGrid g;
  auto* oil = g.put<LiquidBlock>(kC, g.registry.oil());
  auto* water = g.put<LiquidBlock>({5, 6}, g.registry.water());
  g.wall(kC, {Dir::down, Dir::left, Dir::right}, g.registry.steel());
  g.wall({5, 6}, {Dir::up, Dir::left, Dir::right}, g.registry.steel());
  // The water's own rule does not move it down into the lighter oil.
  g.draws({0.5f, 0.4f});
  g.tick({5, 6});
  EXPECT_EQ(g.at({5, 6}), water);
  // Only the lighter liquid's own update makes the swap, so the two cells have to be ticked
  // separately to see which rule acted.
  g.tick(kC);
  EXPECT_EQ(g.at({5, 6}), oil);
  EXPECT_EQ(g.at(kC), water);
  EXPECT_TRUE(oil->limitMoved);
  g.tick({5, 6});
  EXPECT_FALSE(oil->limitMoved);
}

TEST(LiquidMove, HeldOnThreeSidesNeverMoves) {
  SmallGrid g;
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  g.wall(kC, {Dir::down, Dir::left, Dir::right}, g.registry.steel());
  for (float pitch : {0.0f, 0.5f, -0.5f})
    for (float d : {0.0f, 0.3f, 0.6f, 0.95f, 1.0f}) {
      g.sea.pitchValue = pitch;
      g.draws({d, d});
      g.tick(kC);
      ASSERT_EQ(g.at(kC), w);
    }
}

// Sideways flow with one open side, by attitude and draws.
TEST(LiquidMove, SidewaysByAttitudeAndDraws) {
  struct Case {
    const char* name;
    float pitch;
    std::initializer_list<float> draws;
    bool airLeft;  // else air on the right; the other side is steel
    int expectDx;
  };
  // The first draw decides whether the liquid moves at all. On a level ship the second comes into
  // play, while on a tilted one the pitch sets the direction, so one draw is enough there.
  const Case cases[] = {
      {"level, second draw above 0.5: into the air", 0, {0.1f, 0.7f}, true, -1},
      {"level, second draw above 0.5, air right", 0, {0.1f, 0.7f}, false, 1},
      {"level, second draw low: gas side still taken", 0, {0.1f, 0.3f}, false, 1},
      {"first draw above 0.9: rests", 0, {0.95f}, true, 0},
      {"pitch +0.5: flows right into gas", 0.5f, {0.1f}, false, 1},
      {"pitch +0.5: no flow left into gas", 0.5f, {0.1f}, true, 0},
      {"pitch -0.5: flows left into gas", -0.5f, {0.1f}, true, -1},
      {"pitch -0.5: no flow right into gas", -0.5f, {0.1f}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallGrid g;
    g.sea.pitchValue = c.pitch;
    auto* w = g.put<LiquidBlock>(kC, g.registry.water());
    // Steel below, or the water would fall before the sideways rule could be seen.
    g.put({5, 4}, g.registry.steel());
    g.put(c.airLeft ? IPoint{6, 5} : IPoint{4, 5}, g.registry.steel());
    g.draws(c.draws);
    g.tick(kC);
    EXPECT_EQ(w->coor, (IPoint{5 + c.expectDx, 5}));
    EXPECT_EQ(w->moveTrend, c.expectDx < 0 ? Dir::left : c.expectDx > 0 ? Dir::right : 0);
  }
}

TEST(LiquidMove, BetweenTwoFluidsKeepsItsTrend) {
  SmallGrid g;
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  g.put({5, 4}, g.registry.steel());
  g.put({4, 5}, g.registry.water());
  g.put({6, 5}, g.registry.water());
  g.put({7, 5}, g.registry.water());
  // Holds up the cell that the water reaches first; over air it would fall on the second tick.
  g.put({6, 4}, g.registry.steel());
  g.draws({0.6f});  // trend 0: above 0.5 goes right
  g.tick(kC);
  EXPECT_EQ(w->coor, (IPoint{6, 5}));
  EXPECT_EQ(w->moveTrend, Dir::right);
  // With a trend of 0 this draw would have sent the water left.
  g.draws({0.1f});  // the trend decides now, not the draw
  g.tick({6, 5});
  EXPECT_EQ(w->coor, (IPoint{7, 5}));
}

TEST(LiquidPressure, HalfTheDifferenceInUpDownLeftRightOrder) {
  SmallGrid g;
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  g.put({5, 4}, g.registry.steel());
  w->press = 300;
  // The sides are served one after another from what is left: 300 and 100 become 200 each, 200 and
  // 100 become 150 each, 150 and 100 become 125 each. The sum over the four fluid cells stays 600.
  w->liquildPressRule(g.engine);
  // Up (air at 100) takes half of 200, down is steel, then left and right take half of
  // what is left over each.
  EXPECT_FLOAT_EQ(g.at({5, 6})->press, 200.0f);
  EXPECT_FLOAT_EQ(g.at({5, 4})->press, 100.0f);
  EXPECT_FLOAT_EQ(g.at({4, 5})->press, 150.0f);
  EXPECT_FLOAT_EQ(g.at({6, 5})->press, 125.0f);
  EXPECT_FLOAT_EQ(w->press, 125.0f);
}

TEST(LiquidChildren, FiftyAcceptedTheFiftyFirstAndRetiredOnesRefused) {
  SmallGrid g;
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  BlockPtr retired = g.engine.createBlockWithNotPlace(g.registry.steel(), *w);
  // The cell is still empty here, so the refusal comes from the child being retired and not from
  // the limit of 50.
  retired->clear(true);
  EXPECT_FALSE(w->addCompressChild(retired));
  for (int i = 0; i < 50; ++i)
    ASSERT_TRUE(w->addCompressChild(g.engine.createBlockWithNotPlace(g.registry.steel(), *w)));
  EXPECT_FLOAT_EQ(w->press, 5100.0f);
  EXPECT_FALSE(w->addCompressChild(g.engine.createBlockWithNotPlace(g.registry.steel(), *w)));
  EXPECT_FLOAT_EQ(w->press, 5100.0f);
  EXPECT_EQ(w->getCompressChildrenCount(), 50);
}

// Three children, air above and right, solids elsewhere: up first, then right.
TEST(LiquidChildren, ReleaseOrderUpRightLeftDown) {
  SmallGrid g;
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  g.wall(kC, {Dir::down, Dir::left}, g.registry.steel());
  // The newest child leaves first, so kids[2] goes up and kids[1] right. kids[0] stays because the
  // two remaining sides are solid.
  BlockPtr kids[3];
  for (auto& k : kids) {
    k = g.engine.createBlockWithNotPlace(g.registry.steel(), *w);
    w->addCompressChild(k);
  }
  w->liquildCompressChildRealseRule(g.engine);
  EXPECT_EQ(g.at({5, 6}), kids[2].get());
  EXPECT_EQ(g.at({6, 5}), kids[1].get());
  EXPECT_TRUE(g.cells.find(kids[2]->blockObject)->visible);
  EXPECT_EQ(w->getCompressChildrenCount(), 1);
  EXPECT_FLOAT_EQ(w->press, 400.0f - 200.0f);
  // The released children now block the sides above and right, so the freed cell below is the only
  // way out for the last one.
  g.engine.removeBlock({5, 4});
  w->liquildCompressChildRealseRule(g.engine);
  EXPECT_EQ(g.at({5, 4}), kids[0].get());
  EXPECT_FALSE(w->isHasCompressChildren());
}

TEST(LiquidText, InformationAddsThePointsAndTheMass) {
  SmallGrid g;
  // The language tables are static and shared by the whole test process, so they are saved here
  // and put back at the end. The check in between is an EXPECT, which lets the restore run even
  // when it fails.
  const auto savedTables = game::ILang::jsonDataArr;
  const bool savedLoaded = game::ILang::isLoaded;
  game::ILang::isLoaded = true;
  game::ILang::jsonDataArr.clear();
  auto* w = g.put<LiquidBlock>(kC, g.registry.water());
  EXPECT_EQ(w->getBasicInformation(),
            "water,transmissivity:0.6,Specific heat capacity:4200,boiling point:100,freezing point:0,Mass:1");
  game::ILang::jsonDataArr = savedTables;
  game::ILang::isLoaded = savedLoaded;
}

}  // namespace
