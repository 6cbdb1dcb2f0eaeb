/*
 * Drives neutrons through a small grid with scripted random draws and checks their position,
 * heading, remaining life and ownership. A neutron is either free, filling a cell of its own and
 * updated directly, or hosted in another block's particle layer and moved when the host's cell is
 * ticked. Tests keep shared or weak references so that a block being retired (isNeedDelete) can be
 * told apart from its memory being freed. Leak checks compare block and cell object counts taken
 * before and after. The remaining tests cover direction arithmetic, state names and a long seeded
 * run.
 */
#include "game/Blocks/ParticleBlocks/ParticleBlock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/ParticleBlocks/Neutron.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/FluidGridKit.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::Dir;
using game::IPoint;
using game::ParticleBlock;
using testing_support::SmallGrid;

// Places a free neutron and returns a shared reference, not the raw pointer, so a test can still
// read its life, position and delete mark after it has moved, been hosted or been retired.
std::shared_ptr<ParticleBlock> neutronAt(SmallGrid& g, IPoint c, int dir) {
  auto* n = g.put<ParticleBlock>(c, g.registry.neutron());
  n->setMoveDir(dir);
  return std::static_pointer_cast<ParticleBlock>(g.engine.getBlockRef(c));
}

// Directions run 0 to 3 clockwise from up, so adding 2 gives the opposite one. A sum past 3 drops
// by 4: 3 + 2 = 5 becomes 1, and 2 + 2 = 4 becomes 0.
TEST(DirCodes, AddDirFoldsOnce) {
  EXPECT_EQ(Dir::addDir(3, 2), 1);
  EXPECT_EQ(Dir::addDir(1, 2), 3);
  EXPECT_EQ(Dir::addDir(0, 2), 2);
  EXPECT_EQ(Dir::addDir(2, 2), 0);
}

TEST(NeutronFree, DiesAtTheFirstUpdateAfterItsFiftiethMove) {
  SmallGrid g({60, 3});
  auto n = neutronAt(g, {2, 1}, Dir::right);
  // Updates 1, 3, 5 up to 99 move and those between rest: 99 calls make 50 moves, from x = 2 to x
  // = 52. The grid is 60 wide so that nothing stops the neutron earlier.
  for (int call = 1; call < 100; ++call) n->update(g.engine);  // a move every second update
  EXPECT_EQ(n->life, 0);
  EXPECT_EQ(n->coor, (IPoint{52, 1}));
  EXPECT_FALSE(n->isNeedDelete());
  // Set by hand just before the last update, so the air that replaces the dead neutron can be seen
  // to inherit its temperature.
  n->temperature = 300;
  n->update(g.engine);
  EXPECT_TRUE(n->isNeedDelete());
  Block* air = g.engine.getBlock(52, 1);
  EXPECT_TRUE(air->isAir());
  EXPECT_FLOAT_EQ(air->temperature, 300.0f);
  EXPECT_FLOAT_EQ(air->press, 0.0f);
}

TEST(NeutronFree, TakesTheStateOfTheAirItMovesInto) {
  SmallGrid g;
  auto n = neutronAt(g, {5, 5}, Dir::up);
  Block* ahead = g.at({5, 6});
  ahead->press = 80;
  ahead->setTemperature(60);
  n->update(g.engine);
  EXPECT_EQ(n->coor, (IPoint{5, 6}));
  // Moving through air swaps the two blocks: the same air object now fills the cell the neutron
  // left, and no new one is made.
  EXPECT_EQ(g.at({5, 5}), ahead);
  EXPECT_FLOAT_EQ(n->press, 80.0f);
  EXPECT_FLOAT_EQ(n->temperature, 60.0f);
  EXPECT_FLOAT_EQ(n->transmissivity, 80 * 0.21f);  // as air
  EXPECT_EQ(n->life, 49);
}

