/*
 * Checks the block grid through KitGrid, which bundles an engine with a block registry, cell
 * objects, a sea and a random source. createBlock and removeBlock swap the occupant of a cell, and
 * many tests follow what passes from old to new: heat, stored air, and the cell object, which
 * travels through a pool of unused ones. The rest cover bounds, delivery directions, the
 * alternating column passes, detached blocks and the static instance pointer. Raw Block pointers
 * do not keep a block alive, so a test that reads a block after its cell has changed first takes a
 * BlockPtr.
 */
#include "game/Blocks/BlocksEngine.h"

#include <gtest/gtest.h>

#include "tests/support/BlockTestKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::BlocksEngine;
using game::CellObjectId;
using game::IPoint;
using game::IRect;
using testing_support::KitGrid;
using testing_support::KitProbe;
using testing_support::LogCapture;

// With no previous occupant there is nothing to inherit: temperature stays at 25 while the heat
// quantity is 0, so the two fields do not agree yet.
TEST(BlocksEngineHandOver, BlockMadeInAnEmptyCellKeepsItsConstructorHeat) {
  KitGrid g;
  Block* b = g.engine.createBlock({10, 10}, g.registry.steel(), false);
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->temperature, 25.0f);
  EXPECT_FLOAT_EQ(b->heatQuantity, 0.0f);
  EXPECT_EQ(g.engine.getBlock(10, 10), b);
}

struct HandOverCase {
  const char* name;
  bool autoAdjust;
  float expectTemperature;
  float expectCapacity;
};

