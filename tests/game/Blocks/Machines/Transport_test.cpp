#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Blocks/Machines/Transport/BlockMover.h"
#include "game/Blocks/Machines/Transport/Conveyor.h"
#include "game/Blocks/Machines/Transport/Crane.h"
#include "game/Blocks/Machines/Transport/Transfer.h"
#include "tests/support/IndustryKit.h"

namespace {

using game::IPoint;
using testing_support::IndustryGrid;

// A signal block whose output a test sets; it runs no rules.
struct SignalSource : game::SolidBlock {
  static constexpr int kId = game::BlocksManager::MAX_BLOCK_ID - 2;
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "signalSource"};
    return t;
  }
  SignalSource(int id, game::BlocksEngine* p, game::CellObjectId o) : SolidBlock(id, p, o) {
    initBlock(row());
  }
  game::BlockPtr clone(game::BlocksEngine* parent, game::IBlockRegistry&,
                       game::CellObjectId obj) const override {
    return std::make_shared<SignalSource>(blockId, parent, obj);
  }
  void update(game::BlocksEngine&) override {}
  float getRomaoteMe() const override { return value; }
  float value = 0.0f;
};

// ---- powered movers -------------------------------------------------------------------------

constexpr IPoint kAt{5, 5}, kLeft{4, 5}, kRight{6, 5}, kUp{5, 6}, kDown{5, 4};

template <class T>
T* started(IndustryGrid& g, const char* name, int dir = 0, int setting = 0, IPoint at = kAt) {
  auto* m = g.place<T>(at, name, dir, setting);
  g.startPlay();
  m->isWork = true;
  return m;
}

TEST(Transfer, TakesFromItsLeftAndPutsOnAFreeRight) {
  IndustryGrid g;
  auto* t = started<game::Transfer>(g, "transfer");
  g.put(kLeft, "ironOre");
  g.put(kRight, "stone");
  g.tick(kAt);
  EXPECT_EQ(g.nameAt(kLeft), "ironOre");
  EXPECT_FALSE(t->isRun);  // nothing moved: not shown running, though the power was drawn
  EXPECT_EQ(g.sea.pools.electricCalls, 1);
  EXPECT_EQ(g.spriteAt(kAt), 0);
  g.put(kRight, "air");
  g.tick(kAt);
  EXPECT_EQ(g.nameAt(kLeft), "air");
  EXPECT_EQ(g.nameAt(kRight), "ironOre");
  EXPECT_TRUE(t->isRun);
  EXPECT_EQ(g.spriteAt(kAt), 1);
}

// 0.2 a tick, threshold rule (above 0.9 x 0.2): 0.17 is not enough; the grant is spent.
TEST(Transfer, WithoutEnoughPowerNothingMoves) {
  IndustryGrid g;
  auto* t = started<game::Transfer>(g, "transfer");
  g.put(kLeft, "water");
  g.sea.pools.electric = 0.17f;
  g.tick(kAt);
  EXPECT_EQ(g.nameAt(kLeft), "water");
  EXPECT_FALSE(t->isRun);
  EXPECT_EQ(g.sea.pools.electric, 0.0f);
}

TEST(Selector, PassesOnlyBlocksLikeItsSample) {
  struct Case {
    int setting;
    IPoint sample;
  } cases[] = {{0, kUp}, {1, kDown}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    IndustryGrid g;
    auto* s = started<game::Selector>(g, "selector", 0, c.setting);
    EXPECT_EQ(s->targetDir, c.setting + 1);
    g.put(c.sample, "ironOre");
    g.put(kLeft, "stone");
    g.tick(kAt);
    EXPECT_EQ(g.nameAt(kLeft), "stone");
    EXPECT_EQ(g.spriteAt(kAt), 2 * c.setting);
    g.put(kLeft, "ironOre");
    g.tick(kAt);
    EXPECT_EQ(g.nameAt(kRight), "ironOre");
    EXPECT_EQ(g.nameAt(c.sample), "ironOre");
    EXPECT_EQ(g.spriteAt(kAt), 2 * c.setting + 1);
  }
}