// A solid with penetration rate 0.9 ahead: entered nine times in ten, else a new direction.
TEST(NeutronFree, MeetingASolid) {
  struct Case {
    const char* name;
    std::initializer_list<float> draws;
    bool enters;
    int dirAfter;
  };
  // The first draw is compared with the rate, and a draw equal to it still enters. Above it, a
  // second draw times four gives the heading: 0.6 gives 2.4, hence 2, while 1.0 gives 4, which is
  // stored unfolded.
  const Case cases[] = {
      {"draw at the rate enters", {0.9f}, true, Dir::right},
      {"draw below enters", {0.1f}, true, Dir::right},
      {"draw above turns", {0.95f, 0.6f}, false, 2},
      {"turn draw of exactly 1 gives 4", {0.95f, 1.0f}, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallGrid g;
    Block* steel = g.put({6, 5}, g.registry.steel());
    steel->penetrationRate = 0.9f;
    auto n = neutronAt(g, {5, 5}, Dir::right);
    // Set on the neutron after placing it, so the air left behind on entry can be checked against
    // these values.
    n->press = 140;
    n->setTemperature(70);
    g.draws(c.draws);
    n->update(g.engine);
    // Turning costs the same as entering: one life is spent and the rest before the next move is
    // set in both outcomes.
    EXPECT_EQ(n->life, 49);
    EXPECT_TRUE(n->limitMoved);
    EXPECT_EQ(n->moveDir, c.dirAfter);
    EXPECT_EQ(n->getIsInsideOtherBlock(), c.enters);
    if (c.enters) {
      EXPECT_EQ(steel->particleBlockLayer(), n.get());
      EXPECT_EQ(n->getParasiticBlock(), steel);
      Block* left = g.at({5, 5});
      EXPECT_TRUE(left->isAir());  // left behind at the neutron's temperature and pressure
      EXPECT_FLOAT_EQ(left->temperature, 70.0f);
      EXPECT_FLOAT_EQ(left->press, 140.0f);
      // The neutron keeps its cell object while hosted, but hidden; leaving into air shows it
      // again.
      EXPECT_FALSE(g.cells.find(n->blockObject)->visible);
    } else {
      EXPECT_EQ(g.at({5, 5}), n.get());
    }
  }
  // A direction of 4 folds to up at the next move.
  SmallGrid g;
  auto n = neutronAt(g, {5, 5}, 4);
  n->update(g.engine);
  EXPECT_EQ(n->coor, (IPoint{5, 6}));
}

// Hosted in a solid (rate 0.9) with air ahead: leaves with a draw up to 0.9, else bounces
// back into the cell behind.
TEST(NeutronHosted, LeavesIntoAirOrBouncesBack) {
  struct Case {
    float draw;
    bool leaves;
  };
  for (const Case c : {Case{0.9f, true}, Case{0.3f, true}, Case{0.91f, false}}) {
    SCOPED_TRACE(c.draw);
    SmallGrid g;
    Block* host = g.put({5, 5}, g.registry.steel());
    host->penetrationRate = 0.9f;
    Block* behind = g.put({4, 5}, g.registry.steel());
    // Creates the neutron without giving it a grid cell; particleMoveIn below then makes it the
    // host's particle layer.
    BlockPtr made = g.engine.createBlockWithNotPlace(g.registry.neutron(), *host);
    auto n = std::static_pointer_cast<ParticleBlock>(made);
    n->setMoveDir(Dir::right);
    host->particleMoveIn(n, true);
    // This reference keeps the air readable after the neutron takes its cell. Unlike a free move,
    // which swaps, leaving a host retires the air ahead.
    BlockPtr air = g.engine.getBlockRef({6, 5});
    g.draws({c.draw});
    g.tick({5, 5});  // the host's update moves it
    EXPECT_EQ(n->life, 49);
    if (c.leaves) {
      EXPECT_EQ(g.at({6, 5}), n.get());
      EXPECT_TRUE(air->isNeedDelete());
      EXPECT_FALSE(n->getIsInsideOtherBlock());
      EXPECT_FALSE(host->isContainParticleBlock());
      EXPECT_TRUE(g.cells.find(n->blockObject)->visible);
    } else {
      // The bounce reverses right (1) to left (3) and carries the neutron into the steel behind
      // within the same update, so the host is empty either way.
      EXPECT_EQ(n->moveDir, Dir::left);
      EXPECT_EQ(behind->particleBlockLayer(), n.get());
      EXPECT_FALSE(host->isContainParticleBlock());
    }
  }
}

TEST(NeutronHosted, PassesIntoTheNextCellAndTakesItsState) {
  SmallGrid g;
  Block* host = g.put({5, 5}, g.registry.steel());
  Block* next = g.put({5, 6}, g.registry.water());
  next->setTemperature(90);
  auto n =
      std::static_pointer_cast<ParticleBlock>(g.engine.createBlockWithNotPlace(g.registry.neutron(), *host));
  n->setMoveDir(Dir::up);
  host->particleMoveIn(n, true);
  g.draws({0.2f});
  g.tick({5, 5});
  // The neutron goes from one particle layer straight to the next without filling a cell, and
  // takes temperature and density from its new host.
  EXPECT_EQ(next->particleBlockLayer(), n.get());
  EXPECT_EQ(n->getParasiticBlock(), next);
  EXPECT_FLOAT_EQ(n->temperature, 90.0f);
  EXPECT_FLOAT_EQ(n->density, next->density);
}

TEST(NeutronHosted, DisappearsHeadingIntoABorder) {
  SmallGrid g;
  Block* host = g.put({5, 5}, g.registry.steel());
  g.put({5, 4}, g.registry.border());
  // Counted before the neutron is created, so an equal count at the end means its cell object was
  // released as well.
  const size_t objects = g.cells.liveCount();
  auto n =
      std::static_pointer_cast<ParticleBlock>(g.engine.createBlockWithNotPlace(g.registry.neutron(), *host));
  n->setMoveDir(Dir::down);
  host->particleMoveIn(n, true);
  g.tick({5, 5});
  EXPECT_FALSE(host->isContainParticleBlock());
  EXPECT_TRUE(n->isNeedDelete());
  EXPECT_EQ(g.cells.liveCount(), objects);  // its cell object is gone too
}

TEST(NeutronHosted, ASecondParticleReplacesTheFirstWhichIsRetired) {
  SmallGrid g;
  Block* host = g.put({5, 5}, g.registry.steel());
  auto first =
      std::static_pointer_cast<ParticleBlock>(g.engine.createBlockWithNotPlace(g.registry.neutron(), *host));
  auto second =
      std::static_pointer_cast<ParticleBlock>(g.engine.createBlockWithNotPlace(g.registry.neutron(), *host));
  host->particleMoveIn(first, true);
  host->particleMoveIn(second, true);
  EXPECT_EQ(host->particleBlockLayer(), second.get());
  // The local reference still holds the first neutron, so this checks the delete mark and not the
  // freeing of memory.
  EXPECT_TRUE(first->isNeedDelete());
  EXPECT_FALSE(g.cells.isAlive(first->blockObject));
}

TEST(NeutronHosted, RemovedWithItsHostAndFreed) {
  // Taken before the grid exists, so the final comparison also covers the blocks the grid itself
  // made.
  const long before = Block::liveCount();
  {
    SmallGrid g;
    Block* host = g.put({5, 5}, g.registry.steel());
    std::weak_ptr<ParticleBlock> watch;
    {
      auto n = std::static_pointer_cast<ParticleBlock>(
          g.engine.createBlockWithNotPlace(g.registry.neutron(), *host));
      host->particleMoveIn(n, true);
      // The inner scope ends right after this and drops the local reference, so the expiry checked
      // below depends on the host's removal letting go of the neutron.
      watch = n;
    }
    g.engine.removeBlock({5, 5});
    EXPECT_TRUE(watch.expired());
  }
  EXPECT_EQ(Block::liveCount(), before);
}

// Hosted particles are kept apart from their hosts: each host has its own, and a host that is
// freed without being retired (its grid discarded) lets its particle go with it.
TEST(NeutronHosted, EachHostItsOwnAndFreedWithAGridDiscarded) {
  const long before = Block::liveCount();
  std::weak_ptr<ParticleBlock> watch;
  {
    SmallGrid g;
    Block* a = g.put({3, 5}, g.registry.steel());
    Block* b = g.put({7, 5}, g.registry.steel());
    auto na =
        std::static_pointer_cast<ParticleBlock>(g.engine.createBlockWithNotPlace(g.registry.neutron(), *a));
    auto nb =
        std::static_pointer_cast<ParticleBlock>(g.engine.createBlockWithNotPlace(g.registry.neutron(), *b));
    a->particleMoveIn(na, true);
    b->particleMoveIn(nb, true);
    EXPECT_EQ(a->particleBlockLayer(), na.get());
    EXPECT_EQ(b->particleBlockLayer(), nb.get());
    // Pushing out returns the particle and empties that host's layer, while the other host's
    // particle stays where it was.
    EXPECT_EQ(b->particlePushOut(), nb);
    EXPECT_FALSE(b->isContainParticleBlock());
    EXPECT_EQ(a->particleBlockLayer(), na.get());
    // Locals are destroyed in reverse order, so na goes before g. By the time the grid is
    // discarded, the test no longer keeps this neutron alive.
    watch = na;
  }
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(Block::liveCount(), before);
}

TEST(NeutronType, Constants) {
  SmallGrid g;
  const Block& n = g.registry.neutron();
  EXPECT_EQ(n.getName(), "neutron");
  EXPECT_EQ(n.getPState(), game::PState::particle);
  EXPECT_FLOAT_EQ(n.density, 0.0129f);
  EXPECT_FLOAT_EQ(n.transmissivity, 3.62f);
  EXPECT_FLOAT_EQ(n.heatCapacity, 1012.0f);
  EXPECT_TRUE(n.isCareerModeStoreUnlimit());
  EXPECT_EQ(n.getThumbnailColor({}), (glm::vec4{0, 0, 1, 1}));
}

}  // namespace