// Heat quantity is temperature * density * capacity. Water brings 80 * 1 * 4200 = 336000, which
// steel's 7.8 * 460 = 3588 turns into about 93.6 degrees. With adjustment the capacity becomes
// 4200 / 7.8, about 538.5, yet the temperature shown is still the 93.6 that belongs to 460.
TEST(BlocksEngineHandOver, ReplacementTakesTheOldHeatQuantity) {
  // Water (density 1, capacity 4200) at 80 degrees replaced by steel (7.8, 460).
  const HandOverCase cases[] = {
      {"no capacity adjustment", false, 80.0f * 4200.0f / (7.8f * 460.0f), 460.0f},
      {"capacity adjusted", true, 80.0f * 4200.0f / (7.8f * 460.0f), 1.0f * 4200.0f / 7.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KitGrid g;
    g.engine.createBlock({5, 5}, g.registry.water(), false)->setTemperature(80);
    Block* s = g.engine.createBlock({5, 5}, g.registry.steel(), c.autoAdjust);
    EXPECT_FLOAT_EQ(s->heatQuantity, 80.0f * 4200.0f);
    EXPECT_NEAR(s->temperature, c.expectTemperature, 1e-3f);
    EXPECT_NEAR(s->heatCapacity, c.expectCapacity, 1e-2f);
  }
}

// The inherited 336000 divided by 7.8 * 538.5 is 80 again, but createBlock leaves about 93.6 in
// the temperature field. The exchange recomputes it from the heat quantity and the adjusted
// capacity.
TEST(BlocksEngineHandOver, AdjustedCapacityGivesTheOldTemperatureBackAtTheNextExchange) {
  KitGrid g;
  g.engine.createBlock({5, 5}, g.registry.water(), false)->setTemperature(80);
  Block* s = g.engine.createBlock({5, 5}, g.registry.steel(), true);
  EXPECT_GT(std::abs(s->temperature - 80.0f), 10.0f);  // shown with steel's own capacity
  Block* n = g.engine.createBlock({5, 6}, g.registry.steel(), false);
  n->setTemperature(s->temperature + 10);  // any neighbour that moves heat
  game::PreBlockTemperature::exchangeHeat(*s, *n, 5.0f);
  // The tolerance leaves room for the heat that comes over from the neighbour, which starts 10
  // degrees warmer.
  EXPECT_NEAR(s->temperature, 80.0f, 0.5f);
}

// Removal keeps the temperature, where a replacement keeps the heat quantity. The air's quantity
// is therefore worked out afresh from 300 degrees and air's own density and capacity.
TEST(BlocksEngineHandOver, RemovalLeavesAirAtTheOldTemperature) {
  struct Case {
    bool clearUp;
    float press;
  } cases[] = {{true, 0.0f}, {true, 340.0f}, {false, 12.0f}};
  for (const auto& c : cases) {
    KitGrid g;
    Block* s = g.engine.createBlock({3, 4}, g.registry.steel(), false);
    s->setTemperature(300);
    // Keeps the old block alive past removeBlock so that its flag and object handle can still be
    // read below.
    BlockPtr held = g.engine.getBlockRef({3, 4});
    Block* air = g.engine.removeBlock({3, 4}, c.clearUp, c.press);
    ASSERT_NE(air, nullptr);
    EXPECT_TRUE(air->isAir());
    EXPECT_FLOAT_EQ(air->temperature, 300.0f);
    EXPECT_FLOAT_EQ(air->heatQuantity, 300.0f * air->density * air->heatCapacity);
    EXPECT_FLOAT_EQ(air->press, c.press);
    EXPECT_EQ(held->isNeedDelete(), c.clearUp);  // pooled (retired) or only hidden
    // A retired block has given up its object handle, so the lookup through held works only for
    // the block that was hidden.
    if (!c.clearUp) {
      EXPECT_FALSE(g.cells.find(held->blockObject)->visible);
    }
  }
}

// The new block takes the smaller of the old store and its own capacity: 800 is cut to steel's
// 300, while 120 fits into air and passes on whole.
TEST(BlocksEngineHandOver, StoredAirIsInheritedUpToTheNewCapacity) {
  KitGrid g;
  Block* air = g.engine.createBlock({1, 1}, g.registry.air(), false);
  air->storeAir = 800;
  Block* s = g.engine.createBlock({1, 1}, g.registry.steel(), false);
  EXPECT_FLOAT_EQ(s->storeAir, 300.0f);  // steel holds 300
  s->storeAir = 120;
  EXPECT_FLOAT_EQ(g.engine.createBlock({1, 1}, g.registry.air(), false)->storeAir, 120.0f);
}

TEST(BlocksEngineCells, OutsideTheGridIsRefusedWithALogLine) {
  KitGrid g;
  {
    LogCapture log;
    EXPECT_TRUE(g.engine.isOutRang(200, 5));
    EXPECT_TRUE(log.contains("out rang:(200,5)", engine::LogLevel::Info));
  }
  {
    LogCapture log;
    EXPECT_FALSE(g.engine.isOutRang(199, 199));
    EXPECT_FALSE(g.engine.isOutRang(0, 0));
    // A null point counts as out of range but writes no line, which is why the capture is still
    // empty afterwards.
    EXPECT_TRUE(g.engine.isOutRang(static_cast<const IPoint*>(nullptr)));
    EXPECT_TRUE(log.lines().empty());
  }
  // One step past each side of the default grid, whose cells run from 0 to 199 on both axes.
  const IPoint outside[] = {{-1, 0}, {0, -1}, {200, 0}, {0, 200}};
  for (IPoint p : outside) {
    LogCapture log;
    EXPECT_EQ(g.engine.getBlock(p), nullptr);
    EXPECT_EQ(g.engine.getBlockWithCheck(&p), nullptr);
    EXPECT_EQ(g.engine.createBlock(p, g.registry.steel(), false), nullptr);
    EXPECT_EQ(g.engine.removeBlock(p), nullptr);
    g.engine.setBlock(p, g.registry.steel().clone(&g.engine, g.registry, {}));
    g.engine.placeBlock(p, g.registry.steel().clone(&g.engine, g.registry, {}));
    // Six calls give six lines, one per call, so a refused call must not log again on its way
    // through another bounds check.
    EXPECT_EQ(log.count(engine::LogLevel::Info), 6) << p.toString();
    EXPECT_TRUE(log.contains("out rang:" + p.toString(), engine::LogLevel::Info));
  }
}

// The rules' fast neighbour lookup gives up, right, down, left for cells off the edge and
// leaves edge and outside cells to the checked lookups.
TEST(BlocksEngineCells, InteriorNeighboursInGridDirectionOrder) {
  KitGrid g({6, 5});
  g.fillAir({0, 0, 6, 5});
  Block* n[4] = {};
  ASSERT_TRUE(g.engine.interiorNeighbours({1, 3}, n));
  // Up is y + 1, so the neighbours of (1,3) are (1,4), (2,3), (1,2) and (0,3), at indexes 0 to 3.
  const IPoint expected[4] = {{1, 4}, {2, 3}, {1, 2}, {0, 3}};
  for (int d = 0; d < 4; ++d) EXPECT_EQ(n[d], g.engine.getBlock(expected[d])) << d;
  // The first four cells lie on the left, right, bottom and top edge of the 6 by 5 grid; the last
  // two are outside it.
  for (IPoint edge : {IPoint{0, 2}, IPoint{5, 2}, IPoint{3, 0}, IPoint{3, 4}, IPoint{-1, 2}, IPoint{7, 9}})
    EXPECT_FALSE(g.engine.interiorNeighbours(edge, n)) << edge.x << "," << edge.y;
}

// Directions use the same numbering as the neighbours: 0 up, 1 right, 2 down, 3 left. On a
// diagonal the horizontal side wins, so (11,11) gives 1 and (9,9) gives 3. A putter in the
// receiver's own cell gives -1.
TEST(BlocksEngineDelivery, PutterDirectionIsFromTheReceiverToThePutter) {
  KitGrid g;
  auto* target = static_cast<KitProbe*>(g.engine.createBlock({10, 10}, g.registry.probe(), false));
  struct Case {
    IPoint putter;
    int dir;
  } cases[] = {{{9, 10}, 3},  {{10, 11}, 0}, {{11, 10}, 1}, {{10, 9}, 2},
               {{11, 11}, 1}, {{9, 9}, 3},   {{10, 10}, -1}};
  for (const auto& c : cases) {
    // For the receiver's own cell the target serves as putter, because creating steel there would
    // replace the probe under test.
    Block* putter =
        c.putter == IPoint{10, 10} ? target : g.engine.createBlock(c.putter, g.registry.steel(), false);
    g.engine.putWe(putter, {10, 10}, 1001.0f);
    EXPECT_EQ(target->lastDir, c.dir) << "We from " << c.putter.toString();
    EXPECT_FLOAT_EQ(target->lastValue, 1001.0f);
    EXPECT_EQ(target->lastPutter, putter);
    g.engine.putMe(putter, {10, 10}, 7.0f);
    EXPECT_EQ(target->lastDir, c.dir) << "Me from " << c.putter.toString();
    // A putMe of 7 shows up in lastValue as -7, which tells it apart from a putWe.
    EXPECT_FLOAT_EQ(target->lastValue, -7.0f);
  }
}

// One pass visits every second column, and the next pass takes the others. The start flips once
// per call whatever the width, so with five columns the third pass is back at 0, 2, 4.
TEST(BlocksEnginePasses, ParitiesAlternateOnAnOddWidthRectangle) {
  KitGrid g({12, 12});
  const IRect rect{0, 0, 5, 2};
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 2; ++y) g.engine.createBlock({x, y}, g.registry.probe(), false);
  std::vector<int> mainCols, threadCols;
  KitProbe::mainColumns = &mainCols;
  KitProbe::threadColumns = &threadCols;
  // Each column number appears twice because the rectangle is two rows high.
  const std::vector<std::vector<int>> expected = {{0, 0, 2, 2, 4, 4}, {1, 1, 3, 3}, {0, 0, 2, 2, 4, 4}};
  for (const auto& want : expected) {
    mainCols.clear();
    g.engine.updata(rect);
    EXPECT_EQ(mainCols, want);
  }
  // The thread pass keeps its own parity: it starts at the even columns too.
  g.engine.threadUpdata(rect);
  EXPECT_EQ(threadCols, expected[0]);
  threadCols.clear();
  g.engine.threadUpdata(rect);
  EXPECT_EQ(threadCols, expected[1]);
  // The probes log through static pointers to local vectors, so these must be cleared before the
  // vectors go out of scope.
  KitProbe::mainColumns = KitProbe::threadColumns = nullptr;
}

