/*
 * Checks the rules of gas cells on a small grid, mostly one rule per test. A test puts a block at
 * kC, closes chosen sides with steel, queues the random draws the rules will take, then ticks that
 * one cell or calls a rule directly. Block pointers are compared with the grid afterwards, which
 * tells a move or swap from a replacement even between cells of the same type. Because tick works
 * on a coordinate, a block that has moved must be ticked at its new place.
 */
#include "game/Blocks/GasBlocks/GasBlock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/GasBlocks/Air.h"
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"
#include "tests/support/FluidGridKit.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::Dir;
using game::GasBlock;
using game::IPoint;
using game::LiquidBlock;
using testing_support::SmallGrid;

const IPoint kC{5, 5};

TEST(AirType, ConstantsAndConductivityFromPressure) {
  SmallGrid g;
  const Block& air = g.registry.air();
  EXPECT_EQ(air.getName(), "air");
  EXPECT_FALSE(air.isFluid());
  EXPECT_EQ(air.getPState(), game::PState::gas);
  EXPECT_FLOAT_EQ(air.density, 0.0129f);
  EXPECT_FLOAT_EQ(air.getCanStoreAir(), 1000.0f);
  EXPECT_FLOAT_EQ(air.penetrationRate, 0.98f);
  EXPECT_EQ(air.getPrice(), 0);
  struct Case {
    float press, transmissivity;
  };
  // Conductivity does not grow in proportion to pressure: 50 gives 10.5, but 200 gives 22 and not
  // four times as much, and 0 still leaves 0.001.
  for (const Case c : {Case{0, 0.001f}, Case{50, 10.5f}, Case{200, 22.0f}}) {
    SCOPED_TRACE(c.press);
    SmallGrid level;
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 12; ++y) level.at({x, y})->press = c.press;  // nothing to spread
    level.tick(kC);
    EXPECT_FLOAT_EQ(level.at({5, 6})->transmissivity, c.transmissivity);  // it rose one cell
  }
}

TEST(BorderType, RunsNoRulesAndWeighsNothing) {
  SmallGrid g;
  // The border is made hot and over-pressured so that any exchange would show in the cell above
  // it.
  Block* b = g.put(kC, g.registry.border());
  b->setTemperature(500);
  b->press = 300;
  b->threadUpdate(g.engine);
  g.tick(kC);
  EXPECT_FLOAT_EQ(g.at({5, 6})->temperature, 25.0f);  // started no exchange
  EXPECT_FLOAT_EQ(g.at({5, 6})->press, 100.0f);
  EXPECT_EQ(b->getMass(), 0.0f);
  EXPECT_TRUE(b->isCollider());
  EXPECT_EQ(b->getPState(), game::PState::special);
  EXPECT_EQ(b->getPrice(), 0);
}

TEST(GasPressure, MovesNineTenthsOfTheDifference) {
  SmallGrid g;
  auto* gas = g.put<GasBlock>(kC, g.registry.steam());
  g.wall(kC, {Dir::up, Dir::down, Dir::left}, g.registry.steel());
  Block* right = g.put({6, 5}, g.registry.steam());
  // The difference is 200 - 100 = 100 and 90 of it crosses: 200 - 90 = 110 here and 100 + 90 = 190
  // there. The step overshoots the balance of 150.
  gas->press = 200;
  gas->pressCalculateMethod(Dir::right);
  EXPECT_FLOAT_EQ(gas->press, 110.0f);
  EXPECT_FLOAT_EQ(right->press, 190.0f);
  // Solids take no fluid pressure.
  gas->gasPressRule(g.engine);
  EXPECT_FLOAT_EQ(g.at({5, 6})->press, 100.0f);
}

// A gas cell with solids above, below and left and air right, ship level: it moves right
// unless the first draw is above 0.9.
TEST(GasMove, LevelShipDriftsIntoTheOpenSideNineTimesInTen) {
  int moved = 0;
  for (int i = 0; i < 10; ++i) {
    SmallGrid g;
    auto* gas = g.put<GasBlock>(kC, g.registry.steam());
    g.wall(kC, {Dir::up, Dir::down, Dir::left}, g.registry.steel());
    // The draws run 0.05, 0.15 and so on up to 0.95. Only the last is above 0.9, hence nine moves;
    // a new grid for each draw keeps the starting position the same.
    g.draws({0.05f + 0.1f * i});
    g.tick(kC);
    if (g.at({6, 5}) == gas) {
      ++moved;
      EXPECT_EQ(gas->moveTrend, Dir::right);
    } else {
      EXPECT_EQ(gas->moveTrend, 0);
    }
  }
  EXPECT_EQ(moved, 9);
}