namespace {

TEST(PStateCodes, LanguageTextByCode) {
  // The language tables are static and shared with other tests, so they are copied here and put
  // back at the end. EXPECT checks carry on after a failure and still reach the restore; an ASSERT
  // would return before it.
  const auto savedTables = game::ILang::jsonDataArr;
  const bool savedLoaded = game::ILang::isLoaded;
  game::ILang::isLoaded = true;
  game::ILang::jsonDataArr.clear();
  // With no tables the lookup falls back to the key itself, "PState." plus the code, here 3 for
  // gas.
  EXPECT_EQ(game::PState::getPStateLangName(game::PState::gas), "PState.3");
  game::ILang::jsonDataArr["menu"] = {{"PState.4", "Boiling"}};
  EXPECT_EQ(game::PState::getPStateLangName(game::PState::mushy), "Boiling");
  game::ILang::jsonDataArr = savedTables;
  game::ILang::isLoaded = savedLoaded;
}

// A closed hold with neutrons, hot water that boils and steam that condenses, run for a
// while: whatever leaves the simulation is freed, cell objects included.
TEST(PhaseSoak, NothingLeaksInALongRun) {
  const long before = Block::liveCount();
  {
    // Declared before the grid, which is given a pointer to it, so it outlives the grid. The fixed
    // seed makes the run repeatable.
    game::SeededRandom random(11);
    testing_support::KitGrid g({24, 24}, &random);
    for (int x = 0; x < 24; ++x)
      for (int y = 0; y < 24; ++y) {
        const bool edge = x == 0 || y == 0 || x == 23 || y == 23;
        // The first match wins: the border ring, then scattered steel, then water below y = 8,
        // then air. For example, (1, 5) gives 7 + 15 = 22, divisible by 11, so it is steel
        // although it lies in the water.
        const Block& proto = edge                        ? g.registry.border()
                             : (x * 7 + y * 3) % 11 == 0 ? g.registry.steel()
                             : y < 8                     ? g.registry.water()
                                                         : g.registry.air();
        g.engine.createBlock({x, y}, proto, false)->setTemperature(y < 4 ? 400 : 25);
      }
    const game::IRect all{0, 0, 24, 24};
    for (int tick = 0; tick < 800; ++tick) {
      if (tick % 10 == 0) {
        const IPoint c{random.range(1, 22), random.range(12, 22)};
        // Neutrons are put into air cells only, so the steel, water and steam already there are
        // not overwritten.
        if (g.engine.getBlock(c)->isAir()) {
          auto* n = static_cast<ParticleBlock*>(g.engine.createBlock(c, g.registry.neutron(), false));
          n->setMoveDir(random.range(0, 3));
        }
      }
      // Heating the row above the bottom border on each tick keeps the water boiling after its
      // starting heat has spread.
      for (int x = 1; x < 23; ++x) g.engine.getBlock(x, 1)->addHeatQuantity(2e5f);
      g.engine.updata(all);
      g.engine.threadUpdata(all);
    }
    // Every cell object belongs to a cell, a parked slot, or a block held inside a cell.
    size_t held = 0;
    for (int x = 0; x < 24; ++x)
      for (int y = 0; y < 24; ++y) {
        Block* b = g.engine.getBlock(x, y);
        held += b->getCompressChildrenCount() + (b->isContainParticleBlock() ? 1 : 0);
      }
    // An upper bound: 576 cells plus parked objects plus held blocks. A higher count means some
    // cell object outlived its block.
    EXPECT_LE(g.cells.liveCount(), 24u * 24u + g.engine.unusedObjectCount() + held);
  }
  EXPECT_EQ(Block::liveCount(), before);
}

}  // namespace
