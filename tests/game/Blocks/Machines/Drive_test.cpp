/*
 * Sends power through the drive blocks and reads what arrives at probes, which record the puts
 * they receive. A put travels within the single call to putMe: shafts hand it to the far side,
 * gear sets split it among accepting neighbours, and a drill core turns it into speed. Ticks
 * matter to gear sets, which pass power on once between two ticks and share it by the count of the
 * distribution before. A shaft or gear set that leaves the grid puts zero into its neighbours.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Blocks/Machines/Drive/DrillCore.h"
#include "game/Blocks/Machines/Drive/GearSet.h"
#include "game/Blocks/Machines/Drive/Shaft.h"
#include "game/Blocks/Machines/FrameAnimation.h"
#include "tests/support/PowerKit.h"

namespace {

using game::DrillCore;
using game::GearSet;
using game::IPoint;
using game::Shaft;
using testing_support::MeProbe;
using testing_support::PowerGrid;

// ---- registration -----------------------------------------------------------------------

TEST(DriveTypes, EachTypeStandsInItsIdSlotWithItsConstantsAndRecipe) {
  PowerGrid g;
  const testing_support::TypeRow rows[] = {
      {"shaft", 8, {1, 1}, 0, 13.1f, 3.2f, 0, 1535, 1400, true, {{{"steel", 1}}, 1}},
      {"gearSet", 75, {1, 1}, 0, 13.1f, 3.2f, 300, 1535, 1400, false, {{{"steel", 3}}, 2}},
      {"drillCore",
       86,
       {1, 1},
       0,
       13.1f,
       3.2f,
       300,
       1535,
       1400,
       false,
       {{{"fineSteel", 1}, {"shaft", 1}}, 1}},
      {"propeller", 9, {3, 5}, 60, 3.5f, 7.2f, 0, 1535, 1750, false, {{{"steel", 15}}, 15}},
      {"smallPropeller", 76, {3, 3}, 36, 3.5f, 7.2f, 0, 1535, 1750, true, {{{"steel", 9}}, 9}},
      {"sidePropeller", 49, {3, 3}, 18, 3.5f, 7.2f, 0, 1535, 1750, false, {{{"shaft", 1}, {"steel", 9}}, 9}},
  };
  for (const auto& row : rows) {
    testing_support::expectTypeRow(*g.registry, row);
    EXPECT_FALSE(g.proto(row.name).isCanBind()) << row.name;
    EXPECT_EQ(g.proto(row.name).isCanSettingValue(), -1) << row.name;
  }
}

// ---- shaft ------------------------------------------------------------------------------

TEST(Shaft, PowerCrossesALineOfShaftsStraightWhateverTheirFacing) {
  // With facing 1 the ends point up and down, yet the line still conducts from left to right. The
  // facing counts in isCanReceiveMe, which the next test covers.
  for (int facing : {0, 1}) {
    PowerGrid g;
    MeProbe* engine = g.probe({4, 10});
    for (int x = 5; x <= 9; ++x) g.place<Shaft>({x, 10}, "shaft")->setDir(facing);
    MeProbe* end = g.probe({10, 10});
    g.engine.putMe(engine, {5, 10}, 1000);
    ASSERT_EQ(end->received, std::vector<float>{1000}) << facing;
    EXPECT_EQ(end->lastDir, 3);  // it came from the left
    EXPECT_TRUE(engine->received.empty());
  }
}

TEST(Shaft, AcceptsPowerForAGearSetOnlyAtItsTwoEnds) {
  PowerGrid g;
  auto* shaft = g.place<Shaft>({10, 10}, "shaft");
  MeProbe* right = g.probe({11, 10});
  MeProbe* above = g.probe({10, 11});
  MeProbe* left = g.probe({9, 10});
  shaft->setDir(0);  // ends left and right
  EXPECT_TRUE(shaft->isCanReceiveMe(right));
  EXPECT_TRUE(shaft->isCanReceiveMe(left));
  EXPECT_FALSE(shaft->isCanReceiveMe(above));
  shaft->setDir(1);  // ends up and down
  EXPECT_FALSE(shaft->isCanReceiveMe(right));
  EXPECT_TRUE(shaft->isCanReceiveMe(above));
  EXPECT_FALSE(shaft->isCanReceiveMe(nullptr));
}

TEST(Shaft, TheRotateButtonSwitchesBetweenItsTwoFacings) {
  // Static state shared by all tests in the process: a newly placed shaft takes its facing from
  // it. It is set before placing and put back at the end, so that neither earlier nor later tests
  // interfere; -10 gives facing 0.
  game::RotationBlock::lastPlaceDir = -10;
  PowerGrid g;
  auto* shaft = g.place<Shaft>({10, 10}, "shaft");
  EXPECT_EQ(shaft->getDir(), 0);
  shaft->onRotateButtonClick();
  EXPECT_EQ(shaft->getDir(), 1);
  EXPECT_EQ(game::RotationBlock::lastPlaceDir, 1);
  shaft->onRotateButtonClick();
  EXPECT_EQ(shaft->getDir(), 0);
  // Facings fold onto two by parity: 2 becomes 0 and 3 becomes 1.
  for (auto [asked, got] : {std::pair{2, 0}, {3, 1}, {1, 1}}) {
    shaft->setDir(asked);
    EXPECT_EQ(shaft->getDir(), got) << asked;
  }
  game::RotationBlock::lastPlaceDir = 3;  // another block was last turned to face left
  EXPECT_EQ(g.place<Shaft>({12, 10}, "shaft")->getDir(), 1);
  game::RotationBlock::lastPlaceDir = -10;
}

// A put whose putter stands in the shaft's own cell has no side it came from, so no far side
// to pass it to.
TEST(Shaft, APutFromItsOwnCellGoesNowhere) {
  for (int facing : {0, 1}) {
    PowerGrid g;
    auto* shaft = g.place<Shaft>({10, 10}, "shaft");
    shaft->setDir(facing);
    std::vector<MeProbe*> around;
    for (int d = 0; d < 4; ++d) around.push_back(g.probe(IPoint{10, 10}.getDirPoint(d)));
    g.engine.putMe(shaft, {10, 10}, 1000);
    for (MeProbe* p : around) EXPECT_TRUE(p->received.empty()) << facing;
  }
}

TEST(Shaft, AShaftLeavingTheGridPutsZeroIntoItsFourNeighbours) {
  PowerGrid g;
  g.place<Shaft>({10, 10}, "shaft");
  std::vector<MeProbe*> around;
  for (int d = 0; d < 4; ++d) around.push_back(g.probe(IPoint{10, 10}.getDirPoint(d)));
  g.engine.removeBlock({10, 10});
  for (MeProbe* p : around) EXPECT_EQ(p->received, std::vector<float>{0});
}

// ---- gear set ---------------------------------------------------------------------------

// A gear set at (10, 10) fed from the left, with shafts leading to probes on its other
// sides; a shaft that does not point at the gear set refuses.
struct GearRig {
  GearRig() {
    engine = g.probe({9, 10});
    gear = g.place<GearSet>({10, 10}, "gearSet");
    // Each shaft is turned so that one of its ends touches the gear set; facing 0 would make the
    // shafts above and below refuse.
    g.place<Shaft>({11, 10}, "shaft")->setDir(0);
    g.place<Shaft>({10, 11}, "shaft")->setDir(1);
    g.place<Shaft>({10, 9}, "shaft")->setDir(1);
    right = g.probe({12, 10});
    up = g.probe({10, 12});
    down = g.probe({10, 8});
    g.startPlay();
  }
  void put(float me) { g.engine.putMe(engine, {10, 10}, me); }
  PowerGrid g;
  // The feeding engine is a probe too, so that power returned to it would show.
  MeProbe *engine, *right, *up, *down;
  GearSet* gear;
};

TEST(GearSet, TheFirstDistributionGivesEachTheFullPowerLaterOnesShareIt) {
  GearRig r;
  r.put(1000);
  // No distribution has counted the acceptors yet, so nothing is divided. This one counts 3, and
  // after a tick the next 1000 is split into 333.33 each.
  for (MeProbe* p : {r.right, r.up, r.down}) EXPECT_EQ(p->received, std::vector<float>{1000});
  EXPECT_EQ(r.gear->connectCount, 3);
  r.g.tick({10, 10});
  r.put(1000);
  for (MeProbe* p : {r.right, r.up, r.down}) EXPECT_NEAR(p->last(), 333.33f, 0.01f);
  EXPECT_TRUE(r.engine->received.empty());  // never back to the putter
}

TEST(GearSet, PowerArrivingAgainBeforeItsNextTickIsNotPassedOn) {
  GearRig r;
  r.put(1000);
  r.put(600);  // a second engine, or power come round a loop
  EXPECT_EQ(r.right->received.size(), 1u);
  EXPECT_EQ(r.gear->targetSpeed, 600.0f);  // the gears still follow it
  // The tick reopens the gear set; without it a further put would stop here as the 600 did.
  r.g.tick({10, 10});
  r.put(600);
  EXPECT_EQ(r.right->received.size(), 2u);
}

TEST(GearSet, AGearLoopPassesPowerOnOnceInEachGearSet) {
  PowerGrid g;
  MeProbe* engine = g.probe({9, 10});
  std::vector<GearSet*> gears;
  // Four gear sets in a square. The first, fed by the engine, counts its two gear neighbours; each
  // other one counts the neighbour that did not feed it. Were the power passed on at every
  // arrival, the put would circle without end.
  for (IPoint c : {IPoint{10, 10}, {11, 10}, {11, 11}, {10, 11}})
    gears.push_back(g.place<GearSet>(c, "gearSet"));
  g.startPlay();
  g.engine.putMe(engine, {10, 10}, 900);
  std::vector<int> counts;
  for (GearSet* gear : gears) counts.push_back(gear->connectCount);
  EXPECT_EQ(counts, (std::vector<int>{2, 1, 1, 1}));
  EXPECT_TRUE(engine->received.empty());
}

TEST(GearSet, WithNoAcceptingNeighbourTheNextArrivalIsDividedByFour) {
  PowerGrid g;
  MeProbe* engine = g.probe({9, 10});
  auto* gear = g.place<GearSet>({10, 10}, "gearSet");
  g.startPlay();
  g.engine.putMe(engine, {10, 10}, 1000);
  EXPECT_EQ(gear->connectCount, 0);
  // Placed after the distribution, so the count in use is still 0, and that divides by 4: the one
  // shaft gets 250 of the 1000, not all of it.
  g.place<Shaft>({11, 10}, "shaft");
  MeProbe* out = g.probe({12, 10});
  g.tick({10, 10});
  g.engine.putMe(engine, {10, 10}, 1000);
  EXPECT_EQ(out->received, std::vector<float>{250});
}

TEST(GearSet, FeedsAGeneratorAndItsGearsEaseTowardsThePower) {
  PowerGrid g;
  MeProbe* engine = g.probe({9, 11});
  auto* gear = g.place<GearSet>({10, 11}, "gearSet");
  g.place({11, 10}, "generator");  // its input cell (0, 1) is (11, 11)
  g.startPlay();
  g.engine.putMe(engine, {10, 11}, 1000);
  EXPECT_NEAR(g.sea.charged, 9.0f, 1e-4f);
  g.tick({10, 11});
  EXPECT_FLOAT_EQ(gear->speed, 20.0f);  // 2 % of the way
  EXPECT_EQ(gear->animation.updataFrameDelayPerUnit, 15);
  // Cleared by the tick, which lets the next put through.
  EXPECT_FALSE(gear->isReceiveMe);
}

TEST(GearSet, AGearSetLeavingTheGridPutsZeroIntoItsNeighbours) {
  GearRig r;
  r.put(1000);
  r.g.engine.removeBlock({10, 10});
  for (MeProbe* p : {r.right, r.up, r.down}) EXPECT_EQ(p->last(), 0.0f);
  // The putter is spared in a normal distribution but gets the zero as well when the gear set
  // goes.
  EXPECT_EQ(r.engine->received, std::vector<float>{0});
}

// ---- drill core -------------------------------------------------------------------------

// The listed cores as the drills see them: null for one that was freed.
std::vector<DrillCore*> listedDrillCores() {
  std::vector<DrillCore*> out;
  // The list holds weak references, so a freed core locks to null. The raw pointers keep nothing
  // alive and serve for comparison.
  for (const auto& c : DrillCore::drillCores) out.push_back(c.lock().get());
  return out;
}

TEST(DrillCore, ListsItselfAtPlayStartAndGivesTheDrillAHundredthOfItsPower) {
  PowerGrid g;
  // Placed first but listed second: the list follows position, with x = 10 before x = 12, not the
  // order of placing.
  auto* b = g.place<DrillCore>({12, 10}, "drillCore");
  auto* a = g.place<DrillCore>({10, 10}, "drillCore");
  b->setDir(2);
  g.startPlay();
  EXPECT_EQ(listedDrillCores(), (std::vector<DrillCore*>{a, b}));
  EXPECT_EQ(g.spriteAt({10, 10}), 0);
  EXPECT_EQ(g.spriteAt({12, 10}), 1);  // facing down or left
  b->setDir(1);
  EXPECT_EQ(g.spriteAt({12, 10}), 0);
  MeProbe* engine = g.probe({10, 11});
  g.engine.putMe(engine, {10, 10}, 500);
  EXPECT_FLOAT_EQ(a->getSpeed(), 5.0f);
  g.engine.putMe(engine, {10, 10}, -300);
  EXPECT_FLOAT_EQ(a->getSpeed(), -3.0f);

  game::BlockPtr keep = g.engine.getBlockRef({12, 10});  // e.g. the 3D drill holding it
  g.engine.removeBlock({12, 10});
  ASSERT_EQ(listedDrillCores(), (std::vector<DrillCore*>{a, b}));  // stays listed, marked deleted
  EXPECT_TRUE(b->isNeedDelete());
  // Drops the last owner. Up to here keep held the removed core alive, which is what makes reading
  // b above valid; from here on b must not be followed.
  keep.reset();
  EXPECT_EQ(listedDrillCores(), (std::vector<DrillCore*>{a, nullptr})) << "a freed core reads null";
  g.startPlay();  // the next play start lists afresh
  // Rebuilt, not appended to: a appears once and the empty entry is gone.
  EXPECT_EQ(listedDrillCores(), (std::vector<DrillCore*>{a}));
}

}  // namespace
