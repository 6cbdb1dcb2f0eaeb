/*
 * Runs the engines tick by tick and compares the power they put into a probe beside their output
 * cell. Each rig places one engine at kAt inside a hull; a test then sets the supply (electricity,
 * air, fuel, water or temperatures) and the throttle by hand, starts play and ticks the origin,
 * where the engine's work is done. Outputs ease towards a target, so the expected lists are chains
 * in which each value follows from the one before. Ticking the remaining cells matters for intake,
 * for pictures and for broken engines, whose cells each put zero.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/Machines/Engines/DieselEngine.h"
#include "game/Blocks/Machines/Engines/ElectorEngine.h"
#include "game/Blocks/Machines/Engines/SmallElectorEngine.h"
#include "game/Blocks/Machines/Engines/SteamEngine.h"
#include "game/Blocks/Machines/Engines/SteamTurbine.h"
#include "game/Blocks/Machines/Engines/StirlingEngine.h"
#include "game/Blocks/Machines/PoolerEngineSound.h"
#include "game/Blocks/Materials/Wood.h"
#include "tests/support/MachineTestKit.h"

namespace {

using game::BindId;
using game::IPoint;
using game::IRect;
using testing_support::MachineGrid;
using testing_support::MeProbe;

// Wide enough for the largest engine here, 6 by 3 at kAt, its neighbours, and the distant coal
// cell at {30, 20}.
const IRect kInside{2, 2, 34, 24};
constexpr IPoint kAt{10, 10};  // every engine's origin in these tests

// A grid with a hull, one engine of that type at kAt and a probe at the engine's output.
template <class T>
struct EngineRig {
  // The output is an offset from the origin to the cell just outside the engine: {5, 1} for a 5 by
  // 3 engine is right of its middle row, whose columns are 0 to 4. The engine is null if the name
  // belongs to a type other than T.
  explicit EngineRig(std::string_view name, IPoint output) {
    g.hull(kInside);
    engine = dynamic_cast<T*>(g.place(kAt, name));
    probe = g.probe(kAt + output);
  }
  T* cell(IPoint offset) { return g.as<T>(kAt + offset); }
  // Ticks the origin alone, so n ticks give n steps of the engine. Use tickCells where the other
  // cells have work of their own, such as swallowing fuel or choosing their picture.
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) g.tick(kAt);
  }
  // Every cell of the engine once, origin first.
  void tickCells() {
    const IPoint size = engine->getSize();
    // Column by column, each from the bottom up. Tests with several fuel cells rely on this order
    // to know which engine cell looks first.
    for (int x = 0; x < size.x; ++x)
      for (int y = 0; y < size.y; ++y) g.tick(kAt + IPoint{x, y});
  }
  MachineGrid g;
  T* engine = nullptr;
  MeProbe* probe = nullptr;
};

void expectReceived(const MeProbe& p, const std::vector<float>& want, float tol = 0.01f) {
  // The sizes must match before the loop indexes both lists. A failed ASSERT leaves this helper
  // but not the test that called it.
  ASSERT_EQ(p.received.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(p.received[i], want[i], tol) << "put " << i;
}

// ---- registration -----------------------------------------------------------------------

TEST(Engines, EachTypeStandsInItsIdSlotWithItsSizeIconAndRecipe) {
  MachineGrid::fresh();
  auto registry = game::BlocksManager::create();
  struct Case {
    const char* name;
    int id;
    IPoint size;
    int icon;
    std::map<std::string, int> recipe;
    int yields;
  } cases[] = {
      {"smallElectorEngine", 87, {3, 1}, 12, {{"winding", 2}, {"steel", 3}, {"copper", 1}, {"shaft", 3}}, 3},
      {"electorEngine", 21, {5, 3}, 32, {{"winding", 4}, {"steel", 15}, {"copper", 10}, {"shaft", 5}}, 15},
      {"dieselEngine", 15, {5, 3}, 32, {{"steel", 15}, {"fineSteel", 5}, {"shaft", 5}}, 15},
      {"steamEngine", 67, {3, 3}, 20, {{"steel", 9}, {"gearSet", 2}, {"shaft", 3}}, 9},
      {"steamTurbine", 63, {6, 3}, 18, {{"fineSteel", 18}, {"gearSet", 9}, {"shaft", 6}}, 18},
      {"stirlingEngine", 22, {3, 3}, 36, {{"fineSteel", 2}, {"steel", 9}, {"shaft", 3}}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* b = dynamic_cast<game::LargeBlock*>(registry->getBlockById(c.id));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getName(), c.name);
    EXPECT_EQ(b->getSize(), c.size);
    EXPECT_EQ(b->getSyntIconSpriteIndex(), c.icon);
    // The icon is an index into the type's own sprites and so must lie below their count.
    EXPECT_GT(b->getSprites()->count(), c.icon);
    EXPECT_EQ(b->getMeltingPoint(), 1535.0f);
    const auto recipes = b->getSyntInfo(*registry);
    ASSERT_EQ(recipes.size(), 1u);
    // Keyed by name, so the comparison depends neither on the order of the ingredients nor on
    // their ids.
    std::map<std::string, int> got;
    for (auto [id, count] : recipes[0].syntData) got[registry->getBlockById(id)->getName()] = count;
    EXPECT_EQ(got, c.recipe);
    EXPECT_EQ(recipes[0].produeNumber, c.yields);
  }
  EXPECT_TRUE(registry->getBlockById(67)->isRootUnlock());
  EXPECT_FALSE(registry->getBlockById(21)->isRootUnlock());
  game::BlocksManager::reset();
}

TEST(Engines, BindingsAndSettingValues) {
  MachineGrid g;
  auto binds = [&](const char* n) { return dynamic_cast<const game::SolidBlock&>(g.proto(n)).getBindArr(); };
  EXPECT_EQ(binds("smallElectorEngine"), (std::vector<int>{3}));
  EXPECT_EQ(binds("electorEngine"), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(binds("dieselEngine"), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(binds("steamEngine"), (std::vector<int>{3}));
  EXPECT_FALSE(g.proto("steamTurbine").isCanBind());
  EXPECT_FALSE(g.proto("stirlingEngine").isCanBind());
  const auto& small = dynamic_cast<const game::SolidBlock&>(g.proto("smallElectorEngine"));
  const auto& large = dynamic_cast<const game::SolidBlock&>(g.proto("electorEngine"));
  EXPECT_EQ(small.isCanSettingValue(), 3);
  EXPECT_EQ(small.getSettingValueRank(), (std::array<int, 2>{0, 5600}));
  // The small motor starts at the top of its range, the large one at 11000 out of 50000.
  EXPECT_EQ(small.currentSettingValue, 5600);
  EXPECT_EQ(large.getSettingValueRank(), (std::array<int, 2>{0, 50000}));
  EXPECT_EQ(large.currentSettingValue, 11000);
  EXPECT_EQ(large.getSettingValueName(), "max power");
  EXPECT_EQ(g.proto("dieselEngine").isCanSettingValue(), -1);
}

// ---- electric motors --------------------------------------------------------------------

struct MotorRig : EngineRig<game::ElectorEngine> {
  // The setting of 10000 is the output at full throttle and asks for a hundredth of it, 100
  // electricity, per tick. The supply is large enough not to run short unless a test lowers it.
  MotorRig() : EngineRig("electorEngine", {5, 1}) {
    engine->setSettingValue(10000);
    g.sea.electric = 1e9f;
  }
};

TEST(ElectorEngine, APowerBarPushThroughItsBindingEasesTheOutputOverTicks) {
  MotorRig r;
  r.engine->setBindId(BindId::PowerBar);
  r.g.startPlay();
  EXPECT_EQ(r.g.bound.size(), 15u);  // every cell answers with the origin's id
  EXPECT_EQ(r.engine->maxMeOutput, 10000.0f);
  EXPECT_EQ(r.engine->comsume, 100.0f);
  r.g.powerBar(1.0f);
  for (int i = 0; i < 3; ++i) r.g.tickAll(kInside);
  // Each tick closes a tenth of the gap to 10000: 0 + 1000, then 1000 + 900, then 1900 + 810.
  expectReceived(*r.probe, {1000, 1900, 2710});
  // Three ticks at 100 each: although all fifteen cells were ticked, the engine asks once per
  // tick.
  EXPECT_NEAR(r.g.sea.electricRequested, 300.0f, 0.01f);
  EXPECT_EQ(r.g.spriteAt(kAt + IPoint{0, 1}), game::ElectorEngine::kLampLit);
  // The direction button turns it towards the negative maximum from the next step on.
  r.g.directionButton(false);
  r.g.tickAll(kInside);
  r.g.tickAll(kInside);
  // This tick still moves towards +10000, 2710 + 729. The one after it aims at -10000 and gives
  // 3439 - 1343.9 = 2095.1, so a reversal slows the engine down gradually.
  EXPECT_NEAR(r.probe->received[3], 3439.0f, 0.01f);
  EXPECT_NEAR(r.probe->received[4], 3439.0f + 0.1f * (-10000 - 3439), 0.01f);
  EXPECT_GT(game::PoolerEngineSound::electorEngineVolume, 0.0f);
}

TEST(ElectorEngine, ATapStartsFromRestWithTheFastStep) {
  MotorRig r;
  r.g.startPlay();
  r.cell({3, 2})->onWorldModeClick();  // passed on to the origin
  EXPECT_EQ(r.engine->powerBarValue, 1.0f);
  r.tick(4);
  // The tick after the tap still puts 0. The next makes the fast step, 30 % of 10000, and from
  // there on a tenth of the gap applies: 3000 + 700, then 3700 + 630.
  expectReceived(*r.probe, {0, 3000, 3700, 4330});
}

TEST(ElectorEngine, HalfTheRequestGrantedDeliversHalfTheOutput) {
  MotorRig r;
  r.g.startPlay();
  r.engine->onWorldModeClick();
  for (int i = 0; i < 3; ++i) {
    // Refilled for each tick, because a request uses the supply up.
    r.g.sea.electric = 50;  // of 100 asked
    r.tick();
  }
  // Half of 0, 3000 and 3700: a short grant scales what is delivered, while the easing underneath
  // advances as if fully supplied.
  expectReceived(*r.probe, {0, 1500, 1850});
}

TEST(ElectorEngine, NoElectricityPutsZeroAndRestsTheEasing) {
  MotorRig r;
  r.g.startPlay();
  r.engine->onWorldModeClick();
  r.tick(3);  // 0, 3000, 3700
  r.g.sea.electric = 0;
  r.tick();
  EXPECT_EQ(r.probe->last(), 0.0f);
  // With the easing back at 0, a returning supply starts the motor from rest and not from the 3700
  // it had reached.
  EXPECT_EQ(r.engine->eased.lastOutputMe, 0.0f);
  EXPECT_EQ(r.g.spriteAt(kAt + IPoint{0, 1}), 5);  // lamp dark: its own tile
}

TEST(ElectorEngine, APressButtonTogglesAFifteenCellEngineOnEachPress) {
  MotorRig r;
  r.engine->setBindId(BindId::Custom1);
  r.g.startPlay();
  // The press reaches each bound cell and each one flips the origin's throttle. Fifteen is odd, so
  // the throttle ends up changed; the four-cell engine below shows the even case.
  r.g.pressButton(BindId::Custom1, true);  // 15 flips through the origin
  EXPECT_EQ(r.engine->powerBarValue, 1.0f);
  r.g.pressButton(BindId::Custom1, false);  // a release does nothing
  EXPECT_EQ(r.engine->powerBarValue, 1.0f);
  r.g.pressButton(BindId::Custom1, true);
  EXPECT_EQ(r.engine->powerBarValue, 0.0f);
}

// A 2 x 2 engine standing in for a four-cell machine bound to a press button.
struct FourCellDiesel : game::MachineType<FourCellDiesel, game::DieselEngine> {
  // The spec gives a size of four cells and includes the press-button bindings, which is all the
  // even-count case needs.
  static constexpr game::MachineSpec kSpec{.density = 10.3f,
                                           .redCrack = false,
                                           .size = {2, 2},
                                           .binds = {BindId::PowerBar, BindId::Custom1, BindId::Custom2}};
  FourCellDiesel(int id, game::BlocksEngine* p, game::CellObjectId o) : MachineType(id, p, o, kSpec) {}
};

TEST(DieselEngine, AFourCellEngineBoundToAPressButtonIsFlippedAnEvenNumberOfTimes) {
  MachineGrid g;
  g.hull(kInside);
  game::BlockPtr proto = FourCellDiesel(74, nullptr, {}).clone(nullptr, *g.registry, {});
  g.engine.createBlockBase(kAt, *proto, true)->onBuilderModeCreated();
  auto* origin = g.as<FourCellDiesel>(kAt);
  // All four cells must exist before play starts, since the number of bound cells decides the
  // result.
  ASSERT_NE(g.as<FourCellDiesel>(kAt + IPoint{1, 1}), nullptr);
  origin->setBindId(BindId::Custom2);
  g.startPlay();
  EXPECT_EQ(g.bound.size(), 4u);
  g.pressButton(BindId::Custom2, true);
  // Four flips run 0, 1, 0, 1, 0 and cancel out, so one press leaves the throttle where it was.
  EXPECT_EQ(origin->powerBarValue, 0.0f);
}

TEST(ElectorEngine, AMirroredEngineDrivesTheCellOnItsOtherSide) {
  MotorRig r;
  // Turned before play starts. The probe of the rig stays on the right and must then receive
  // nothing, not even a zero.
  r.engine->onRotateButtonClick();
  MeProbe* left = r.g.probe(kAt + IPoint{-1, 1});
  r.g.startPlay();
  r.engine->onWorldModeClick();
  r.tick(2);
  EXPECT_EQ(left->received.size(), 2u);
  EXPECT_EQ(left->last(), 3000.0f);
  EXPECT_TRUE(r.probe->received.empty());
  // The lamp moved to (4, 1), lit in the mirrored pictures.
  EXPECT_EQ(r.g.spriteAt(kAt + IPoint{4, 1}), game::ElectorEngine::kLampLit + 16);
}

TEST(ElectorEngine, ASettingChangeAimsTheNextTickFromTheCurrentOutput) {
  MotorRig r;
  r.g.startPlay();
  r.engine->onWorldModeClick();
  r.tick(2);  // 0, 3000
  r.cell({2, 2})->setSettingValue(20000);
  EXPECT_EQ(r.engine->maxMeOutput, 20000.0f);
  EXPECT_EQ(r.engine->comsume, 200.0f);
  // The step is recomputed at once from the output reached: a tenth of 17000 is 1700. The setting
  // was changed through the cell {2, 2}, so the origin's values show that it was passed on.
  EXPECT_NEAR(r.engine->eased.outPutAcc, 0.1f * (20000 - 3000), 0.01f);
}

TEST(SmallElectorEngine, ShowsItsRunningFrameOnEveryCellWhileItWorks) {
  EngineRig<game::SmallElectorEngine> r("smallElectorEngine", {3, 0});
  r.g.sea.electric = 1e9f;
  r.g.startPlay();
  // A hundredth of the default setting of 5600.
  EXPECT_EQ(r.engine->comsume, 56.0f);
  r.engine->onWorldModeClick();
  // Each cell picks its picture in its own tick, so all three are ticked, the origin first. The
  // running pictures follow the three resting ones, hence x + 3.
  r.tickCells();
  for (int x = 0; x < 3; ++x) EXPECT_EQ(r.g.spriteAt(kAt + IPoint{x, 0}), x + 3) << x;
  r.g.sea.electric = 0;
  r.tickCells();
  for (int x = 0; x < 3; ++x) EXPECT_EQ(r.g.spriteAt(kAt + IPoint{x, 0}), x) << x;
}

TEST(SmallElectorEngine, ABrokenMotorPutsZeroAndSilencesTheDieselSound) {
  EngineRig<game::SmallElectorEngine> r("smallElectorEngine", {3, 0});
  r.g.sea.electric = 1e9f;
  r.g.startPlay();
  r.engine->onWorldModeClick();
  r.tick(3);
  game::PoolerEngineSound::dieselEngineVolume = 0.7f;
  r.g.engine.removeBlock(kAt + IPoint{1, 0});
  // Set again after the removal, so that the silence checked below comes from the tick of the
  // remaining cell and not from the removal itself.
  game::PoolerEngineSound::dieselEngineVolume = 0.7f;
  // The last cell is ticked, not the origin: a surviving cell of a broken motor puts the zero by
  // itself.
  r.g.tick(kAt + IPoint{2, 0});
  EXPECT_EQ(r.probe->last(), 0.0f);
  EXPECT_EQ(game::PoolerEngineSound::dieselEngineVolume, 0.0f);
}

// ---- diesel -----------------------------------------------------------------------------

struct DieselRig : EngineRig<game::DieselEngine> {
  // Play starts with an empty fuel store and throttle 0; tests add fuel or a tap afterwards. Air
  // is plentiful unless a test lowers it.
  DieselRig() : EngineRig("dieselEngine", {5, 1}) {
    g.sea.air = 1e9f;
    g.startPlay();
  }
};

TEST(DieselEngine, ATapRunsItOnFuelAndAirAndBurnsWhatItDelivers) {
  DieselRig r;
  r.engine->storeFuel = 100;
  r.cell({4, 2})->onWorldModeClick();
  r.tick(4);
  expectReceived(*r.probe, {0, 3000, 3700, 4330});
  // Full throttle asks for 3000 air on each tick, including the first, which delivers 0.
  EXPECT_NEAR(r.g.sea.airRequested, 4 * 3000.0f, 0.01f);
  // Fuel follows the output delivered, not the time run: 2.5 * 11030 / 12000 is about 2.3, which
  // leaves about 97.7. The first tick costs nothing.
  EXPECT_NEAR(r.engine->storeFuel, 100 - 2.5f * (3000 + 3700 + 4330) / 12000, 1e-3f);
  EXPECT_EQ(r.g.spriteAt(kAt + IPoint{0, 1}), game::DieselEngine::kLampLit);
}

TEST(DieselEngine, AtThrottleZeroItAsksNoAirPutsZeroAndDoesNotRefuel) {
  DieselRig r;
  r.engine->storeFuel = 100;
  game::Block* fuel = r.g.put(kAt + IPoint{-1, 0}, "diesel");
  // Makes sure the cell is real fuel, so that its staying in place below means something.
  ASSERT_GT(fuel->getCalorific(), 0.0f);
  r.tickCells();
  EXPECT_EQ(r.g.sea.airRequested, 0.0f);
  EXPECT_EQ(r.probe->last(), 0.0f);
  // The store still holds fuel, and the diesel alongside is left alone. With the same throttle of
  // 0 but an empty store, the next test sees a cell swallowed.
  EXPECT_EQ(r.engine->storeFuel, 100.0f);
  EXPECT_EQ(r.g.nameAt(kAt + IPoint{-1, 0}), "diesel");
}

TEST(DieselEngine, AnEmptyEngineSwallowsOneFuelCellBesideAnyOfItsCells) {
  DieselRig r;
  const float calorific = r.g.put(kAt + IPoint{2, 3}, "diesel")->getCalorific();  // above the top row
  r.g.put(kAt + IPoint{5, 0}, "diesel");                                          // right of the bottom row
  r.tickCells();
  // The store takes the whole value of one cell and is then no longer empty, so the cells ticked
  // later do not look for more. Column 2 is ticked before column 4, which is why the diesel at {5,
  // 0} survives.
  EXPECT_EQ(r.engine->storeFuel, calorific);
  EXPECT_EQ(r.g.nameAt(kAt + IPoint{2, 3}), "air");  // the first cell to look, (2, 2), found it
  EXPECT_EQ(r.g.nameAt(kAt + IPoint{5, 0}), "diesel");
}

TEST(DieselEngine, WhenTheAirRunsShortItStandsAndTheAirIsSpent) {
  DieselRig r;
  r.engine->storeFuel = 100;
  r.engine->onWorldModeClick();
  r.tick(2);
  r.g.sea.air = 2000;  // of 3000 asked
  r.tick();
  // Short air stops the diesel completely, where short electricity merely scales the motor's
  // output down. The 2000 drawn is not given back.
  EXPECT_EQ(r.probe->last(), 0.0f);
  EXPECT_EQ(r.g.sea.air, 0.0f);
  EXPECT_EQ(r.g.spriteAt(kAt + IPoint{0, 1}), 5);
}

TEST(DieselEngine, RunningInReverseBurnsNoFuel) {
  DieselRig r;
  r.engine->storeFuel = 100;
  r.engine->onDirectionBarPush(-1);
  r.engine->onWorldModeClick();
  r.tick(3);
  // The same curve as forwards with its sign turned: 0, then the fast step, then a tenth of the
  // gap to -10000.
  expectReceived(*r.probe, {0, -3000, -3700});
  EXPECT_EQ(r.engine->storeFuel, 100.0f);
}

TEST(DieselEngine, FuelAndLastOutputRoundTripOnEveryCell) {
  DieselRig r;
  r.engine->storeFuel = 42.5f;
  r.engine->eased.lastOutputMe = 1234.5f;
  game::Block::JsonWriter record;
  r.engine->onWorldModeSave(record);
  // Loads into another grid, so that the values can come from the record alone.
  MachineGrid fresh;
  auto* loaded = dynamic_cast<game::DieselEngine*>(fresh.put(kAt, "dieselEngine"));
  loaded->onWorldModeLoad(record, kAt);
  EXPECT_EQ(loaded->storeFuel, 42.5f);
  EXPECT_EQ(loaded->eased.lastOutputMe, 1234.5f);
}

TEST(DieselEngine, ABrokenEnginePutsZeroFromEveryCell) {
  DieselRig r;
  r.engine->storeFuel = 100;
  r.engine->onWorldModeClick();
  r.tick(3);
  r.g.engine.removeBlock(kAt + IPoint{4, 2});
  // Cleared after the removal, so that the list counts just the puts made by the ticks that
  // follow.
  r.probe->received.clear();
  r.tickCells();
  // One zero from each of the fourteen cells left of fifteen. The loop also visits the gap at {4,
  // 2}, which adds nothing.
  EXPECT_EQ(r.probe->received, std::vector<float>(14, 0.0f));
}

// ---- steam engine -----------------------------------------------------------------------

struct SteamRig : EngineRig<game::SteamEngine> {
  // Does not start play, because some tests must remove a cell or place coal and water beforehand.
  SteamRig() : EngineRig("steamEngine", {3, 1}) { g.sea.air = 1e9f; }
};

TEST(SteamEngine, ALostCellBreaksItForGoodAndEveryRemainingCellPutsZero) {
  SteamRig r;
  r.g.startPlay();
  EXPECT_EQ(r.engine->getBlockCount(), 9);
  // Sets a running output directly; with no steam the target is 0, so one tick takes off 1 %, from
  // 5000 to 4950.
  r.engine->lastOutput = 5000;
  r.tick();
  EXPECT_NEAR(r.probe->last(), 4950.0f, 0.01f);  // easing towards 0 at 1 % a tick
  r.g.engine.removeBlock(kAt + IPoint{2, 2});    // burnt, melted or taken in play
  EXPECT_TRUE(r.engine->getIsBroken());
  EXPECT_EQ(r.engine->getBlockCount(), 8);
  r.probe->received.clear();
  r.tickCells();
  EXPECT_EQ(r.probe->received, std::vector<float>(8, 0.0f));
  r.engine->storeSteam = 5;
  r.tick();
  EXPECT_EQ(r.engine->storeSteam, 5);  // no rule runs on a broken engine
}

TEST(SteamEngine, ACellLostBeforePlayLowersTheEfficiencyAtTheRecount) {
  SteamRig r;
  // The flag decides what a removal means. With it off, the missing cell does not break the engine
  // but lowers its efficiency to 8 of 9 once play starts and the cells are counted.
  r.g.sea.freedom = false;  // the builder's removal, not a loss in play
  r.g.engine.removeBlock(kAt + IPoint{2, 2});
  r.g.sea.freedom = true;
  r.g.startPlay();
  EXPECT_FALSE(r.engine->getIsBroken());
  EXPECT_NEAR(r.engine->getEfficiency(), 8.0f / 9.0f, 1e-6f);
  // The steam it releases counts with that efficiency.
  r.engine->storeSteam = 1;
  r.engine->workHq = 1000;
  r.tick();
  // Of the 1000 put in as work, 0.13 is used and scaled by 8 / 9, which makes about 115.6.
  EXPECT_NEAR(r.engine->currentOutput, 1000 * 0.13f * 8 / 9, 0.01f);
}

TEST(SteamEngine, BurnsOnlyAboveAThrottleOfFiveHundredthsAndWithEnoughAir) {
  struct Case {
    float throttle, air;
    bool burns;
  } cases[] = {{0.05f, 1e9f, false}, {0.06f, 1e9f, true}, {1.0f, 91, true}, {1.0f, 90, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throttle);
    SteamRig r;
    r.g.startPlay();
    r.engine->storeFuel = r.engine->fuelTotalCalorific = 300;
    r.engine->onPowerBarPush(c.throttle);
    r.g.sea.air = c.air;
    r.tick();
    EXPECT_EQ(r.engine->storeFuel < 300, c.burns);
    EXPECT_EQ(r.g.spriteAt(kAt + IPoint{1, 1}), c.burns ? game::SteamEngine::kLampLit : 4);
    if (c.burns) {
      // The water starts at 0 and warms in proportion to the throttle: about 1.72 in one tick at
      // full throttle, about 0.10 at 0.06.
      EXPECT_NEAR(r.engine->waterTemperature, c.throttle * 12000 * 0.6f / 4180, 1e-3f);
    }
  }
}

TEST(SteamEngine, TakesTheShipsCoalWhenItsStoreIsEmpty) {
  SteamRig r;
  // Far from the engine on purpose: coal is found through a list and need not touch the engine,
  // unlike the diesel engine's fuel.
  const float calorific = r.g.put({30, 20}, "coal")->getCalorific();
  ASSERT_GT(calorific, 0.0f);
  r.g.startPlay();
  r.tick();
  EXPECT_EQ(r.engine->storeFuel, calorific);
  EXPECT_EQ(r.engine->fuelTotalCalorific, calorific);
  EXPECT_EQ(r.g.nameAt({30, 20}), "air");
}

// The coal list is the sea scene's: a coal listed by another grid is not this engine's, and
// taking it would clear this grid's cell at the coal's coordinates.
TEST(SteamEngine, LeavesTheCoalOfAnotherGridAlone) {
  SteamRig r;
  // Stands at the same coordinates as the other grid's coal, so that clearing the wrong cell would
  // show up here.
  r.g.put({30, 20}, "steel");
  r.g.startPlay();
  MachineGrid other;
  game::Block* coal = other.put({30, 20}, "coal");
  coal->onPoolerModeInitFinish();  // listed last, so it is the one the list offers
  // Confirms the setup: if the list offered some other coal, the test would pass without trying
  // the case.
  ASSERT_EQ(game::Coal::getCoalBlock(), coal);
  r.tick();
  EXPECT_EQ(r.engine->storeFuel, 0.0f);
  EXPECT_EQ(r.g.nameAt({30, 20}), "steel");
  EXPECT_EQ(other.nameAt({30, 20}), "coal");
}

TEST(SteamEngine, BoilsWaterIntoSteamReleasedIntoAirWhoseWorkDrivesTheOutput) {
  SteamRig r;
  game::Block* water = r.g.put(kAt + IPoint{3, 0}, "water", 40);  // right of the bottom row
  r.g.startPlay();
  // The cell next to the water does the intake, not the origin. One water cell fills 20 units, and
  // the empty store takes on its 40 degrees.
  r.g.tick(kAt + IPoint{2, 0});
  EXPECT_EQ(r.engine->storeWater, 20);
  EXPECT_EQ(r.engine->waterTemperature, 40.0f);
  EXPECT_EQ(r.g.nameAt(kAt + IPoint{3, 0}), "air");
  (void)water;

  r.engine->waterTemperature = 200;
  r.tick();  // cools by 1 (not burning), boils one unit, releases it into the air left of the origin
  EXPECT_EQ(r.engine->storeWater, 19);
  EXPECT_EQ(r.engine->storeSteam, 0);
  // One unit boiled cools the water by 0.226 for each degree above 25: 199 - 25 is 174, which
  // takes off about 39.3 and leaves about 159.7.
  EXPECT_NEAR(r.engine->waterTemperature, 199 - 0.226f * 174, 0.01f);
  EXPECT_EQ(r.engine->genGasTemperature, 199.0f);
  auto* steam = r.g.as<game::GasBlock>(kAt + IPoint{-1, 0});
  ASSERT_NE(steam, nullptr);
  EXPECT_EQ(steam->getName(), "waterGas");
  EXPECT_GT(steam->getTemperature(), 199.0f);
  EXPECT_EQ(steam->atChildrensIndex, 3);
  // The same 174 degrees above 25 give the work, about 18910 in all.
  const float work = 174 * 4180 * 0.2f * 0.13f;
  EXPECT_NEAR(r.engine->currentOutput, work, 0.5f);
  r.tick();
  // The work sets the target, and the output moves towards it by 1 % a tick, so the first put
  // after the release is about 189.
  EXPECT_NEAR(r.probe->last(), work * 0.01f, 0.01f);
}

TEST(SteamEngine, EveryTwentyFirstSteamCellCarriesChildIndexOne) {
  SteamRig r;
  r.g.startPlay();
  r.engine->storeSteam = 2;
  // Twenty releases are already counted. The first one here therefore carries index 1 and restarts
  // the count; the second carries 3 and leaves the count at 1.
  r.engine->childOneStack = 20;
  r.tick();  // releases into the left and the bottom neighbours of the origin
  auto* first = r.g.as<game::GasBlock>(kAt + IPoint{-1, 0});
  auto* second = r.g.as<game::GasBlock>(kAt + IPoint{0, -1});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->atChildrensIndex, 1);
  EXPECT_EQ(second->atChildrensIndex, 3);
  EXPECT_EQ(r.engine->childOneStack, 1);
}

TEST(SteamEngine, OverheatedWaterHeatsTheOriginToMeltingLevel) {
  SteamRig r;
  r.g.startPlay();
  r.engine->waterTemperature = 1700;
  r.tick();
  // The origin is set to 1.1 times its melting point of 1535, which is 1688.5, and does not take
  // the water's own temperature.
  EXPECT_NEAR(r.engine->getTemperature(), 1535 * 1.1f, 0.01f);
}

TEST(SteamEngine, ItsFuelStoreSurvivesASaveAndLoad) {
  SteamRig r;
  r.g.startPlay();
  r.engine->storeFuel = 120;
  r.engine->fuelTotalCalorific = 300;
  r.engine->storeWater = 7;
  r.engine->storeSteam = 3;
  r.engine->childOneStack = 4;
  game::Block::JsonWriter record;
  r.engine->onWorldModeSave(record);
  EXPECT_TRUE(record.contains("storeFuel"));
  game::Block::JsonWriter other;
  r.cell({1, 1})->onWorldModeSave(other);
  EXPECT_FALSE(other.contains("storeWater"));  // origin only

  MachineGrid fresh;
  auto* loaded = dynamic_cast<game::SteamEngine*>(fresh.put(kAt, "steamEngine"));
  loaded->onWorldModeLoad(record, kAt);
  EXPECT_EQ(loaded->storeFuel, 120.0f);
  EXPECT_EQ(loaded->fuelTotalCalorific, 300.0f);
  EXPECT_EQ(loaded->storeWater, 7);
  EXPECT_EQ(loaded->storeSteam, 3);
  EXPECT_EQ(loaded->childOneStack, 4);
}

TEST(SteamEngine, AnOlderRecordWithOnlyTheWaterLoadsAnEmptyFuelStore) {
  MachineGrid g;
  auto* loaded = dynamic_cast<game::SteamEngine*>(g.put(kAt, "steamEngine"));
  game::Block::JsonData record = {{"id", 67},        {"x", 10},         {"y", 10},           {"io", 1},
                                  {"storeWater", 9}, {"storeSteam", 2}, {"childOneStack", 5}};
  loaded->onWorldModeLoad(record, kAt);
  EXPECT_EQ(loaded->storeFuel, 0.0f);
  EXPECT_EQ(loaded->storeWater, 9);
  EXPECT_EQ(loaded->storeSteam, 2);
}

// Counters at int's ends in a shared file load within what a running engine reaches.
TEST(SteamEngine, CountersFromAFileStayWithinTheEnginesRange) {
  MachineGrid g;
  auto* loaded = dynamic_cast<game::SteamEngine*>(g.put(kAt, "steamEngine"));
  game::Block::JsonData record = {{"id", 67},
                                  {"x", 10},
                                  {"y", 10},
                                  {"io", 1},
                                  {"storeWater", -2147483648LL},
                                  {"storeSteam", 2147483647},
                                  {"childOneStack", 2147483647}};
  loaded->onWorldModeLoad(record, kAt);
  EXPECT_EQ(loaded->storeWater, 0);
  // Steam and the release counter share one upper limit, while a negative water store is raised to
  // 0.
  EXPECT_EQ(loaded->storeSteam, game::SteamEngine::kMaxSteam);
  EXPECT_EQ(loaded->childOneStack, game::SteamEngine::kMaxSteam);
}

// ---- steam turbine ----------------------------------------------------------------------

struct TurbineRig : EngineRig<game::SteamTurbine> {
  TurbineRig() : EngineRig("steamTurbine", {6, 1}) { g.startPlay(); }
  // Returns the gas itself, so that a test can follow the same object from the inlet to the
  // outlet.
  game::Block* gasAtInlet(float temperature, float press) {
    game::Block* gas = g.put(kAt + game::SteamTurbine::kInlet, "waterGas", temperature);
    gas->setPress(press);
    return gas;
  }
};

TEST(SteamTurbine, MovesInletGasToTheOutletAndTurnsItsHeatAndPressureIntoOutput) {
  TurbineRig r;
  game::Block* gas = r.gasAtInlet(125, 300);
  // Two parts add up. Pressure counts above 200, so 300 gives 100 * 10; heat counts above 25
  // degrees, so 125 gives 100 degrees times heat capacity and density. The gas still leaves at
  // pressure 100, below the level that counts.
  const float raw = 100 * 10 + 100 * gas->heatCapacity * gas->getDensity();
  r.tick();
  EXPECT_EQ(r.g.at(kAt + game::SteamTurbine::kOutlet), gas);
  EXPECT_EQ(gas->getTemperature(), 25.0f);
  EXPECT_EQ(gas->getPress(), 100.0f);
  EXPECT_EQ(r.g.nameAt(kAt + game::SteamTurbine::kInlet), "air");
  // One hundredth of the raw value, since the output starts at 0 and closes 1 % of the gap.
  EXPECT_NEAR(r.probe->last(), raw * 0.01f, 0.01f);
}

TEST(SteamTurbine, GasAtPressure200And25DegreesGivesNothing) {
  TurbineRig r;
  r.gasAtInlet(25, 200);
  // Exactly at both levels, so neither part contributes and there is nothing to ease towards.
  r.tick();
  EXPECT_EQ(r.probe->last(), 0.0f);
}

TEST(SteamTurbine, AnOutletThatIsNotAirStopsItAndTheOutputDecays) {
  TurbineRig r;
  r.engine->lastOutput = 1000;
  r.gasAtInlet(125, 300);
  r.g.put(kAt + game::SteamTurbine::kOutlet, "steel");
  r.tick();
  // The gas stays at the inlet and yields no work, so the earlier output fades by 1 %.
  EXPECT_NEAR(r.probe->last(), 990.0f, 0.01f);
  EXPECT_EQ(r.g.nameAt(kAt + game::SteamTurbine::kInlet), "waterGas");
}

TEST(Engines, ThumbnailsMarkParticularCellsOfIntactSavedMachines) {
  MachineGrid g;
  const glm::vec4 yellow{1, 0.949f, 0, 1}, grey{0.647f, 0.647f, 0.647f, 1}, turbine{0, 0.294f, 0.682f, 1};
  const glm::vec4 stirling{0.2686f, 0.2686f, 0.2686f, 1};
  struct Case {
    const char* name;
    int ox, oy, broken;
    glm::vec4 want;
  } cases[] = {
      {"dieselEngine", 3, 2, 0, yellow},
      {"dieselEngine", 3, 2, 1, grey},  // saved broken: the type's colour
      {"dieselEngine", 0, 1, 0, grey},
      {"steamTurbine", 3, 2, 0, grey},
      {"steamTurbine", 1, 0, 0, {1, 1, 0, 1}},
      {"steamTurbine", 1, 0, 1, turbine},
      {"steamTurbine", 4, 1, 0, turbine},
      {"stirlingEngine", 1, 1, 0, {0.5686f, 0.5686f, 0.5686f, 1}},
      {"stirlingEngine", 1, 0, 0, {1, 0, 0, 1}},
      {"stirlingEngine", 1, 2, 0, {0, 0, 1, 1}},
      {"stirlingEngine", 0, 2, 0, stirling},
  };
  // The type answers from the saved fields alone, without a placed engine: ox and oy are the
  // cell's offset inside the machine and ib marks it as broken.
  for (const Case& c : cases)
    EXPECT_EQ(g.proto(c.name).getThumbnailColor({{"ib", c.broken}, {"ox", c.ox}, {"oy", c.oy}}), c.want)
        << c.name << " " << c.ox << "," << c.oy << " broken " << c.broken;
}

// ---- Stirling ---------------------------------------------------------------------------

struct StirlingRig : EngineRig<game::StirlingEngine> {
  StirlingRig() : EngineRig("stirlingEngine", {3, 1}) {}
  // The parameter names follow the two probe positions, not the heat: the first may be given the
  // higher temperature, and the engine still runs.
  void probes(float cold, float hot) {
    r(game::StirlingEngine::kColdProbe)->setTemperature(cold);
    r(game::StirlingEngine::kHotProbe)->setTemperature(hot);
  }
  game::Block* r(IPoint offset) { return g.at(kAt + offset); }
};

TEST(StirlingEngine, AHundredDegreesDifferenceAimsAt22140AndMovesOnePercentATick) {
  // Either probe may be the hot one; the hot one gives up a fifth of the difference.
  struct Case {
    float bottom, top;
    IPoint hot;
  } cases[] = {{25, 125, game::StirlingEngine::kHotProbe}, {125, 25, game::StirlingEngine::kColdProbe}};
  for (const Case& c : cases) {
    StirlingRig s;
    s.g.startPlay();
    s.probes(c.bottom, c.top);
    s.tick();
    // One per cent of 22140 on the first tick from rest.
    EXPECT_NEAR(s.probe->last(), 221.4f, 0.01f);
    // A fifth of the 100 degrees leaves the hotter side: 125 - 20.
    EXPECT_NEAR(s.r(c.hot)->getTemperature(), 105.0f, 1e-3f);
    // The origin was the one cell ticked, yet {2, 2} has the delay, so the engine hands it to its
    // other cells. At 221.4 it is 5000 / 221.4, cut to 22.
    EXPECT_EQ(s.cell({2, 2})->animation.updataFrameDelayPerUnit, static_cast<int>(5000 / s.probe->last()));
  }
}

TEST(StirlingEngine, EqualProbesEaseTheOutputToRest) {
  StirlingRig s;
  s.g.startPlay();
  s.probes(60, 60);
  s.tick();
  EXPECT_EQ(s.probe->last(), 0.0f);
  EXPECT_EQ(s.engine->animation.updataFrameDelayPerUnit, game::FrameAnimation::kStill);
  s.engine->lastOutput = 1000;
  s.tick();
  EXPECT_NEAR(s.probe->last(), 990.0f, 0.01f);
}

// 5000 / output frames a picture: a vanishing output turns as slowly as an int can say, not
// at a delay that overflows into a negative one.
TEST(StirlingEngine, AVanishingOutputTurnsAtTheLongestDelay) {
  StirlingRig s;
  s.g.startPlay();
  s.probes(60, 60);
  // After the 1 % decay, 5000 / 9.9e-8 is about 5e10, far beyond an int, so the delay stops at
  // 1000000000.
  s.engine->lastOutput = 1e-7f;
  s.tick();
  ASSERT_GT(s.probe->last(), 0.0f);
  for (IPoint at : {IPoint{0, 0}, IPoint{1, 1}, IPoint{2, 2}})
    EXPECT_EQ(s.cell(at)->animation.updataFrameDelayPerUnit, 1000000000);
}

TEST(StirlingEngine, DeliversInProportionToItsIntactCells) {
  StirlingRig s;
  // Switched off around the removal so that the engine counts as incomplete and not as broken; a
  // broken one would not deliver in proportion.
  s.g.sea.freedom = false;
  s.g.engine.removeBlock(kAt + IPoint{2, 2});
  s.g.sea.freedom = true;
  s.g.startPlay();
  s.probes(25, 125);
  s.tick();
  EXPECT_NEAR(s.probe->last(), 221.4f * 8 / 9, 0.01f);
}

TEST(StirlingEngine, OnlyTheMiddleRowTurnsThroughItsFourPictures) {
  StirlingRig s;
  s.g.startPlay();
  EXPECT_EQ(s.g.frameList.size(), 9u);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) s.cell({x, y})->animation.updataFrameDelayPerUnit = 0;
  std::vector<int> middle, top;
  for (int f = 0; f < 5; ++f) {
    s.g.frame();
    middle.push_back(s.g.spriteAt(kAt + IPoint{1, 1}));
    top.push_back(s.g.spriteAt(kAt + IPoint{1, 2}));
  }
  // Each picture takes nine sprites, one per cell, so the middle cell steps from 4 by 9 up to 31
  // and wraps to 4. The cell above it keeps sprite 1.
  EXPECT_EQ(middle, (std::vector<int>{4, 13, 22, 31, 4}));
  EXPECT_EQ(top, std::vector<int>(5, 1));
}

}  // namespace