// The probe puts air in its own cell during the update. The 2.5 still comes from the probe, so the
// pass has to keep the block alive until it has asked for the mass.
TEST(BlocksEnginePasses, MassIsAskedOfTheBlockThePassReachedEvenWhenItReplacedItself) {
  KitGrid g({8, 8});
  g.fillAir({0, 0, 8, 8});
  auto* probe = static_cast<KitProbe*>(g.engine.createBlock({2, 3}, g.registry.probe(), false));
  probe->replaceSelfWithAir = true;
  const float mass = g.engine.updata({2, 3, 1, 1});
  EXPECT_FLOAT_EQ(mass, 2.5f);
  EXPECT_TRUE(g.engine.getBlock(2, 3)->isAir());
}

TEST(BlocksEnginePasses, RetiredBlocksHeldElsewhereStayReadable) {
  KitGrid g({8, 8});
  g.fillAir({0, 0, 8, 8});
  std::vector<BlockPtr> batteryList{g.engine.getBlockRef({4, 4})};
  g.engine.createBlock({4, 4}, g.registry.steel(), false);
  // A count of 1 means the engine holds no reference to the retired block: this list alone keeps
  // it alive.
  ASSERT_EQ(batteryList[0].use_count(), 1);
  EXPECT_TRUE(batteryList[0]->isNeedDelete());
  EXPECT_TRUE(batteryList[0]->isAir());
}

