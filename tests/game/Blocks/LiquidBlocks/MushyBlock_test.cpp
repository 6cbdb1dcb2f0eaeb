/*
 * Boils water in a walled cell of a small grid and checks what each later update of that cell
 * does: emit one numbered portion of steam, compress it, give the place away or turn back into
 * liquid. The fixture makes the boiling cell with one update; a test then sets temperature, counts
 * and the block above by hand and updates again. The portion count links the tests: it runs down
 * from 20, passes into the liquid on cooling, and is saved and held to a range on load.
 */
#include "game/Blocks/LiquidBlocks/MushyBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/Blocks/BlockSaveRecord.h"
#include "game/Blocks/GasBlocks/GasBlock.h"
#include "tests/support/FluidGridKit.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::Dir;
using game::GasBlock;
using game::IPoint;
using game::LiquidBlock;
using game::MushyBlock;
using testing_support::SmallGrid;

const IPoint kC{5, 5};

// Test water boiled in a cell held by steel below and on both sides.
struct Boiling : ::testing::Test {
  SmallGrid g;
  // The calorific value must be set before the update, since the boiling cell takes it over from
  // the liquid. That first update spends no portion: the count still stands at 20 afterwards.
  MushyBlock* boil(float calorific = 0) {
    g.wall(kC, {Dir::down, Dir::left, Dir::right}, g.registry.steel());
    auto* w = g.put<LiquidBlock>(kC, g.registry.water());
    w->calorific = calorific;
    w->setTemperature(150);
    g.tick(kC);
    return g.at<MushyBlock>(kC);
  }
  // Goes before a tick that should emit: the same update turns a cell that has cooled, for example
  // to 50 degrees, back into liquid.
  void keepHot() { g.at(kC)->setTemperature(5000); }
};

TEST_F(Boiling, PutsOneNumberedChildIntoTheAirAboveEachUpdate) {
  MushyBlock* m = boil(2000);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->totalGasChildCount, 20);
  // A child carries the count as it stood before its own emission, so the first has index 20 and
  // the last 1.
  for (int k = 20; k >= 1; --k) {
    SCOPED_TRACE(k);
    keepHot();
    g.tick(kC);
    auto* steam = g.at<GasBlock>({5, 6});
    ASSERT_NE(steam, nullptr);
    EXPECT_EQ(steam->atChildrensIndex, k);
    EXPECT_TRUE(steam->isInitChildrensIndex);
    EXPECT_FLOAT_EQ(steam->density, 0.9f / 20);
    EXPECT_FLOAT_EQ(steam->temperature, 5000.0f);
    EXPECT_FLOAT_EQ(steam->press, m->press);
    // Each portion takes a twentieth of what is still left, not of the initial amount: 2000 gives
    // 100, then 1900 gives 95, then 1805 gives 90.25. The density is not scaled down like this; it
    // is 0.9 / 20 for every child.
    const float left = 2000.0f * std::pow(19.0f / 20.0f, static_cast<float>(20 - k));
    EXPECT_NEAR(steam->calorific, left / 20, 1e-2f);
    g.engine.removeBlock({5, 6});  // it rose away
  }
  // Spent, with no compressed children: the cell becomes air.
  keepHot();
  g.tick(kC);
  EXPECT_TRUE(g.at(kC)->isAir());
}

TEST_F(Boiling, LastChildWithNoRoomAboveTakesTheCellsPlace) {
  MushyBlock* m = boil();
  g.put({5, 6}, g.registry.steel());
  m->gasChildCount = 1;
  keepHot();
  g.tick(kC);
  auto* last = g.at<GasBlock>(kC);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->atChildrensIndex, 1);
}

TEST_F(Boiling, EnclosedCompressesNineteenThenTheLastTakesThemAlong) {
  MushyBlock* m = boil();
  g.put({5, 6}, g.registry.steel());
  for (int i = 0; i < 19; ++i) {
    keepHot();
    g.tick(kC);
    ASSERT_EQ(g.at(kC), m);
  }
  EXPECT_EQ(m->getCompressChildrenCount(), 19);
  EXPECT_EQ(m->gasChildCount, 1);
  // Each compressed portion adds 100 to the starting pressure of 100, so 19 of them give 2000. The
  // gas that replaces the cell takes over this pressure along with the children.
  EXPECT_NEAR(m->press, 100.0f + 1900.0f, 1e-2f);
  keepHot();
  g.tick(kC);
  auto* last = g.at<GasBlock>(kC);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->atChildrensIndex, 1);
  EXPECT_EQ(last->getCompressChildrenCount(), 19);
  EXPECT_NEAR(last->press, 2000.0f, 1e-2f);
}