TEST(GasMove, TiltedShipBesideAPumpHoldsStill) {
  for (float pitch : {0.3f, -0.3f}) {
    SCOPED_TRACE(pitch);
    SmallGrid g;
    g.sea.pitchValue = pitch;
    auto* gas = g.put<GasBlock>(kC, g.registry.steam());
    g.wall(kC, {Dir::up, Dir::down}, g.registry.steel());
    // The right side is open air and a draw of 0.1 would let a gas drift on a level ship, yet with
    // the pump on the left neither tilt moves it.
    g.put({4, 5}, g.registry.pump());
    for (int i = 0; i < 20; ++i) {
      g.draws({0.1f});
      g.tick(kC);
      ASSERT_EQ(g.at(kC), gas);
      EXPECT_EQ(gas->moveTrend, -1);
    }
  }
}

TEST(GasMove, TiltedShipDriftsIntoAirOnTheHighSide) {
  // Positive pitch makes left the high side, so gas goes left at 0.3, against the direction in
  // which a liquid flows at positive pitch.
  struct Case {
    float pitch;
    IPoint to;
  };
  // Air on both sides would be the level rule; a solid on one side makes the tilt decide.
  for (const Case c : {Case{0.3f, {4, 5}}, Case{-0.3f, {6, 5}}}) {
    SCOPED_TRACE(c.pitch);
    SmallGrid g;
    g.sea.pitchValue = c.pitch;
    auto* gas = g.put<GasBlock>(kC, g.registry.steam());
    g.wall(kC, {Dir::up, Dir::down}, g.registry.steel());
    g.put(c.to == IPoint{4, 5} ? IPoint{6, 5} : IPoint{4, 5}, g.registry.steel());
    g.draws({0.1f});
    g.tick(kC);
    EXPECT_EQ(g.at(c.to), gas);
  }
}

TEST(GasMove, RisesIntoAirAndRestsOneStep) {
  SmallGrid g;
  auto* gas = g.put<GasBlock>(kC, g.registry.steam());
  g.tick(kC);
  EXPECT_EQ(g.at({5, 6}), gas);
  // The rise sets limitMoved, and the next update is spent clearing it although there is still air
  // above, so this gas does not climb on two updates in a row.
  EXPECT_TRUE(gas->limitMoved);
  g.tick({5, 6});
  EXPECT_EQ(g.at({5, 6}), gas);
  EXPECT_FALSE(gas->limitMoved);
  // Upside down, up is grid down.
  SmallGrid flipped;
  flipped.sea.inversionValue = -1;
  auto* g2 = flipped.put<GasBlock>(kC, flipped.registry.steam());
  flipped.tick(kC);
  EXPECT_EQ(flipped.at({5, 4}), g2);
}

TEST(GasMove, SinksBelowALighterFluidOrAGasWithFewerChildren) {
  SmallGrid g;
  auto* gas = g.put<GasBlock>(kC, g.registry.steam());
  // Steel closes the way up. Both gases are steam, so their type cannot decide; the one child
  // carried by the upper gas makes it trade places with the childless one below.
  g.put({5, 6}, g.registry.steel());
  auto* below = g.put<GasBlock>({5, 4}, g.registry.steam());
  gas->addCompressChild(g.engine.createBlockWithNotPlace(g.registry.steel(), *gas));
  g.tick(kC);
  EXPECT_EQ(g.at({5, 4}), gas);
  EXPECT_EQ(g.at(kC), below);
}

TEST(GasMove, AirBetweenAirNeverDriftsSideways) {
  SmallGrid g;
  g.wall(kC, {Dir::up, Dir::down}, g.registry.steel());
  // A swap with neighbouring air would leave the grid looking the same, so the object's identity
  // is what shows that nothing moved.
  Block* air = g.at(kC);
  for (int i = 0; i < 10; ++i) {
    g.draws({0.01f, 0.99f});
    g.tick(kC);
    ASSERT_EQ(g.at(kC), air);
  }
}

// Steam at 90 degrees (below its condensation point of 100) with a cold wall on its left.
struct Condense : ::testing::Test {
  SmallGrid g;
  GasBlock* steam = nullptr;
  void SetUp() override {
    steam = g.put<GasBlock>(kC, g.registry.steam());
    g.wall(kC, {Dir::up, Dir::down, Dir::right}, g.registry.steel());
    // 95 is warmer than the steam's 90, which leaves the left wall at 10 as the only cooler
    // neighbour.
    for (int d : {Dir::up, Dir::down, Dir::right}) g.at(kC.getDirPoint(d))->setTemperature(95);
    g.put({4, 5}, g.registry.steel())->setTemperature(10);
    steam->setTemperature(90);
    steam->calorific = 77;
  }
};