// The loop runs once more than the pool can hold. The last object finds the pool full and is
// destroyed, while the earlier ones stay alive, parked at unVisVertor.
TEST(BlocksEnginePool, TheTenThousandAndFirstRetiredObjectIsDestroyed) {
  KitGrid g({8, 8});
  std::vector<CellObjectId> objects;
  for (int i = 0; i <= BlocksEngine::MAX_RELEASE_BLOCK_COUNT; ++i) {
    BlockPtr b = g.registry.steel().clone(&g.engine, g.registry, {});
    objects.push_back(b->blockObject);
    g.engine.addBlockToUnusedPool(*b);
    EXPECT_TRUE(b->isNeedDelete());
    EXPECT_TRUE(b->blockObject.isNull());
  }
  EXPECT_EQ(g.engine.unusedObjectCount(), BlocksEngine::MAX_RELEASE_BLOCK_COUNT);
  EXPECT_FALSE(g.cells.isAlive(objects.back()));
  EXPECT_TRUE(g.cells.isAlive(objects[BlocksEngine::MAX_RELEASE_BLOCK_COUNT - 1]));
  EXPECT_EQ(g.cells.find(objects[0])->position, BlocksEngine::unVisVertor);
  EXPECT_EQ(g.cells.liveCount(), static_cast<size_t>(BlocksEngine::MAX_RELEASE_BLOCK_COUNT));
  // The next clone takes the top parked object back.
  Block* fresh = g.engine.createBlock({1, 1}, g.registry.steel(), false);
  EXPECT_EQ(fresh->blockObject, objects[BlocksEngine::MAX_RELEASE_BLOCK_COUNT - 1]);
  EXPECT_EQ(g.engine.unusedObjectCount(), BlocksEngine::MAX_RELEASE_BLOCK_COUNT - 1);
  g.engine.clearUnusedBlocksPool();
  EXPECT_EQ(g.engine.unusedObjectCount(), 0);
  // Clearing destroys the parked objects but not the one the steel at (1,1) took back, so one
  // remains.
  EXPECT_EQ(g.cells.liveCount(), 1u);
}

TEST(BlocksEnginePool, ADestroyedParkedObjectYieldsNullAndTheCloneMakesAFreshOne) {
  KitGrid g({8, 8});
  Block* a = g.engine.createBlock({1, 1}, g.registry.steel(), false);
  const CellObjectId first = a->blockObject;
  g.engine.createBlock({1, 1}, g.registry.air(), false);  // parks steel's object... then air takes it
  // The same id shows that the old block is retired before its replacement asks for an object.
  EXPECT_EQ(g.engine.getBlock(1, 1)->blockObject, first);
  BlockPtr loose = g.registry.steel().clone(&g.engine, g.registry, {});
  const CellObjectId parked = loose->blockObject;
  g.engine.addBlockToUnusedPool(*loose);
  g.cells.destroyCellObject(parked);
  // The pool still lists the id of an object destroyed from outside. Taking it gives a null id and
  // also drops the entry, so the count falls to 0.
  EXPECT_TRUE(g.engine.getUnusedBlockObject().isNull());
  EXPECT_EQ(g.engine.unusedObjectCount(), 0);
}

