/*
 * Checks the machines that move fluids and air between neighbouring cells: plain, advanced and
 * vacuum pumps, valves and the pressurizer. A rig fills the grid with air, places a machine
 * between a source and a target, and ticks single cells, so the order of ticks decides how far a
 * fluid gets. Tests compare block pointers to see whether a block really changed cells, and read
 * `sea.requests` to see how much power was asked for. The same switches, namely tap, button,
 * signal and binding, recur across the machines.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"
#include "game/Blocks/Machines/Pumps/AdvPump.h"
#include "game/Blocks/Machines/Pumps/Pressurizer.h"
#include "game/Blocks/Machines/Pumps/Pump.h"
#include "game/Blocks/Machines/Pumps/Valve.h"
#include "tests/support/ShipGridKit.h"

namespace {

using game::BindId;
using game::Block;
using game::IPoint;
using testing_support::ShipGrid;

constexpr IPoint kPump{5, 5};
constexpr IPoint kBelow{5, 4}, kAbove{5, 6};  // source and target of a pump facing up

// A pump facing up with water behind it and air of the given pressure in front.
template <class T = game::Pump>
struct PumpRig {
  // fillAir comes first because it would otherwise cover the pump and the water. The head a pump
  // works against is targetPress minus sourcePress, so the defaults give a head of 0.
  explicit PumpRig(std::string_view type = "pump", float targetPress = 100.0f, float sourcePress = 100.0f) {
    g.fillAir();
    pump = g.place<T>(kPump, type);
    pump->isWork = true;
    water = g.put(kBelow, "water");
    water->press = sourcePress;
    g.at(kAbove)->press = targetPress;
  }
  ShipGrid g;
  T* pump;
  Block* water;
};

// head is target pressure minus source pressure, pool is the electricity available, asked is the
// expected request, and moves tells whether the water reaches the target.
struct DemandCase {
  float head, pool;
  float asked;
  bool moves;
};

TEST(Pump, AsksForPowerOnlyAgainstAHeadAbove500) {
  // Above 500 the request is head / 50, so 500.5 asks for 10.01 and 1000 asks for 20. The pump
  // runs once it gets about 90 percent of that: with 20 asked, 17.99 fails and 18.01 is enough. At
  // 500 or below, a negative head included, it runs on an empty pool.
  for (const DemandCase c :
       {DemandCase{500.0f, 0.0f, 0.0f, true}, DemandCase{500.5f, 0.0f, 10.01f, false},
        DemandCase{500.5f, 1e9f, 10.01f, true}, DemandCase{1000.0f, 17.99f, 20.0f, false},
        DemandCase{1000.0f, 18.01f, 20.0f, true}, DemandCase{-300.0f, 0.0f, 0.0f, true}}) {
    PumpRig r("pump", 100.0f + c.head);
    r.g.sea.electric = c.pool;
    r.g.tick(kPump);
    // A running pump files a request even when it needs nothing, so a free move shows up as one
    // entry of 0. A pump that is switched off files none.
    ASSERT_EQ(r.g.sea.requests.size(), 1u) << c.head;
    EXPECT_NEAR(r.g.sea.requests[0], c.asked, 1e-3f) << c.head;
    EXPECT_EQ(r.g.at(kAbove) == r.water, c.moves) << "head " << c.head << " pool " << c.pool;
    EXPECT_EQ(r.g.spriteAt(kPump), c.moves ? 1 : 0);
  }
}

TEST(Pump, PressesIntoAFluidUntilItHoldsFifty) {
  PumpRig r;
  // With a liquid in front there is no swap. The source block becomes a compressed child of the
  // target and adds its pressure, 100 + 100 = 200, while air takes its old cell.
  auto* target = dynamic_cast<game::LiquidBlock*>(r.g.put(kAbove, "water"));
  target->press = 100.0f;
  r.g.tick(kPump);
  EXPECT_EQ(target->getCompressChildrenCount(), 1);
  EXPECT_FLOAT_EQ(target->press, 200.0f);
  EXPECT_TRUE(r.g.at(kBelow)->isAir());
  EXPECT_FALSE(r.g.cells.find(r.water->getBlockObject())->visible) << "the moved block only hides";

  PumpRig full;
  auto* crowded = dynamic_cast<game::LiquidBlock*>(full.g.put(kAbove, "water"));
  // A liquid holds at most 50 compressed children, so this one is full before the pump runs.
  for (int i = 0; i < 50; ++i)
    crowded->addCompressChild(full.g.engine.createBlockWithNotPlace(full.g.proto("water"), *crowded));
  crowded->press = 100.0f;  // no head, so no power needed
  full.g.tick(kPump);
  EXPECT_EQ(full.g.at(kBelow), full.water) << "refused: the source stays";
}

TEST(Pump, SwitchesByTapButtonSignalAndBindingAndSavesIt) {
  PumpRig r;
  r.pump->isWork = false;
  r.g.tick(kPump);
  EXPECT_EQ(r.g.at(kBelow), r.water) << "off: nothing moves";
  EXPECT_TRUE(r.g.sea.requests.empty());
  // The signal has to exceed 500; exactly 500 leaves the pump off. After that the tap toggles,
  // while the button sets the state it is given.
  r.pump->onReciverWe(500.0f, 2, nullptr);
  EXPECT_FALSE(r.pump->isWork);
  r.pump->onReciverWe(500.01f, 2, nullptr);
  EXPECT_TRUE(r.pump->isWork);
  r.pump->onWorldModeClick();
  EXPECT_FALSE(r.pump->isWork);
  r.pump->onPreesButtonClick(true);
  EXPECT_TRUE(r.pump->isWork);

  // The pump is running and turned to direction 1 when it is saved, and the record is loaded into
  // a second pump in another cell. Both values therefore have to come from the record.
  Block::JsonWriter rec;
  r.pump->setDir(1);
  r.pump->onWorldModeSave(rec);
  EXPECT_EQ(rec.begin().key(), "id");
  EXPECT_EQ(std::prev(rec.end()).key(), "isWork") << "after the rotation keys";
  auto* loaded = r.g.place<game::Pump>({9, 9}, "pump");
  loaded->onWorldModeLoad(rec, {9, 9});
  EXPECT_TRUE(loaded->isWork);
  EXPECT_EQ(loaded->getDir(), 1);

  // The load left isWork on, so it is cleared first; otherwise the check would pass even if the
  // binding did nothing.
  loaded->isWork = false;
  loaded->setBindId(BindId::OnAtStart);
  loaded->onPoolerModeInitFinish();
  EXPECT_TRUE(loaded->isWork);
  EXPECT_EQ(loaded->getBindArr(), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_TRUE(loaded->isCargohold());
}

// A gas cell walled in above, below and on one side, with air on the other side.
TEST(Pump, GasBesideAPumpOnATiltedShipNeverMovesSideways) {
  // The steel wall is the control case: it shows that the tilt alone pushes the gas into the air
  // on the right. With a pump in the same place the gas must stay.
  for (std::string_view wall : {"steel", "pump"}) {
    ShipGrid g;
    g.fillAir();
    g.sea.pitchValue = -0.5f;
    const IPoint at{8, 8};
    // Steam with nothing cooler around it, so it does not condense.
    g.put(at + IPoint{0, 1}, "steel", 150);
    g.put(at + IPoint{0, -1}, "steel", 150);
    g.put(at + IPoint{-1, 0}, wall, 150);
    g.put(at + IPoint{1, 0}, "air", 150);
    Block* gas = g.put(at, "waterGas", 150);
    // Guards the setup: if the steam had condensed, the test would be watching a liquid and its
    // result would say nothing about gas.
    ASSERT_EQ(gas->getPState(), game::PState::gas);
    bool moved = false;
    // The gas may need several ticks to drift, so the loop allows 20 and stops at the first move.
    for (int i = 0; i < 20 && !moved; ++i) {
      g.tick(at);
      moved = g.at(at) != gas;
    }
    if (wall == "pump") {
      EXPECT_FALSE(moved);
      EXPECT_EQ(gas->moveTrend, -1);
    } else {
      EXPECT_TRUE(moved) << "without the pump it drifts into the air";
    }
  }
}

// ---- advanced and vacuum pumps ----------------------------------------------------

TEST(AdvPump, RunsInFullOnAnyPositiveGrant) {
  // A head of 1000 asks for 25 and a head of 0 still asks for 5, which fits 5 + head / 50. The cap
  // grants just 1 of the 25, yet the water moves, where the plain pump would need about 18.
  PumpRig<game::AdvPump> r("advPump", 1100.0f);
  r.g.sea.grantCap = 1.0f;
  r.g.tick(kPump);
  EXPECT_FLOAT_EQ(r.g.sea.requests.at(0), 25.0f);
  EXPECT_EQ(r.g.at(kAbove), r.water);

  PumpRig<game::AdvPump> unpowered("advPump");
  unpowered.g.sea.electric = 0.0f;
  unpowered.g.tick(kPump);
  EXPECT_FLOAT_EQ(unpowered.g.sea.requests.at(0), 5.0f);
  EXPECT_EQ(unpowered.g.at(kBelow), unpowered.water);
  EXPECT_EQ(unpowered.g.spriteAt(kPump), 1) << "only a switched-off pump shows idle";
}

// Three pumps facing right at x 5, 6, 7 on row 5, water at x 4, air at x 8.
struct LineRig {
  // The middle pump's type can be changed to build a mixed line. Naming "vacuumPump" works because
  // a vacuum pump is also an AdvPump, which the cast in pump() relies on.
  explicit LineRig(std::string_view middle = "advPump") {
    g.fillAir();
    for (int x = 5; x <= 7; ++x) {
      auto* p = g.place<game::AdvPump>({x, 5}, x == 6 ? middle : "advPump");
      p->setDir(1);
      p->isWork = true;
    }
    water = g.put({4, 5}, "water");
  }
  game::AdvPump& pump(int x) { return dynamic_cast<game::AdvPump&>(*g.at({x, 5})); }
  // Ticks run in pumping direction, so one pass can carry a block from the source through all
  // three pumps to the target.
  void tickLine() {
    for (int x = 5; x <= 7; ++x) g.tick({x, 5});
  }
  ShipGrid g;
  Block* water;
};

TEST(AdvPump, ALineHandsAFluidBlockOnToTheLastTarget) {
  LineRig r;
  // The water goes from x 4 into pump 6, then into pump 7, and the third tick sets it down at x 8.
  // While held it occupies no cell, so it must be visible again at the end.
  r.g.tick({5, 5});
  EXPECT_EQ(r.pump(6).getStorageWater().get(), r.water) << "handed to the next pump";
  EXPECT_TRUE(r.g.at({4, 5})->isAir());
  r.g.tick({6, 5});
  r.g.tick({7, 5});
  EXPECT_EQ(r.g.at({8, 5}), r.water);
  EXPECT_TRUE(r.g.cells.find(r.water->getBlockObject())->visible);
  for (int x = 5; x <= 7; ++x) EXPECT_FALSE(r.pump(x).isStorageWater());

  LineRig blocked("vacuumPump");
  blocked.tickLine();
  EXPECT_EQ(blocked.g.at({4, 5}), blocked.water) << "another pump type takes no hand-over";
}

TEST(AdvPump, KeepsItsHeldBlockWhileTheTargetRefusesIt) {
  LineRig r;
  r.g.tick({5, 5});  // the second pump now holds the water
  // This liquid replaces the third pump and so becomes the second pump's target. Being full, it
  // refuses the water, which must then stay in storage and not get lost.
  auto* crowded = dynamic_cast<game::LiquidBlock*>(r.g.put({7, 5}, "water"));
  for (int i = 0; i < 50; ++i)
    crowded->addCompressChild(r.g.engine.createBlockWithNotPlace(r.g.proto("water"), *crowded));
  r.g.tick({6, 5});
  EXPECT_EQ(r.pump(6).getStorageWater().get(), r.water);
}

TEST(AdvPump, ADestroyedPumpPutsItsHeldBlockBackOrFreesIt) {
  {
    LineRig r;
    r.g.tick({5, 5});
    // Front (7, 5) and back (5, 5) hold pumps. To the right of a pump facing right is (6, 4),
    // which is air, so the water lands there although (6, 6) is free too.
    r.g.engine.removeBlock({6, 5});  // the holder leaves the grid in play
    EXPECT_EQ(r.g.at({6, 4}), r.water) << "released into the first air neighbour: front, back, then right";
    EXPECT_TRUE(r.g.cells.find(r.water->getBlockObject())->visible);
  }
  {
    LineRig r;
    r.g.tick({5, 5});
    for (IPoint c : {IPoint{6, 6}, IPoint{6, 4}}) r.g.put(c, "steel");
    r.g.put({7, 5}, "steel");
    r.g.put({5, 5}, "steel");
    // The counts are taken after the steel is in place, so the blocks it replaced do not enter the
    // difference. With steel on all four sides the held water has nowhere to go.
    const long blocks = Block::liveCount();
    const size_t objects = r.g.cells.liveCount();
    r.g.engine.removeBlock({6, 5});
    EXPECT_EQ(Block::liveCount(), blocks - 1) << "the held block is freed with the pump";
    EXPECT_EQ(r.g.cells.liveCount(), objects - 1) << "and its cell object with it";
  }
}

TEST(VacuumPump, DrawsTenPerTickFromAirAndPassesItDownALine) {
  PumpRig<game::VacuumPump> r("vacuumPump");
  r.g.put(kBelow, "air")->press = 25.0f;
  r.g.at(kAbove)->press = 0.0f;
  // The pump takes 10, 10 and then the remaining 5, so the source stops at 0 without going
  // negative and the target gains exactly the 25 that was lost.
  for (float left : {15.0f, 5.0f, 0.0f}) {
    r.g.tick(kPump);
    EXPECT_FLOAT_EQ(r.g.at(kBelow)->press, left);
  }
  EXPECT_FLOAT_EQ(r.g.at(kAbove)->press, 25.0f);

  LineRig line("vacuumPump");
  line.g.put({4, 5}, "air")->press = 30.0f;
  // Replacing the first pump discards the direction and the running state the rig had set, so both
  // are set again below.
  line.g.put({5, 5}, "vacuumPump");
  auto& first = line.pump(5);
  first.setDir(1);
  first.isWork = true;
  line.g.put({7, 5}, "air")->press = 0.0f;  // the line: vacuum pumps at 5 and 6, air after
  line.g.tick({5, 5});
  EXPECT_FLOAT_EQ(line.pump(6).storageAirPress, 10.0f);
  line.g.tick({6, 5});
  EXPECT_FLOAT_EQ(line.g.at({7, 5})->press, 10.0f);
  // With the first pump off, nothing refills the second one. Ticking it again would raise the
  // target above 10 if its stored pressure had not been cleared on release.
  first.isWork = false;
  line.g.tick({6, 5});
  EXPECT_FLOAT_EQ(line.g.at({7, 5})->press, 10.0f) << "released once: a stopped line makes no pressure";
}

// ---- valve -------------------------------------------------------------------------

struct ValveCase {
  // An even dir joins the cells above and below, an odd one those at the sides. A passage swaps
  // two blocks, so both flags of a pair are true together. Pairs of the same material, air with
  // air or water with water, stay put.
  int dir;
  const char* up;
  const char* down;
  const char* left;
  const char* right;
  bool upMoves, downMoves, leftMoves, rightMoves;
};

TEST(Valve, LetsLiquidFallGasRiseOrFluidPassSidewaysWhenOpen) {
  const ValveCase cases[] = {
      {0, "water", "air", "air", "air", true, true, false, false},
      {2, "water", "air", "air", "air", true, true, false, false},
      {0, "air", "chlorine", "air", "air", true, true, false, false},
      {2, "air", "air", "air", "air", false, false, false, false},
      {1, "air", "air", "water", "air", false, false, true, true},
      {3, "air", "air", "air", "chlorine", false, false, true, true},
      {1, "air", "air", "water", "water", false, false, false, false},
  };
  for (const ValveCase& c : cases) {
    ShipGrid g;
    g.fillAir();
    const IPoint at{8, 8};
    auto* valve = g.place<game::Valve>(at, "valve");
    valve->setDir(c.dir);
    Block* up = g.put(at + IPoint{0, 1}, c.up);
    Block* down = g.put(at + IPoint{0, -1}, c.down);
    Block* left = g.put(at + IPoint{-1, 0}, c.left);
    Block* right = g.put(at + IPoint{1, 0}, c.right);
    g.tick(at);
    // The first tick runs with the valve still closed. Without it, a valve that ignored its state
    // would pass the later checks.
    EXPECT_EQ(g.at(at + IPoint{0, 1}), up) << "closed: nothing moves";
    valve->onWorldModeClick();
    g.tick(at);
    EXPECT_EQ(g.spriteAt(at), 1);
    EXPECT_EQ(g.at(at + IPoint{0, 1}) != up, c.upMoves) << c.dir << c.up << c.down << c.left << c.right;
    EXPECT_EQ(g.at(at + IPoint{0, -1}) != down, c.downMoves) << c.dir << c.up << c.down;
    EXPECT_EQ(g.at(at + IPoint{-1, 0}) != left, c.leftMoves) << c.dir << c.left << c.right;
    EXPECT_EQ(g.at(at + IPoint{1, 0}) != right, c.rightMoves) << c.dir << c.left << c.right;
  }
}

TEST(Valve, OpensAtPlayStartOnlyWhenBoundToOnAtStart) {
  ShipGrid g;
  g.fillAir();
  auto* bound = g.place<game::Valve>({3, 3}, "valve");
  auto* plain = g.place<game::Valve>({6, 3}, "valve");
  bound->setBindId(BindId::OnAtStart);
  // Opened by hand before play, this valve must be closed again by the start, so its state before
  // play does not carry over.
  plain->isTurnOn = true;
  g.startPlay();
  EXPECT_TRUE(bound->isTurnOn);
  EXPECT_FALSE(plain->isTurnOn);
  g.tick({3, 3});
  EXPECT_EQ(g.spriteAt({3, 3}), 1);
  // The valve is already open and its open sprite was drawn by the tick, so a second "on" must not
  // mark it as changed. The signal of 100 then does close it and sets the mark.
  bound->onPreesButtonClick(true);
  EXPECT_FALSE(bound->isStateChanged) << "no change, nothing to redraw";
  bound->onReciverWe(100.0f, 0, nullptr);
  EXPECT_FALSE(bound->isTurnOn);
  EXPECT_TRUE(bound->isStateChanged);
}

TEST(Pressurizer, SwitchesAndTakesItsSettingButChangesNoNeighbour) {
  ShipGrid g;
  g.fillAir();
  const IPoint at{8, 8};
  auto* p = g.place<game::Pressurizer>(at, "pressurizer");
  g.place<Block>({3, 3}, "pressGenerator");
  // The setting is given before play because the start turns it into the target: a non-zero value
  // makes the pressurizer follow it, and addPress becomes 50000.
  p->setSettingValue(50000);
  g.startPlay();
  EXPECT_TRUE(p->isFollowSettingValue);
  EXPECT_FLOAT_EQ(p->addPress, 50000.0f);
  // While it follows the setting, a signal of 900 just switches it on. The ticks that follow must
  // leave the four neighbours at their initial pressure of 100.
  p->onReciverWe(900.0f, 0, nullptr);
  EXPECT_TRUE(p->isWork);
  for (int i = 0; i < 5; ++i) {
    g.tick(at);
    g.tick({3, 3});
  }
  for (int dir = 0; dir < 4; ++dir) EXPECT_FLOAT_EQ(g.at(at)->getNeighborBlock(dir)->press, 100.0f);
  EXPECT_TRUE(g.sea.requests.empty());

  // A setting of 0 ends the following at once, without a new start, and from then on the signal's
  // value itself becomes addPress.
  p->setSettingValue(0);
  p->onReciverWe(123.0f, 0, nullptr);
  EXPECT_FLOAT_EQ(p->addPress, 123.0f) << "not following the setting: the signal is the target";
  EXPECT_EQ(p->getSettingValueRank(), (std::array<int, 2>{0, 50000}));
  EXPECT_EQ(g.proto("pressGenerator").isWeSystem(), 0);
}

}  // namespace