// Conveyors at x = 5, rows 2 to 5, facing right and carrying upwards: the block beside them
// climbs one cell per tick at most, whatever order the pass visits them in.
TEST(Conveyor, AColumnLiftsABlockOneCellPerTickNeverTwo) {
  IndustryGrid g;
  for (int y = 2; y <= 5; ++y) g.place({5, y}, "conveyor", 1, 1);
  g.startPlay();
  EXPECT_TRUE(g.as<game::Conveyor>({5, 2})->carriesUpwards());
  g.put({6, 2}, "steel");
  auto rowOf = [&] {
    for (int y = 0; y < 16; ++y)
      if (g.nameAt({6, y}) == "steel") return y;
    return -1;
  };
  std::vector<int> rows{rowOf()};
  for (int t = 0; t < 12 && rows.back() < 6; ++t) {
    g.tickAll();
    rows.push_back(rowOf());
  }
  EXPECT_EQ(rows.back(), 6);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i] - rows[i - 1], 1) << "tick " << i;
}

TEST(Conveyor, CarriesTheBlockOnItsFrontInTheSenseOfItsSetting) {
  struct Case {
    int setting;
    IPoint to;
    int stillSprite;
  } cases[] = {{0, {6, 6}, 0}, {1, {4, 6}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    IndustryGrid g;
    auto* conveyor = g.place<game::Conveyor>(kAt, "conveyor", 0, c.setting);
    g.startPlay();
    EXPECT_TRUE(conveyor->isWork);  // made bound to start with play
    EXPECT_EQ(g.spriteAt(kAt), c.stillSprite);
    g.put(kUp, "copper");
    g.tick(kAt);
    EXPECT_EQ(g.nameAt(c.to), "copper");
    EXPECT_EQ(g.spriteAt(kAt), c.stillSprite + 1);
    g.tick(kAt);  // nothing on its front now: the picture stays
    EXPECT_EQ(g.spriteAt(kAt), c.stillSprite + 1);
  }
}

// A corner facing up: F above, R to the right, D the diagonal up-right. Setting 0 carries
// F -> D -> R -> below R; setting 1 R -> D -> F -> left of F.
TEST(ConveyorCorner, CarriesRoundItsCornerFarthestBlockFirst) {
  struct Case {
    int setting;
    std::vector<IPoint> path;
  } cases[] = {{0, {{5, 6}, {6, 6}, {6, 5}, {6, 4}}}, {1, {{6, 5}, {6, 6}, {5, 6}, {4, 6}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    IndustryGrid g;
    started<game::ConveyorCorner>(g, "conveyorCorner", 0, c.setting);
    g.put(c.path[0], "coal");
    for (size_t i = 1; i < c.path.size(); ++i) {
      g.tick(kAt);
      EXPECT_EQ(g.nameAt(c.path[i]), "coal") << i;
      EXPECT_EQ(g.nameAt(c.path[i - 1]), "air") << i;
    }
  }
}

TEST(ConveyorCorner, ABlockedLeavingBlockStopsTheCorner) {
  IndustryGrid g;
  auto* corner = started<game::ConveyorCorner>(g, "conveyorCorner");
  g.put({6, 5}, "copper");  // R
  g.put({6, 4}, "steel");   // beyond R: taken
  g.put({5, 6}, "coal");    // F, with D free
  g.tick(kAt);
  EXPECT_EQ(g.nameAt({5, 6}), "coal");
  EXPECT_EQ(g.nameAt({6, 6}), "air");
  EXPECT_FALSE(corner->isRun);
}

// A cell of a large machine is only carried where its origin stays inside the grid.
TEST(Movers, ALargeMachineCellNeverEndsWithItsOriginOffTheGrid) {
  struct Case {
    IPoint offset;
    bool moves;
  } cases[] = {{{1, 1}, false}, {{1, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset.toString());
    IndustryGrid g;
    // Facing right: takes from above (5, 2), puts below into the bottom row (5, 0).
    started<game::Transfer>(g, "transfer", 1, 0, {5, 1});
    auto* cell = dynamic_cast<game::LargeBlock*>(g.put({5, 2}, "steamEngine"));
    ASSERT_NE(cell, nullptr);
    cell->setOffset(c.offset);
    g.tick({5, 1});
    EXPECT_EQ(g.nameAt({5, 0}) == "steamEngine", c.moves);
    EXPECT_TRUE(game::BlockMover::canCarry(*cell, cell->getCoor()));
  }
}

// ---- cranes ---------------------------------------------------------------------------------

// Ticks the crane wherever it now stands.
struct CraneRig {
  CraneRig(IndustryGrid& g, const char* name, IPoint at, int dir, int setting) : g(g) {
    crane = g.place<game::CraneBase>(at, name, dir, setting);
    keep = g.engine.getBlockRef(at);
    g.startPlay();
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) keep->update(g.engine);
  }
  IPoint at() const { return crane->getCoor(); }
  IndustryGrid& g;
  game::CraneBase* crane;
  game::BlockPtr keep;
};

TEST(Crane, ExtendsPushingItsColumnAndRetractsPullingItBack) {
  IndustryGrid g;
  CraneRig r(g, "crane", {3, 5}, 1, 3);
  g.put({4, 5}, "steel");
  g.put({5, 5}, "copper");
  g.put({6, 5}, "water");
  r.crane->onWorldModeClick();
  for (int i = 1; i <= 3; ++i) {
    r.tick();
    EXPECT_EQ(r.at(), (IPoint{3 + i, 5}));
    EXPECT_EQ(g.nameAt({4 + i, 5}), "steel");
    EXPECT_EQ(g.nameAt({5 + i, 5}), "copper");
  }
  EXPECT_EQ(g.nameAt({3, 5}), "water");  // what it displaced ends behind it
  EXPECT_EQ(g.nameAt({4, 5}), "air");
  r.tick();
  EXPECT_FALSE(r.crane->isWork);  // the stroke ended
  r.tick(3);
  EXPECT_EQ(r.at(), (IPoint{6, 5}));
  r.crane->onWorldModeClick();
  for (int i = 1; i <= 3; ++i) {
    r.tick();
    EXPECT_EQ(r.at(), (IPoint{6 - i, 5}));
    EXPECT_EQ(g.nameAt({7 - i, 5}), "steel");
    EXPECT_EQ(g.nameAt({8 - i, 5}), "copper");
  }
  r.tick();
  EXPECT_FALSE(r.crane->isWork);
  EXPECT_TRUE(r.crane->isMoveForward);
}

TEST(Crane, AColumnFollowedByABorderOrASolidBeyondItsCountWaits) {
  struct Case {
    const char* name;
    int setting;
    int solids;
    const char* after;
  } cases[] = {{"crane", 3, 1, "border"},
               {"advCrane", 3, 2, "border"},
               // The column is counted up to the list's ten cells: an eleventh solid blocks it.
               {"crane", 20, 12, "air"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.setting));
    IndustryGrid g({30, 10});
    CraneRig r(g, c.name, {2, 5}, 1, c.setting);
    for (int i = 0; i < c.solids; ++i) g.put({3 + i, 5}, "steel");
    g.put({3 + c.solids, 5}, c.after);
    if (auto* adv = dynamic_cast<game::AdvCrane*>(r.crane))
      adv->onReciverWe(1000.0f, 3, nullptr);
    else
      r.crane->onWorldModeClick();
    r.tick(3);
    EXPECT_EQ(r.at(), (IPoint{2, 5}));
    auto* column = dynamic_cast<game::ColumnCrane*>(r.crane);
    EXPECT_LE(column->fillMoveArr(g.engine), game::ColumnCrane::Max_Count);
    if (!dynamic_cast<game::AdvCrane*>(r.crane)) {
      EXPECT_TRUE(r.crane->isWork);  // the stroke stays open
    }
  }
}

TEST(PushCrane, PushesTheBlockAheadOnlyIntoAFluidAirOrParticle) {
  IndustryGrid g;
  CraneRig r(g, "pushCrane", {3, 5}, 1, 5);
  g.put({4, 5}, "steel");
  g.put({5, 5}, "copper");
  r.crane->onWorldModeClick();
  r.tick(2);
  EXPECT_EQ(r.at(), (IPoint{3, 5}));
  EXPECT_TRUE(r.crane->isWork);  // the stroke stays open
  g.put({5, 5}, "water");
  r.tick();
  EXPECT_EQ(r.at(), (IPoint{4, 5}));
  EXPECT_EQ(g.nameAt({5, 5}), "steel");
  EXPECT_EQ(g.nameAt({3, 5}), "water");
  r.tick();  // the steel meets air beyond it and goes on
  EXPECT_EQ(r.at(), (IPoint{5, 5}));
  EXPECT_EQ(g.nameAt({6, 5}), "steel");
}

TEST(PushCrane, RetractsAloneLeavingWhatItPushed) {
  IndustryGrid g;
  CraneRig r(g, "pushCrane", {3, 5}, 1, 2);
  g.put({4, 5}, "steel");
  r.crane->onWorldModeClick();
  r.tick(3);
  EXPECT_EQ(r.at(), (IPoint{5, 5}));
  EXPECT_FALSE(r.crane->isWork);
  r.crane->onWorldModeClick();
  r.tick(3);
  EXPECT_EQ(r.at(), (IPoint{3, 5}));
  EXPECT_EQ(g.nameAt({6, 5}), "steel");
  EXPECT_FALSE(r.crane->isWork);
}

// Facing up, a crane lands in a cell the same pass visits later: it still moves one cell a tick.
TEST(Crane, FacingUpItMovesAtMostOneCellPerTick) {
  for (const char* name : {"crane", "pushCrane"}) {
    SCOPED_TRACE(name);
    IndustryGrid g;
    CraneRig r(g, name, {5, 2}, 0, 6);
    g.put({5, 3}, "steel");
    r.crane->onWorldModeClick();
    std::vector<int> rows;
    for (int t = 0; t < 4; ++t) {
      g.tickAll();
      rows.push_back(r.at().y);
    }
    EXPECT_EQ(rows, (std::vector<int>{3, 4, 5, 6}));
  }
}

TEST(AdvCrane, FollowsTheSignalOfItsSourceAsAPosition) {
  IndustryGrid g;
  CraneRig r(g, "advCrane", {4, 5}, 1, 2);
  SignalSource proto{SignalSource::kId, nullptr, {}};
  auto* source = dynamic_cast<SignalSource*>(g.engine.createBlock({4, 4}, proto, false));
  g.put({5, 5}, "steel");
  source->value = 350.0f;
  g.engine.putWe(source, {4, 5}, 350.0f);
  auto* adv = dynamic_cast<game::AdvCrane*>(r.crane);
  EXPECT_EQ(adv->distance, 3);
  r.tick(5);
  EXPECT_EQ(r.at(), (IPoint{7, 5}));
  EXPECT_EQ(g.nameAt({8, 5}), "steel");
  // The source's output is read on every tick: -150 is one cell behind the start.
  source->value = -150.0f;
  r.tick(6);
  EXPECT_EQ(r.at(), (IPoint{3, 5}));
  EXPECT_EQ(g.nameAt({4, 5}), "steel");
  EXPECT_EQ(adv->offset, -1);
}

// Signals from cells touching the crane's front come from its own column and are ignored.
TEST(Cranes, SignalsFromTheFrontNeighbourAreIgnored) {
  struct Case {
    IPoint putter;
    bool heard;
  } cases[] = {{{4, 5}, false}, {{4, 6}, false}, {{4, 4}, false},
               {{2, 5}, true},  {{3, 6}, true},  {{6, 5}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.putter.toString());
    IndustryGrid g;
    CraneRig r(g, "crane", {3, 5}, 1, 3);
    game::Block* putter = g.put(c.putter, "steel");
    g.engine.putWe(putter, {3, 5}, 1001.0f);
    EXPECT_EQ(r.crane->isWork, c.heard);
  }
}

}  // namespace