TEST_F(Condense, ChildNumberOneBecomesTheLiquidWithItsCalorificValue) {
  // Number 1 turns back into water, while 0, 7 and 10 are expected to vanish in the tests below.
  // That way the many gases boiled out of one cell do not condense into as many cells of liquid.
  steam->setAtChildrensIndex(1);
  steam->press = 180;
  g.tick(kC);
  auto* water = g.at<LiquidBlock>(kC);
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->getName(), "water");
  EXPECT_FLOAT_EQ(water->calorific, 77.0f);
  EXPECT_FLOAT_EQ(water->press, 180.0f);
  EXPECT_EQ(water->gasChildCount, 20);  // its type's count
}

TEST_F(Condense, OtherChildNumbersVanishIntoAir) {
  steam->setAtChildrensIndex(7);
  g.tick(kC);
  EXPECT_TRUE(g.at(kC)->isAir());
}

TEST_F(Condense, WithChildrenTheTopChildTakesThePlaceAndTheRest) {
  steam->setAtChildrensIndex(7);
  BlockPtr a = g.engine.createBlockWithNotPlace(g.registry.steam(), *steam);
  BlockPtr b = g.engine.createBlockWithNotPlace(g.registry.steam(), *steam);
  steam->addCompressChild(a);
  steam->addCompressChild(b);
  steam->setTemperature(90);  // the children took its heat
  g.tick(kC);
  // The newest child goes first: b, added last, replaces the parent and takes a along, hence the
  // count of 1.
  auto* top = g.at<GasBlock>(kC);
  EXPECT_EQ(top, b.get());
  EXPECT_EQ(top->getCompressChildrenCount(), 1);
}

// A gas that did not come from a boiling cell draws its number: int(draw x N), N = 20.
TEST_F(Condense, UnnumberedGasDrawsItsChildNumber) {
  // 0.05 gives 1 and 0.0999 gives int(1.998) = 1, both water; 0.5 gives 10 and 0.04 gives int(0.8)
  // = 0, both air.
  struct Case {
    float draw;
    bool liquid;
  };
  for (const Case c : {Case{0.05f, true}, Case{0.0999f, true}, Case{0.5f, false}, Case{0.04f, false}}) {
    SCOPED_TRACE(c.draw);
    // The case before has used up the steam, so a new one without a number is put in the same
    // grid.
    SetUp();
    g.draws({c.draw});
    g.tick(kC);
    EXPECT_EQ(g.at(kC)->getName(), c.liquid ? "water" : "air");
  }
}

TEST_F(Condense, OnlyCoolerNeighbourBelowDoesNotCount) {
  g.at({4, 5})->setTemperature(95);
  g.at({5, 4})->setTemperature(10);
  steam->setAtChildrensIndex(1);
  g.tick(kC);
  EXPECT_EQ(g.at(kC), steam);
}

TEST_F(Condense, NoLiquidLinkOrALinkThatIsNoLiquidNeverCondenses) {
  steam->setAtChildrensIndex(1);
  steam->liquidLink.set(nullptr);
  g.tick(kC);
  EXPECT_EQ(g.at(kC), steam);
  steam->liquidLink.set(&g.registry.air());  // a saved link of 0
  g.tick(kC);
  EXPECT_EQ(g.at(kC), steam);
}

TEST(GasChildren, FiftyAcceptedTheFiftyFirstRefused) {
  SmallGrid g;
  auto* gas = g.put<GasBlock>(kC, g.registry.steam());
  // Each child adds 100 to the pressure: 100 + 50 x 100 = 5100. A refused child must leave that
  // sum unchanged.
  for (int i = 0; i < 50; ++i)
    ASSERT_TRUE(gas->addCompressChild(g.engine.createBlockWithNotPlace(g.registry.steel(), *gas)));
  EXPECT_FLOAT_EQ(gas->press, 5100.0f);
  BlockPtr extra = g.engine.createBlockWithNotPlace(g.registry.steel(), *gas);
  EXPECT_FALSE(gas->addCompressChild(extra));
  EXPECT_FLOAT_EQ(gas->press, 5100.0f);
  // A retired child is still taken by a gas.
  auto* other = g.put<GasBlock>({2, 2}, g.registry.steam());
  extra->clear(false);
  EXPECT_TRUE(other->addCompressChild(extra));
}

