/*
 * Machines that process, move or store goods are checked here, first against a table of their
 * registered properties and then by running them on a small grid. The running tests place a
 * machine, start play, switch it on, put raw blocks beside it and tick its cell, watching the
 * neighbouring cells, the batch fields and the shared pools of power and air. Random draws are
 * queued by the test, so outcomes can be chosen. Play has to start before the switch is set by
 * hand, because starting play rewrites it from the machine's binding.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/Machines/Cargo/Cargohold.h"
#include "game/Blocks/Machines/Cargo/ItemDepositor.h"
#include "game/Blocks/Machines/Industry/Centrifuge.h"
#include "game/Blocks/Machines/Industry/Electrolyser.h"
#include "game/Blocks/Machines/Industry/Grinder.h"
#include "game/Blocks/Machines/Industry/IronFurnace.h"
#include "game/Blocks/Machines/Transport/Conveyor.h"
#include "game/Blocks/Machines/Transport/Crane.h"
#include "game/Blocks/Machines/Transport/Transfer.h"
#include "game/Blocks/Materials/Fire.h"
#include "tests/support/IndustryKit.h"

namespace {

using game::BindId;
using game::IPoint;
using testing_support::IndustryGrid;

// ---- registration -----------------------------------------------------------------------

struct TypeCase {
  const char* name;
  int id;
  float density;
  // Compared by name with the liquid that a placed clone reports; a null pointer here is matched
  // against the word "none".
  const char* molten;  // nullptr: none
  float meltingPoint, maxPress;
  // Keyed by block name, so the comparison depends neither on numeric ids nor on the order in
  // which the recipe lists its parts.
  std::map<std::string, int> recipe;
  // Blocks made by one run of the recipe: a conveyor recipe takes 10 steel and 5 engines but gives
  // 10 conveyors, so one conveyor costs a single steel.
  int yields;
  bool cargoWall;
  // An empty list also means that the block must report that it cannot be bound.
  std::vector<int> binds;
  // A value of -1 marks a block without a setting; its range and setting name are then not
  // compared. A value of 0 does mean that a setting exists.
  int settingStep;
  std::array<int, 2> range;
  const char* settingName;
};

const std::vector<int> kSwitchBinds{BindId::Custom1, BindId::Custom2, BindId::OnAtStart};
// Fills the range column of rows whose step is -1, where the range is not looked at.
constexpr std::array<int, 2> kNoRange{-999999, 999999};

const TypeCase kTypes[] = {
    {"ironFurnace",
     69,
     10.3f,
     "steelLiquid",
     1535,
     1750,
     {{"steel", 8}},
     1,
     false,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"steelFurnace",
     152,
     13.5f,
     "steelLiquid",
     1535,
     1750,
     {{"steel", 1}},
     1,
     false,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"stoneFurnace",
     88,
     13.5f,
     "stoneLiquid",
     1300,
     940,
     {{"stone", 8}},
     1,
     false,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"grinder",
     104,
     10.3f,
     "steelLiquid",
     1535,
     1750,
     {{"fineSteel", 2}, {"steel", 1}, {"smallElectorEngine", 1}},
     1,
     true,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"centrifuge",
     105,
     15.3f,
     "steelLiquid",
     1535,
     1750,
     {{"fineSteel", 4}, {"circuitBoard", 2}, {"smallElectorEngine", 1}},
     1,
     true,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"electrolyser",
     114,
     7.85f,
     "steelLiquid",
     1535,
     1750,
     {{"copper", 1}, {"coal", 1}, {"circuitBoard", 2}, {"fineSteel", 4}},
     1,
     true,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"transfer",
     103,
     10.3f,
     "steelLiquid",
     1535,
     1750,
     {{"steel", 1}, {"smallElectorEngine", 1}},
     1,
     true,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"selector",
     173,
     10.3f,
     "steelLiquid",
     1535,
     1750,
     {{"transfer", 1}, {"advGoodsSensor", 1}},
     1,
     true,
     kSwitchBinds,
     0,
     {0, 1},
     "detect direction"},
    {"conveyor",
     101,
     10.3f,
     "steelLiquid",
     1535,
     1750,
     {{"steel", 10}, {"smallElectorEngine", 5}},
     10,
     false,
     kSwitchBinds,
     0,
     {0, 1},
     "transport direction"},
    {"conveyorCorner",
     102,
     10.3f,
     "steelLiquid",
     1535,
     1750,
     {{"steel", 10}, {"smallElectorEngine", 5}},
     10,
     false,
     kSwitchBinds,
     0,
     {0, 1},
     "transport direction"},
    {"pushCrane",
     60,
     5.3f,
     "steelLiquid",
     1535,
     1550,
     {{"steel", 5}, {"smallElectorEngine", 5}},
     5,
     false,
     {},
     0,
     {0, 20},
     "move value"},
    {"crane",
     28,
     5.3f,
     "steelLiquid",
     1535,
     1550,
     {{"steel", 5}, {"smallElectorEngine", 5}},
     5,
     false,
     {},
     0,
     {0, 20},
     "push move value"},
    {"advCrane",
     163,
     5.3f,
     "steelLiquid",
     1535,
     1550,
     {{"crane", 1}, {"remoteSignalReceiver", 1}, {"circuitBoard", 1}},
     1,
     false,
     {},
     0,
     {0, 20},
     "blocks count"},
    {"cargohold", 84, 7.85f, "steelLiquid", 1535, 1750, {{"steel", 1}}, 1, true, {}, -1, kNoRange, ""},
    {"woodCargohold", 85, 0.75f, nullptr, 3300, 530, {{"wood", 4}}, 4, true, {}, -1, kNoRange, ""},
    {"itemDepositor",
     179,
     5.4f,
     "steelLiquid",
     1535,
     1550,
     {{"fineSteel", 2}, {"steel", 1}, {"smallElectorEngine", 1}},
     1,
     true,
     kSwitchBinds,
     -1,
     kNoRange,
     ""},
    {"itemExtractor",
     178,
     5.4f,
     "steelLiquid",
     1535,
     1550,
     {{"fineSteel", 2}, {"steel", 1}, {"smallElectorEngine", 1}},
     1,
     true,
     kSwitchBinds,
     0,
     {0, 2},
     "direction"},
};

TEST(IndustryCard, EachTypeStandsInItsIdSlotWithItsMatterRecipeBindingsAndSetting) {
  testing_support::MachineGrid::fresh();
  auto registry = game::BlocksManager::create();
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.name);
    // Looking up by id and then comparing the name catches a type that was registered in another
    // type's slot.
    auto* b = dynamic_cast<game::SolidBlock*>(registry->getBlockById(c.id));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getName(), c.name);
    EXPECT_EQ(b->getAttributeCardName(), "industry");
    EXPECT_FLOAT_EQ(b->density, c.density);
    EXPECT_EQ(b->getMeltingPoint(), c.meltingPoint);
    EXPECT_EQ(b->getSolidMaxPress(), c.maxPress);
    EXPECT_EQ(b->isCargohold(), c.cargoWall);
    EXPECT_EQ(b->isWeSystem(), c.id == 84 || c.id == 85 ? 0 : 1);  // the holds are plain walls
    EXPECT_EQ(b->getBindArr(), c.binds);
    EXPECT_EQ(b->isCanBind(), !c.binds.empty());
    EXPECT_EQ(b->isCanSettingValue(), c.settingStep);
    if (c.settingStep >= 0) {
      EXPECT_EQ(b->getSettingValueRank(), c.range);
      EXPECT_EQ(b->getSettingValueName(), c.settingName);
    }
    EXPECT_GE(b->getSprites()->count(), 1);
    // The molten form is resolved on a placed block.
    auto placed = std::dynamic_pointer_cast<game::SolidBlock>(b->clone(nullptr, *registry, {}));
    ASSERT_NE(placed, nullptr);
    const game::Block* molten = placed->getLiquidBlockStatic();
    EXPECT_EQ(molten ? molten->getName() : std::string("none"), c.molten ? c.molten : "none");
    const auto recipes = b->getSyntInfo(*registry);
    // Stops the test before recipes[0] is read if the list is empty, and also rejects a second
    // recipe.
    ASSERT_EQ(recipes.size(), 1u);
    std::map<std::string, int> got;
    // Ids are turned back into names here to match the keys used in the table.
    for (auto [id, count] : recipes[0].syntData) got[registry->getBlockById(id)->getName()] = count;
    EXPECT_EQ(got, c.recipe);
    EXPECT_EQ(recipes[0].produeNumber, c.yields);
  }
  game::BlocksManager::reset();
}

// ---- switching ---------------------------------------------------------------------------

// Every switched machine: on at play start only when bound so, a tap toggles, a bound
// button holds, a signal above 500 switches on.
TEST(IndustrySwitching, TapsButtonsSignalsAndTheStartBinding) {
  const char* names[] = {"ironFurnace", "steelFurnace",   "stoneFurnace", "grinder",
                         "centrifuge",  "electrolyser",   "transfer",     "selector",
                         "conveyor",    "conveyorCorner", "itemDepositor"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    IndustryGrid g;
    auto* off = dynamic_cast<game::SolidBlock*>(g.place({3, 3}, name));
    auto* on = dynamic_cast<game::SolidBlock*>(g.place({8, 3}, name));
    // Some switched machines derive from SolidBlock and others from RotationBlock, which makes two
    // unrelated instances of the template. The first cast gives null for the second kind, so the
    // lambda falls through; the second result is dereferenced unchecked, so the cell must hold one
    // of the two.
    auto work = [&](IPoint c) {
      if (auto* s = g.as<game::SwitchedMachine<game::SolidBlock>>(c)) return s->isWork;
      return g.as<game::SwitchedMachine<game::RotationBlock>>(c)->isWork;
    };
    off->setBindId(BindId::Custom1);
    on->setBindId(BindId::OnAtStart);
    g.startPlay();
    EXPECT_FALSE(work({3, 3}));
    EXPECT_TRUE(work({8, 3}));
    game::Block* b = g.at({3, 3});
    b->onWorldModeClick();
    EXPECT_TRUE(work({3, 3}));
    b->onWorldModeClick();
    EXPECT_FALSE(work({3, 3}));
    dynamic_cast<game::SolidBlock*>(b)->onPreesButtonClick(true);
    EXPECT_TRUE(work({3, 3}));
    // Exactly 500 is not above the limit, and the signal does more than fail to switch on: it
    // switches off the machine that the button had just started.
    b->onReciverWe(500.0f, 0, nullptr);
    EXPECT_FALSE(work({3, 3}));
    b->onReciverWe(500.5f, 0, nullptr);
    EXPECT_TRUE(work({3, 3}));
  }
}

TEST(IndustrySwitching, ConveyorsAreMadeBoundToStartWithPlayAndTheExtractorIgnoresSignals) {
  IndustryGrid g;
  // The binding is read from the prototypes, so a newly placed conveyor has it without any call to
  // setBindId.
  for (const char* name : {"conveyor", "conveyorCorner"})
    EXPECT_EQ(dynamic_cast<const game::SolidBlock&>(g.proto(name)).getCurrentBindId(), BindId::OnAtStart)
        << name;
  auto* x = g.place<game::ItemExtractor>({3, 3}, "itemExtractor");
  g.startPlay();
  // The signal is well above the 500 that starts the other switched machines, so staying off shows
  // that the extractor does not react to it. A tap still works.
  x->onReciverWe(1001.0f, 0, nullptr);
  EXPECT_FALSE(x->isWork);
  x->onWorldModeClick();
  EXPECT_TRUE(x->isWork);
}

// ---- grinder and centrifuge ----------------------------------------------------------------

// A rotary machine facing up at (5, 5): input on its left (4, 5), output on its right (6, 5).
constexpr IPoint kMachine{5, 5}, kIn{4, 5}, kOut{6, 5};

template <class T>
T* switchedOn(IndustryGrid& g, const char* name, int dir = 0) {
  auto* m = g.place<T>(kMachine, name, dir);
  // Starting play would clear the switch of a machine not bound to the start, so isWork is set
  // afterwards; in the other order the machine would stand idle.
  g.startPlay();
  m->isWork = true;
  return m;
}

// Runs working ticks, taking every product away, until the batch ends (or `limit` ticks).
std::vector<std::string> collect(IndustryGrid& g, IPoint out, int limit = 2000) {
  std::vector<std::string> products;
  auto* m = dynamic_cast<game::SolidBlock*>(g.at(kMachine));
  for (int i = 0; i < limit; ++i) {
    g.tick(kMachine);
    // Emptying the cell after noting the product matters: a machine with several products per
    // batch cannot place the next one while the output is occupied.
    if (!g.at(out)->isAir()) {
      products.emplace_back(g.nameAt(out));
      g.put(out, "air");
    }
    // A rotary machine also has no target before its first batch, so the loop ends only once
    // something has been made. For other machines the cast gives null and the loop runs to its
    // limit.
    if (dynamic_cast<game::RotaryProcessor*>(m) &&
        dynamic_cast<game::RotaryProcessor*>(m)->targetBlockId < 0 && !products.empty())
      break;
  }
  return products;
}

TEST(Grinder, EachRawBlockGivesItsProductsOnTheRightSide) {
  struct Case {
    const char* raw;
    const char* product;
    int count;
  } cases[] = {{"copper", "copperPowder", 2}, {"sulfur", "sulfurPowder", 2},      {"steel", "ironPowder", 2},
               {"stone", "dinas", 1},         {"ironOre", "coarseIronOre", 3},    {"coal", "coalPowder", 2},
               {"lead", "leadPowder", 2},     {"copperOre", "coarseCopperOre", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    IndustryGrid g;
    switchedOn<game::Grinder>(g, "grinder");
    g.put(kIn, c.raw);
    const auto products = collect(g, kOut);
    // The expected vector holds the product name repeated count times, so a wrong kind, a missing
    // block or an extra one all fail the same check.
    EXPECT_EQ(products, std::vector<std::string>(c.count, c.product));
    EXPECT_TRUE(g.at(kIn)->isAir());
  }
}

// Water has no entry in the grinder's table, so even after five powered ticks no batch is begun
// and the progress does not move.
TEST(Grinder, AnInputOfNoRowStaysAndTheMachineWaits) {
  IndustryGrid g;
  auto* m = switchedOn<game::Grinder>(g, "grinder");
  g.put(kIn, "water");
  g.tick(kMachine, 5);
  EXPECT_EQ(g.nameAt(kIn), "water");
  EXPECT_EQ(m->targetBlockId, -1);
  EXPECT_EQ(m->getProgress(), 0.0f);
}

// In single precision 0.01 and 0.005 added up reach 1 only after 101 and 201 working ticks;
// the product comes on the tick after.
TEST(RotaryProcessors, SinglePrecisionTickCountsOfABatch) {
  struct Case {
    const char* name;
    const char* raw;
    int ticks;
  } cases[] = {{"grinder", "steel", 101}, {"centrifuge", "coarseIronOre", 201}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IndustryGrid g;
    // Both machines are handled through their common base, which is enough to read the progress.
    auto* m = switchedOn<game::RotaryProcessor>(g, c.name);
    g.put(kIn, c.raw);
    int n = 0;
    // The second condition keeps a machine that never starts from looping forever.
    while (m->getProgress() < 1.0f && n < 1000) {
      g.tick(kMachine);
      ++n;
      // Nothing may appear while progress builds up, including on the tick that brings it to 1.
      EXPECT_TRUE(g.at(kOut)->isAir());
    }
    EXPECT_EQ(n, c.ticks);
    g.tick(kMachine);
    EXPECT_FALSE(g.at(kOut)->isAir());
  }
}

// A pool that grants 20 a tick: the grinder (50, works above 45) works on every third tick.
TEST(RotaryProcessors, AccumulatingGrantWorksOnceTheGatheredPowerIsEnough) {
  IndustryGrid g;
  auto* m = switchedOn<game::Grinder>(g, "grinder");
  // The replacement ignores the amount asked for and hands out 20 each time. The store goes 20,
  // 40, 60: the third value is the first above 45, so the machine works on tick 3.
  g.sea.pools.grantElectric = [](game::Block&, float) { return 20.0f; };
  g.put(kIn, "steel");
  std::vector<int> working;
  for (int t = 1; t <= 9; ++t) {
    const float before = m->getProgress();
    g.tick(kMachine);
    if (m->getProgress() != before) working.push_back(t);
    EXPECT_EQ(m->isRun, m->getProgress() != before) << t;
  }
  EXPECT_EQ(working, (std::vector<int>{3, 6, 9}));
  // Working empties the store completely. Of the 60 gathered, the 10 beyond the machine's 50 are
  // not carried over, which is why the rhythm stays at three ticks.
  EXPECT_EQ(m->receive.store, 0.0f);
  // Switched off, what was gathered stays for later.
  g.tick(kMachine);
  m->isWork = false;
  g.tick(kMachine);
  // One more tick gathered 20 before the switch went off. The tick after it neither adds to that
  // amount nor clears it.
  EXPECT_EQ(m->receive.store, 20.0f);
}

TEST(RotaryProcessors, ABlockedOutputKeepsTheFinishedBatchAndThenGivesOnePerWorkingTick) {
  IndustryGrid g;
  auto* m = switchedOn<game::Grinder>(g, "grinder");
  g.put(kIn, "ironOre");
  g.put(kOut, "stone");
  // More than the 101 ticks the batch needs, so the machine has been finished and waiting for some
  // time with all three products still to give.
  g.tick(kMachine, 150);
  EXPECT_GE(m->getProgress(), 1.0f);
  EXPECT_EQ(m->targetCount, 3);
  EXPECT_EQ(g.nameAt(kOut), "stone");
  g.put(kOut, "air");
  // The progress stays full while products remain, so the three blocks come on three successive
  // ticks without another 101 ticks of work between them.
  for (int i = 0; i < 3; ++i) {
    g.tick(kMachine);
    EXPECT_EQ(g.nameAt(kOut), "coarseIronOre") << i;
    g.put(kOut, "air");
  }
  EXPECT_EQ(m->targetBlockId, -1);
}

TEST(RotaryProcessors, SidesTurnWithTheFacingAndTheSelectedMachineShowsItsProgress) {
  IndustryGrid g;
  auto* m = switchedOn<game::Grinder>(g, "grinder", 1);  // facing right: input above, output below
  m->setIsSelecting(true);
  g.put({5, 6}, "coal");
  // 101 ticks fill the progress and one more puts out the first powder.
  g.tick(kMachine, 102);
  EXPECT_EQ(g.nameAt({5, 4}), "coalPowder");
  ASSERT_FALSE(g.sea.progressShown.empty());
  // The tick that takes the coal already adds its 0.01 and shows the progress afterwards, so the
  // first value shown is not 0.
  EXPECT_FLOAT_EQ(g.sea.progressShown.front(), 0.01f);
}

TEST(RotaryProcessors, SpritesTurnOverOrLightWhileWorking) {
  IndustryGrid g;
  // No input is placed, yet the sprite changes: the grinder's picture follows powered ticks, not a
  // batch in work.
  switchedOn<game::Grinder>(g, "grinder");
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    g.tick(kMachine);
    seen.push_back(g.spriteAt(kMachine));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
  g.as<game::Grinder>(kMachine)->isWork = false;
  g.tick(kMachine);
  EXPECT_EQ(g.spriteAt(kMachine), 1);  // left as it was

  IndustryGrid c;
  auto* cf = switchedOn<game::Centrifuge>(c, "centrifuge");
  c.tick(kMachine);
  EXPECT_EQ(c.spriteAt(kMachine), 1);
  // Unlike the grinder, which keeps its last picture, the centrifuge goes back to sprite 0 when it
  // is switched off.
  cf->isWork = false;
  c.tick(kMachine);
  EXPECT_EQ(c.spriteAt(kMachine), 0);
}

TEST(Centrifuge, CoarseOresRefineIntoTwoFineOres) {
  IndustryGrid g;
  switchedOn<game::Centrifuge>(g, "centrifuge");
  g.put(kIn, "coarseLeadOre");
  EXPECT_EQ(collect(g, kOut), (std::vector<std::string>{"fineLeadOre", "fineLeadOre"}));
}

// The draws v (and r for a count) pick what one dinas block becomes.
TEST(Centrifuge, DinasDrawsPickThePowder) {
  struct Case {
    // The first number picks the product and the second, where there is one, the amount: 0.2 gives
    // one powder and 0.5 gives two. Some rows sit on an edge: 0.019 still gives uraniumPowder,
    // while exactly 0.02 gives the dinas back.
    std::vector<float> draws;
    const char* product;
    int count;
  } cases[] = {{{0.0f}, "uraniumPowder", 1},
               {{0.019f}, "uraniumPowder", 1},
               {{0.02f}, "dinas", 1},
               {{0.05f, 0.7f}, "coalPowder", 2},
               {{0.1f, 0.2f}, "copperPowder", 1},
               {{0.15f, 0.5f}, "ironPowder", 2},
               {{0.2f, 0.0f}, "sulfurPowder", 1},
               {{0.25f, 0.99f}, "leadPowder", 2},
               {{0.3f}, "dinas", 1},
               {{0.9f}, "dinas", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product + std::string(" ") + std::to_string(c.draws[0]));
    IndustryGrid g;
    auto* m = switchedOn<game::Centrifuge>(g, "centrifuge");
    g.put(kIn, "dinas");
    g.random.values.assign(c.draws.begin(), c.draws.end());
    // One tick is enough, because the product and its count are fixed when the input is taken,
    // long before the batch is finished.
    g.tick(kMachine);
    // An empty queue shows that the second draw was made in the rows that list one.
    EXPECT_TRUE(g.random.values.empty());
    ASSERT_NE(m->targetBlock(), nullptr);
    EXPECT_EQ(m->targetBlock()->getName(), c.product);
    EXPECT_EQ(m->targetCount, c.count);
  }
}

// A draw is made on every working tick without a batch, whatever the input; another input
// is left alone.
TEST(Centrifuge, TheDinasDrawIsMadeAndDroppedForOtherInputs) {
  IndustryGrid g;
  auto* m = switchedOn<game::Centrifuge>(g, "centrifuge");
  g.put(kIn, "stone");
  // With dinas as input, 0.01 would give uraniumPowder, so an untouched stone shows that the value
  // was drawn and then ignored. Two ticks use up both values.
  g.random.values = {0.01f, 0.01f};
  g.tick(kMachine, 2);
  EXPECT_TRUE(g.random.values.empty());
  EXPECT_EQ(g.nameAt(kIn), "stone");
  EXPECT_EQ(m->targetBlockId, -1);
}

// Over many batches: uranium powder in about 2 of 100, the dinas given back in about 70.
TEST(Centrifuge, DinasShares) {
  IndustryGrid g;
  auto* m = switchedOn<game::Centrifuge>(g, "centrifuge");
  game::SeededRandom seeded(7);
  constexpr int kBatches = 4000;
  // A batch uses at most two draws, so 8000 values cover 4000 batches. The fixed seed makes the
  // counts the same on each run.
  for (int i = 0; i < 2 * kBatches; ++i) g.random.values.push_back(seeded.value());
  std::map<std::string, int> made;
  for (int i = 0; i < kBatches && !g.random.values.empty(); ++i) {
    g.put(kIn, "dinas");
    // Clearing the old batch and calling the table directly starts a new one at once, instead of
    // ticking about 200 times for each of the 4000 batches.
    m->endBatch();
    m->compositeTableMethod(g.engine, *g.at(kIn));
    ++made[m->targetBlock()->getName()];
  }
  // Random spread for 4000 batches is about 0.002 here and 0.007 for the dinas share, so the
  // tolerances leave more than three times that.
  EXPECT_NEAR(made["uraniumPowder"] / double(kBatches), 0.02, 0.008);
  EXPECT_NEAR(made["dinas"] / double(kBatches), 0.70, 0.025);
}

// ---- electrolyser ---------------------------------------------------------------------------

TEST(Electrolyser, RowOrderBeatsDirectionOrder) {
  IndustryGrid g;
  auto* e = switchedOn<game::Electrolyser>(g, "electrolyser");
  g.put({5, 4}, "distilledWater");  // below: looked at first
  g.put({4, 5}, "water");           // left
  g.tick(kMachine);
  EXPECT_EQ(g.nameAt({4, 5}), "air");
  EXPECT_EQ(g.nameAt({5, 4}), "distilledWater");
  EXPECT_EQ(e->targetBlock()->getName(), "chlorine");
  EXPECT_FALSE(e->productAir);
  EXPECT_EQ(e->totalTargetCount, 20);
}

// Products go to the first free neighbour below, left, right, above; a batch of 20 takes
// 100 working ticks and a distilled-water batch pours 500 air on each of them.
TEST(Electrolyser, ProductsGoToTheOnlyFreeNeighbourAndABatchTakesAHundredWorkingTicks) {
  IndustryGrid g;
  auto* e = switchedOn<game::Electrolyser>(g, "electrolyser");
  g.put({5, 4}, "distilledWater");
  g.put({4, 5}, "steel");
  g.put({6, 5}, "copper");
  g.tick(kMachine);        // takes the distilled water below
  // The water's cell became air when it was taken, and below is the first place tried for a
  // product, so it has to be filled to force the hydrogen upwards.
  g.put({5, 4}, "stone");  // only the cell above is free now
  // Ticks start at 1 because the tick that took the water above already counts as a working one.
  int made = 0, ticks = 1;
  while (e->targetBlockId >= 0 && ticks < 500) {
    g.tick(kMachine);
    ++ticks;
    if (g.nameAt({5, 6}) == "hydrogen") {
      ++made;
      // Clearing the cell keeps it free for the next block; 20 blocks in 100 ticks means one for
      // every five ticks on average.
      g.put({5, 6}, "air");
    }
  }
  EXPECT_EQ(made, 20);
  EXPECT_EQ(ticks, 100);
  // 100 ticks of 500 make 50000, which includes the tick that took the water.
  EXPECT_FLOAT_EQ(g.sea.pools.airCharged, 100 * 500.0f);
  EXPECT_EQ(g.nameAt({6, 5}), "copper");
  EXPECT_EQ(g.nameAt({4, 5}), "steel");
  EXPECT_FALSE(e->productAir);
}

// Threshold rule: a grant not above 450 idles the tick and is spent.
TEST(Electrolyser, ThresholdRuleAndItsPicture) {
  IndustryGrid g;
  auto* e = switchedOn<game::Electrolyser>(g, "electrolyser");
  // Exactly 450 is the highest amount that still fails. The pool ends at 0 although no work was
  // done, so this power is lost, not gathered as in the grinder.
  g.sea.pools.electric = 450.0f;
  g.put({5, 4}, "water");
  g.tick(kMachine);
  EXPECT_EQ(g.sea.pools.electric, 0.0f);
  EXPECT_EQ(g.nameAt({5, 4}), "water");
  EXPECT_FALSE(e->isRun);
  EXPECT_EQ(g.spriteAt(kMachine), 0);
  g.sea.pools.electric = 451.0f;
  e->setIsSelecting(true);
  g.tick(kMachine);
  EXPECT_TRUE(e->isRun);
  EXPECT_EQ(g.spriteAt(kMachine), 1);
  // The electrolyser shows 0 on the tick that takes its input, where the grinder already shows its
  // first step.
  EXPECT_EQ(g.sea.progressShown, (std::vector<float>{0.0f}));
}

// ---- batches across saving, loading and destruction ------------------------------------------

TEST(ProcessingMachines, ABatchSurvivesSavingAndLoading) {
  IndustryGrid g;
  auto* e = switchedOn<game::Electrolyser>(g, "electrolyser");
  g.put({5, 4}, "distilledWater");
  g.tick(kMachine, 3);
  game::Block::JsonWriter w = game::Block::JsonWriter::object();
  e->onWorldModeSave(w);
  EXPECT_EQ(w["ta"], g.proto("hydrogen").blockId);
  // Three ticks have not yet produced any hydrogen, so the whole count of 20 is still to come.
  EXPECT_EQ(w["co"], 20);
  EXPECT_EQ(w["pa"], 1);
  auto* loaded = g.place<game::Electrolyser>({10, 10}, "electrolyser");
  loaded->onWorldModeLoad(w, {10, 10});
  // Comparing addresses shows that the loaded batch points to the registered prototype, not to a
  // hydrogen block of its own.
  EXPECT_EQ(loaded->targetBlock(), &g.proto("hydrogen"));
  EXPECT_FLOAT_EQ(loaded->progress, e->progress);
  EXPECT_EQ(loaded->targetCount, 20);
  EXPECT_TRUE(loaded->productAir);
  EXPECT_EQ(loaded->totalTargetCount, 0);  // not saved
}

TEST(ProcessingMachines, AMissingOrNonPositiveProductIdLoadsAsNoBatch) {
  IndustryGrid g;
  // The three records have no product id, an id of 0, and an id of -1 together with a progress of
  // 0.5. The last shows that saved progress does not bring a batch to life without a valid
  // product.
  for (const char* record : {R"({"id":"104","x":"5","y":"5"})", R"({"id":"104","x":"5","y":"5","ta":"0"})",
                             R"({"id":"104","x":"5","y":"5","ta":"-1","pg":"0.5"})"}) {
    SCOPED_TRACE(record);
    auto* m = g.place<game::Grinder>(kMachine, "grinder");
    m->onWorldModeLoad(game::Block::JsonData::parse(record), kMachine);
    EXPECT_EQ(m->targetBlock(), nullptr);
    EXPECT_EQ(m->targetBlockId, -1);
  }
}

// The product in work is a type, not a block: destroying the machine leaves nothing behind.
TEST(ProcessingMachines, ADestroyedMachineDropsItsBatch) {
  IndustryGrid g;
  auto* m = switchedOn<game::Grinder>(g, "grinder");
  g.put(kIn, "ironOre");
  g.tick(kMachine, 3);
  ASSERT_NE(m->targetBlock(), nullptr);
  // The reference keeps the machine alive after it leaves the grid, so its fields can still be
  // read through m.
  game::BlockPtr keep = g.engine.getBlockRef(kMachine);
  // Counted while the machine exists; since keep holds it, it is still counted after the removal,
  // which leaves room for just one new block.
  const long live = game::Block::liveCount();
  g.engine.removeBlock(kMachine);
  EXPECT_EQ(m->targetBlockId, -1);
  EXPECT_EQ(m->targetCount, 0);
  EXPECT_LE(game::Block::liveCount(), live + 1);  // the cell's new air block only
}

// ---- furnaces ------------------------------------------------------------------------------

constexpr IPoint kFurnace{5, 5}, kAbove{5, 6};

TEST(Furnaces, ASwitchedOffEmptyFurnaceSwallowsFuelAndBurnsOnlyWhenSwitchedOn) {
  IndustryGrid g;
  auto* f = g.place<game::IronFurnace>(kFurnace, "ironFurnace");
  g.put({6, 5}, "diesel");
  g.startPlay();
  const float calorific = g.proto("diesel").getCalorific();
  g.tick(kFurnace);
  EXPECT_EQ(g.nameAt({6, 5}), "air");
  EXPECT_FLOAT_EQ(f->storeFuel, calorific);
  EXPECT_FLOAT_EQ(f->fuelTotalCalorific, calorific);
  g.tick(kFurnace);
  EXPECT_EQ(g.nameAt(kAbove), "air");
  // Without being switched on, the furnace does not even ask for air, although it now has fuel.
  EXPECT_EQ(g.sea.pools.airCalls, 0);
  f->onWorldModeClick();
  g.tick(kFurnace);
  auto* fire = g.as<game::Fire>(kAbove);
  ASSERT_NE(fire, nullptr);
  // A burning tick uses one hundredth of fuelTotalCalorific and passes it to the fire, which
  // leaves 99 percent in the store.
  EXPECT_FLOAT_EQ(fire->getCalorific(), calorific / 100.0f);
  EXPECT_NEAR(f->storeFuel, calorific * 0.99f, 0.01f);
  EXPECT_EQ(g.spriteAt(kFurnace), 1);
}

TEST(Furnaces, UnderASolidTheFurnaceHeatsItInstead) {
  IndustryGrid g;
  auto* f = g.place<game::IronFurnace>(kFurnace, "ironFurnace");
  auto* steel = g.put(kAbove, "steel");
  g.startPlay();
  f->isWork = true;
  // Both fields are set because the total fixes the size of each portion while the store is what
  // gets used up: a total of 1000 gives portions of 10.
  f->storeFuel = f->fuelTotalCalorific = 1000.0f;
  const float heat = steel->heatQuantity;
  g.tick(kFurnace);
  // The second factor is that portion of 10, so the steel gains 120000 in one tick and no fire is
  // created.
  EXPECT_FLOAT_EQ(steel->heatQuantity - heat, 12000.0f * 10.0f);
  EXPECT_EQ(g.nameAt(kAbove), "steel");
}

TEST(Furnaces, TooLittleAirIdlesTheTickAndIsSpent) {
  IndustryGrid g;
  auto* f = g.place<game::IronFurnace>(kFurnace, "ironFurnace");
  g.startPlay();
  f->isWork = true;
  f->storeFuel = f->fuelTotalCalorific = 1000.0f;
  // This amount is just too little. The air is used up all the same, but the fuel stays at 1000
  // because nothing burned.
  g.sea.pools.air = 270.0f;
  g.tick(kFurnace);
  EXPECT_EQ(g.sea.pools.air, 0.0f);
  EXPECT_EQ(f->storeFuel, 1000.0f);
  EXPECT_EQ(g.nameAt(kAbove), "air");
  EXPECT_EQ(g.spriteAt(kFurnace), 0);
}

// Neighbouring fluid fuel first (below, right, left, above), then the ship's own list: coal
// for the iron and stone furnaces, fuel gas for the steel furnace. Solid fuel beside a
// furnace and fire are not swallowed.
TEST(Furnaces, WhereEachFurnaceFindsItsFuel) {
  struct Case {
    const char* furnace;
    const char* taken;  // the name of the cell that becomes air
  } cases[] = {{"ironFurnace", "coal"}, {"stoneFurnace", "coal"}, {"steelFurnace", "dieselGas"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.furnace);
    IndustryGrid g;
    // All three furnace types are handled by the same class; the type name decides which fuel they
    // look for.
    auto* f = g.place<game::IronFurnace>(kFurnace, c.furnace);
    g.put({6, 5}, "wood");  // a solid fuel beside it: never swallowed
    g.put({5, 4}, "fire");
    // Coal and dieselGas are both present in every case, so a furnace must pick its own kind and
    // not merely take the one it finds.
    g.put({15, 10}, "coal");
    g.put({18, 10}, "dieselGas");
    g.startPlay();
    const IPoint where = std::string(c.taken) == "coal" ? IPoint{15, 10} : IPoint{18, 10};
    // Read before the tick, since the cell is air afterwards. The furnace is never switched on, so
    // the whole amount must still be in its store.
    const float calorific = g.at(where)->getCalorific();
    g.tick(kFurnace);
    EXPECT_EQ(g.nameAt(where), "air");
    EXPECT_FLOAT_EQ(f->storeFuel, calorific);
    EXPECT_EQ(g.nameAt({6, 5}), "wood");
    EXPECT_EQ(g.nameAt({5, 4}), "fire");
  }
}

}  // namespace