TEST(BlocksEnginePool, RetiringInTheSeaAsksForOneAirRecountPerBlock) {
  KitGrid g({8, 8});
  g.fillAir({0, 0, 8, 8});
  // Zeroed after the grid is filled, so that only the two retirements below count: the air under
  // the steel, then the steel itself.
  g.sea.maxAirRecounts = 0;
  g.engine.createBlock({2, 2}, g.registry.steel(), false);
  g.engine.removeBlock({2, 2});
  EXPECT_EQ(g.sea.maxAirRecounts, 2);
  g.sea.freedom = false;  // the builder: no sea hooks
  g.engine.removeBlock({3, 3});
  EXPECT_EQ(g.sea.maxAirRecounts, 2);
}

// The clone takes the creator's temperature, pressure and coordinates, and its heat is subtracted
// from the creator, so the total stays the same. Water starts with 100 * 4200 = 420000 and keeps
// 420000 - q, which lowers its own temperature too. The clone stays out of the grid and hidden
// until it is placed.
TEST(BlocksEngineDetached, DetachedCloneTakesItsShareOfTheCreatorsHeat) {
  KitGrid g({8, 8});
  Block* water = g.engine.createBlock({4, 4}, g.registry.water(), false);
  water->setTemperature(100);
  water->press = 250;
  const float before = water->heatQuantity;
  BlockPtr gas = g.engine.createBlockWithNotPlace(g.registry.air(), *water);
  const float q = 100.0f * gas->density * gas->heatCapacity;
  EXPECT_FLOAT_EQ(gas->heatQuantity, q);
  EXPECT_FLOAT_EQ(gas->temperature, 100.0f);
  EXPECT_FLOAT_EQ(water->heatQuantity, before - q);
  EXPECT_FLOAT_EQ(water->temperature, (before - q) / 4200.0f);
  EXPECT_FLOAT_EQ(gas->press, 250.0f);
  EXPECT_EQ(gas->coor, (IPoint{4, 4}));
  EXPECT_EQ(g.engine.getBlock(4, 4), water);
  EXPECT_FALSE(g.cells.find(gas->blockObject)->visible);
  // Not a fluid: no compressed child.
  Block* steel = g.engine.createBlock({5, 5}, g.registry.steel(), false);
  EXPECT_EQ(g.engine.createCompressBlock(g.registry.air(), *steel), nullptr);
  // Placing it back shows it where it is put; the occupant is retired.
  BlockPtr occupant = g.engine.getBlockRef({5, 5});
  g.engine.placeBlock({5, 5}, gas);
  EXPECT_EQ(g.engine.getBlock(5, 5), gas.get());
  EXPECT_TRUE(g.cells.find(gas->blockObject)->visible);
  EXPECT_TRUE(occupant->isNeedDelete());
}

TEST(BlocksEngineMisc, ShuffleDrawsFromTheInjectedSource) {
  KitGrid g({8, 8});
  g.engine.totalBlockCoors = {{0, 0}, {1, 0}, {2, 0}};
  g.random.ints = {0, 0};  // i = 2 swaps with 0, then i = 1 swaps with 0
  g.engine.ShuffleTotalBlockCoors();
  // The list goes from 0,1,2 to 2,1,0 after the first swap and to 1,2,0 after the second.
  EXPECT_EQ(g.engine.totalBlockCoors, (std::vector<IPoint>{{1, 0}, {2, 0}, {0, 0}}));
}

TEST(BlocksEngineMisc, InstanceIsTheLastEngineBuiltUntilItGoes) {
  {
    KitGrid a({4, 4});
    EXPECT_EQ(BlocksEngine::instance, &a.engine);
    {
      KitGrid b({4, 4});
      EXPECT_EQ(BlocksEngine::instance, &b.engine);
    }
    // The end of b sets the pointer to null and does not hand it back to a, although a is still
    // alive here.
    EXPECT_EQ(BlocksEngine::instance, nullptr);
  }
  EXPECT_EQ(BlocksEngine::instance, nullptr);
}

}  // namespace