// Release towards down, right, left, up; each into air only.
TEST(GasChildren, ReleaseOrder) {
  SmallGrid g;
  auto* gas = g.put<GasBlock>(kC, g.registry.steam());
  BlockPtr kids[5];
  // The order of adding is kept because release takes the newest first. Five children bring the
  // pressure to 600, and one release brings it to 500.
  for (auto& k : kids) {
    k = g.engine.createBlockWithNotPlace(g.registry.steel(), *gas);
    gas->addCompressChild(k);
  }
  g.put({5, 6}, g.registry.steel());  // nothing rises: the move rule keeps it in place
  g.put({5, 4}, g.registry.steel());
  g.put({4, 5}, g.registry.steel());
  gas->gasCompressChildRealseRule(g.engine);
  EXPECT_EQ(g.at({6, 5}), kids[4].get());  // only the right side is air
  EXPECT_EQ(gas->getCompressChildrenCount(), 4);
  EXPECT_FLOAT_EQ(gas->press, 100 + 400.0f);
  // With all four sides turned to air, one call lets out the four remaining children, one per
  // side. The array still owns the block taken from {6, 5}.
  g.engine.removeBlock({5, 4});
  g.engine.removeBlock({4, 5});
  g.engine.removeBlock({5, 6});
  g.engine.removeBlock({6, 5});
  gas->gasCompressChildRealseRule(g.engine);
  EXPECT_EQ(g.at({5, 4}), kids[3].get());
  EXPECT_EQ(g.at({6, 5}), kids[2].get());
  EXPECT_EQ(g.at({4, 5}), kids[1].get());
  EXPECT_EQ(g.at({5, 6}), kids[0].get());
  EXPECT_EQ(gas->getCompressChildrenCount(), 0);
}

TEST(GasChildren, ChildrenLeftWhenTheCellGoesAreFreedWithTheirObjects) {
  const long before = Block::liveCount();
  {
    SmallGrid g;
    // Replacing the cell must free the steam's object and those of its three children, so only the
    // steel's object takes the place of the old air's.
    const size_t objects = g.cells.liveCount();
    auto* gas = g.put<GasBlock>(kC, g.registry.steam());
    for (int i = 0; i < 3; ++i)
      gas->addCompressChild(g.engine.createBlockWithNotPlace(g.registry.steel(), *gas));
    g.engine.createBlock(kC, g.registry.steel(), false);  // replaced without a hand-over
    EXPECT_EQ(g.cells.liveCount(), objects);
  }
  EXPECT_EQ(Block::liveCount(), before);
}

TEST(GasFuel, LastListedFirstAndNullWhenAllLeft) {
  SmallGrid g;
  // The list is static and outlives any one grid, so the test first makes sure that it starts out
  // empty.
  g.registry.steam().onRegister();
  EXPECT_EQ(GasBlock::getGasFuel(), nullptr);
  auto* a = g.put<GasBlock>({2, 2}, g.registry.oilGas());
  auto* b = g.put<GasBlock>({3, 2}, g.registry.oilGas());
  GasBlock::addGasFuel(a);
  GasBlock::addGasFuel(b);
  EXPECT_EQ(GasBlock::getGasFuel(), b);
  EXPECT_EQ(GasBlock::getGasFuel(), b);  // asking does not take it
  GasBlock::removeGasFuel(b);
  EXPECT_EQ(GasBlock::getGasFuel(), a);
  // The list hands out plain pointers, so a freed block that stayed listed would come back as a
  // dangling one.
  g.engine.removeBlock({2, 2});  // freed at once outside a pass: it leaves the list
  EXPECT_EQ(GasBlock::getGasFuel(), nullptr);
}

TEST(GasSave, KeysAndLinksRoundTrip) {
  SmallGrid g;
  auto* steam = g.put<GasBlock>(kC, g.registry.steam());
  steam->setAtChildrensIndex(4);
  Block::JsonWriter w = Block::JsonWriter::object();
  steam->onWorldModeSave(w);
  EXPECT_EQ(w["at"], 4);
  EXPECT_EQ(w["liquidBlock"], 5);
  auto* loaded = g.put<GasBlock>({2, 2}, g.registry.steam());
  loaded->onWorldModeLoad(w, {2, 2});
  EXPECT_EQ(loaded->atChildrensIndex, 4);
  EXPECT_FALSE(loaded->isInitChildrensIndex);
  EXPECT_EQ(loaded->liquidBlockStatic(), &g.registry.water());
  EXPECT_FLOAT_EQ(loaded->boilingPoint, 100.0f);
  // "none" is -1 and reads back as none, not as air; 0 is air.
  steam->liquidLink.set(nullptr);
  Block::JsonWriter none = Block::JsonWriter::object();
  steam->onWorldModeSave(none);
  EXPECT_EQ(none["liquidBlock"], -1);
  loaded->onWorldModeLoad(none, {2, 2});
  EXPECT_EQ(loaded->liquidBlockStatic(), nullptr);
  none["liquidBlock"] = 0;
  loaded->onWorldModeLoad(none, {2, 2});
  EXPECT_EQ(loaded->liquidBlockStatic(), &g.registry.air());
}

}  // namespace