TEST_F(Boiling, UnderALiquidEmitsNothing) {
  MushyBlock* m = boil();
  g.put({5, 6}, g.registry.oil());  // lighter: the boiling cell does not rise past it
  // Steel above and beside the oil keeps it in place, so that every update finds a liquid
  // overhead. Unlike under steel, the portions are then not compressed either: the count stays 20
  // with no children.
  g.put({5, 7}, g.registry.steel());
  g.wall({5, 6}, {Dir::left, Dir::right}, g.registry.steel());
  for (int i = 0; i < 5; ++i) {
    keepHot();
    g.tick(kC);
  }
  EXPECT_EQ(g.at(kC), m);
  EXPECT_EQ(m->gasChildCount, 20);
  EXPECT_EQ(m->getCompressChildrenCount(), 0);
}

TEST_F(Boiling, CoolingAfterFiveOfTwentyGivesTheLiquidBack) {
  MushyBlock* m = boil(2000);
  for (int i = 0; i < 5; ++i) {
    keepHot();
    g.tick(kC);
    g.engine.removeBlock({5, 6});
  }
  ASSERT_EQ(m->gasChildCount, 15);
  g.put({5, 6}, g.registry.steel());
  const float calorificLeft = m->calorific;
  const float density = m->density;
  m->press = 140;
  m->setTemperature(50);
  g.tick(kC);
  auto* w = g.at<LiquidBlock>(kC);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->getName(), "water");
  EXPECT_EQ(w->gasChildCount, 15);
  EXPECT_EQ(w->getTotalGasChildCount(), 20);
  EXPECT_FLOAT_EQ(w->density, density + 0.099f);
  // Shared over the total of 20, not over the 15 left: five emissions leave 2000 times 0.95 to the
  // fifth, about 1547.6, and the liquid gets about 77.4.
  EXPECT_FLOAT_EQ(w->calorific, calorificLeft / 20);
  EXPECT_FLOAT_EQ(w->press, 140.0f);
  // Boiling again continues from the count left.
  w->setTemperature(150);
  g.tick(kC);
  EXPECT_EQ(g.at<MushyBlock>(kC)->gasChildCount, 15);
}

TEST_F(Boiling, SpentWithoutChildrenTurnsIntoAirWithItsPressure) {
  MushyBlock* m = boil();
  g.put({5, 6}, g.registry.steel());
  m->setGasChildCount(0);
  m->press = 170;
  keepHot();
  g.tick(kC);
  Block* air = g.at(kC);
  EXPECT_TRUE(air->isAir());
  EXPECT_FLOAT_EQ(air->press, 170.0f);
}

TEST_F(Boiling, SpentWithChildrenTheTopOneTakesThePlaceAndTheRest) {
  MushyBlock* m = boil();
  g.put({5, 6}, g.registry.steel());
  BlockPtr a = g.engine.createBlockWithNotPlace(g.registry.water(), *m);
  BlockPtr b = g.engine.createBlockWithNotPlace(g.registry.water(), *m);
  m->addCompressChild(a);
  m->addCompressChild(b);
  m->setGasChildCount(0);
  keepHot();
  g.tick(kC);
  // The children behave as a stack: b was added last and gets the cell, while a stays compressed,
  // now inside b.
  EXPECT_EQ(g.at(kC), b.get());
  EXPECT_EQ(b->getCompressChildrenCount(), 1);
}

// A count of 0 divides into nothing: no NaN reaches the liquid.
TEST_F(Boiling, ZeroPortionsGiveNoCalorificValueNotNaN) {
  MushyBlock* m = boil(900);
  m->setGasChildCount(0);
  m->setTemperature(20);
  g.tick(kC);
  auto* w = g.at<LiquidBlock>(kC);
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->calorific, 0.0f);
}

TEST_F(Boiling, AFullCellDropsTheChildItCannotHold) {
  MushyBlock* m = boil();
  g.put({5, 6}, g.registry.steel());
  for (int i = 0; i < 50; ++i) m->addCompressChild(g.engine.createBlockWithNotPlace(g.registry.steel(), *m));
  // Counted with the cell full at 50 children, so the counts match afterwards only if the refused
  // portion freed both its cell object and its block.
  const size_t objects = g.cells.liveCount();
  const long live = Block::liveCount();
  keepHot();
  g.tick(kC);
  EXPECT_EQ(m->getCompressChildrenCount(), 50);
  EXPECT_EQ(m->gasChildCount, 19);  // the portion was spent
  EXPECT_EQ(g.cells.liveCount(), objects);
  EXPECT_EQ(Block::liveCount(), live);
}

TEST_F(Boiling, NoGasLinkNeverEmits) {
  MushyBlock* m = boil();
  m->gasLink.set(nullptr);
  for (int i = 0; i < 3; ++i) {
    keepHot();
    g.tick(kC);
  }
  EXPECT_EQ(g.at(kC), m);
  EXPECT_EQ(m->gasChildCount, 20);
}

TEST_F(Boiling, SaveKeysInOrderAndLinksBack) {
  MushyBlock* m = boil();
  m->gasChildCount = 7;
  Block::JsonWriter w = Block::JsonWriter::object();
  m->onWorldModeSave(w);
  std::vector<std::string> keys;
  for (auto it = w.begin(); it != w.end(); ++it) keys.push_back(it.key());
  const std::vector<std::string> tail{"gasChildCount", "totalGasChildCount", "boilingPoint", "gasBlockStatic",
                                      "liquidBlock"};
  ASSERT_GE(keys.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(keys.end() - tail.size(), keys.end()), tail);
  EXPECT_EQ(w["gasBlockStatic"], 7);
  EXPECT_EQ(w["liquidBlock"], 5);
  auto* loaded = g.put<MushyBlock>({2, 2}, g.registry.waterMushy());
  // An id of -1 stands for no gas and loads as a null link.
  w["gasBlockStatic"] = -1;
  loaded->onWorldModeLoad(w, {2, 2});
  EXPECT_EQ(loaded->gasChildCount, 7);
  EXPECT_EQ(loaded->totalGasChildCount, 20);
  EXPECT_EQ(loaded->gasBlockStatic(), nullptr);
  EXPECT_EQ(loaded->liquidBlockStatic(), &g.registry.water());
}

// Counts from a file are held to what boiling makes: at least one portion in all, none below
// zero or above the total, so a child never takes a negative or oversized share.
TEST_F(Boiling, LoadedChildCountsAreHeldToTheirRange) {
  struct Case {
    int count, total;
    int16_t wantCount, wantTotal;
  };
  // The total is held to at least 1 and the count between 0 and that total, so {5, -4} becomes 1
  // of 1. 70000 does not fit int16_t, and both numbers end at 32767.
  const Case cases[] = {{7, 20, 7, 20}, {-3, 20, 0, 20}, {30, 20, 20, 20},
                        {5, -4, 1, 1},  {5, 0, 1, 1},    {70000, 70000, 32767, 32767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.total));
    MushyBlock* m = boil(2000);
    ASSERT_NE(m, nullptr);
    Block::JsonWriter w = Block::JsonWriter::object();
    m->onWorldModeSave(w);
    w["gasChildCount"] = c.count;
    w["totalGasChildCount"] = c.total;
    m->onWorldModeLoad(w, kC);
    EXPECT_EQ(m->gasChildCount, c.wantCount);
    EXPECT_EQ(m->totalGasChildCount, c.wantTotal);
    const float density = m->density;
    keepHot();
    g.tick(kC);
    // A count loaded as 0 emits nothing, so there may be no child to check. With 1 of 1 the child
    // may take the whole density, hence the inclusive bound.
    if (auto* child = g.at<GasBlock>({5, 6})) {
      EXPECT_GT(child->density, 0.0f);
      EXPECT_LE(child->density, density);
      EXPECT_GE(child->calorific, 0.0f);
      EXPECT_LE(child->calorific, 2000.0f);
    }
    g.engine.removeBlock({5, 6});
  }
}

// Through the block save record: the base keys first, then the phase's, read back in place.
TEST_F(Boiling, SaveRecordRoundTripOfBoilingAndGasCells) {
  MushyBlock* m = boil();
  m->gasChildCount = 9;
  auto* steam = g.put<GasBlock>({2, 2}, g.registry.steam());
  steam->setAtChildrensIndex(3);
  const Block::JsonWriter boilingRecord = game::BlockSaveRecord::write(*m);
  const Block::JsonWriter gasRecord = game::BlockSaveRecord::write(*steam);
  EXPECT_EQ(boilingRecord.begin().key(), "id");
  EXPECT_EQ(gasRecord.at("at"), 3);
  // A second grid with its own registry: the links are saved as ids and must resolve to the types
  // of the grid that loads them.
  SmallGrid other;
  auto* m2 = dynamic_cast<MushyBlock*>(game::BlockSaveRecord::load(other.engine, boilingRecord));
  auto* s2 = dynamic_cast<GasBlock*>(game::BlockSaveRecord::load(other.engine, gasRecord));
  ASSERT_NE(m2, nullptr);
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(m2->coor, kC);
  EXPECT_EQ(m2->gasChildCount, 9);
  EXPECT_EQ(m2->totalGasChildCount, 20);
  EXPECT_EQ(m2->gasBlockStatic(), &other.registry.steam());
  EXPECT_EQ(s2->atChildrensIndex, 3);
  EXPECT_EQ(s2->liquidBlockStatic(), &other.registry.water());
}

}  // namespace
