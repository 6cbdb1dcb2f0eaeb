/*
 * Checks the block registry: how it turns rows of the id table into prototypes, finds them by id
 * or name, and keeps the books on cargo, research and sample numbers. Most tests trim the table to
 * a few ids with tableWith and build a BlocksManager on it; the last one runs the full table.
 * Saved research, stations and cargo are read while the registry is being built, so a test writes
 * them first. The loader, settings, paths and current registry are static state, which the fixture
 * resets around each test.
 */
#include "game/Blocks/BlocksManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace game;
using testing_support::LogCapture;

// A block whose constants are its id's table row; it resolves a phase link by name on clone.
struct RowBlock : Block {
  RowBlock(int id, BlocksEngine* p, CellObjectId o) : Block(id, p, o) { initBlock(builtInBlockType(id)); }
  // The link is looked up here and not in the constructor, so it shows whether names could be
  // answered at the moment of cloning.
  BlockPtr clone(BlocksEngine* p, IBlockRegistry& manager, CellObjectId o) const override {
    auto b = std::make_shared<RowBlock>(blockId, p, o);
    b->link = manager.getBlockByName("steel");
    return b;
  }
  Block* link = nullptr;
};

// A mod type: its own constants row and a runtime id.
struct ModBlock : Block {
  // A function-local static gives the blocks of this type one shared row that outlives each of
  // them.
  static BlockType& row() {
    static BlockType t{.blockName = "modHull", .attributeCardName = "structure"};
    return t;
  }
  ModBlock(int id, BlocksEngine* p, CellObjectId o) : Block(id, p, o) {
    // Set on the prototype itself, which is where getCanStoreInSoild finds it for an id registered
    // after the table.
    canStoreInTag = 1;
    initBlock(row());
  }
  const char* getModName() const override { return "testMod"; }
  BlockPtr clone(BlocksEngine* p, IBlockRegistry&, CellObjectId o) const override {
    return std::make_shared<ModBlock>(blockId, p, o);
  }
};

// The table with classes for only a few rows (the real classes taken out).
std::vector<BlockIdRow> tableWith(std::initializer_list<int> ids) {
  std::vector<BlockIdRow> rows(blockIdTable().begin(), blockIdTable().end());
  for (BlockIdRow& row : rows) row.make = nullptr;
  for (int id : ids) rows[id].make = &makeBlock<RowBlock>;
  return rows;
}

class BlocksManagerTest : public ::testing::Test {
 protected:
  // Resetting before as well as after keeps a test independent of static state left by whatever
  // ran earlier in the process.
  void SetUp() override { resetAll(); }
  void TearDown() override {
    BlocksManager::reset();
    resetAll();
  }
  static void resetAll() {
    ISecretLoad::reset();
    GameSetting::reset();
    GamePath::reset();
  }
  testing_support::TempDir dir_;
};

TEST_F(BlocksManagerTest, NamesAreAnsweredOnlyAfterRegistrationEnds) {
  auto rows = tableWith({0, 2, 5, 10, 127, 145});
  BlocksManager m(rows);
  auto* steel = m.getBlockById(2);
  ASSERT_NE(steel, nullptr);
  // Steel's row comes before water's, so the empty link is not a matter of steel being registered
  // later. The clone made below, once the registry is complete, does find it.
  EXPECT_EQ(static_cast<RowBlock*>(m.getBlockById(5))->link, nullptr);  // prototypes carry no links
  EXPECT_EQ(m.getBlockByName("steel"), steel);
  BlockPtr placed = m.getBlockById(5)->clone(nullptr, m, {});
  EXPECT_EQ(static_cast<RowBlock*>(placed.get())->link, steel);
  EXPECT_EQ(m.getBlockByName("chlorineSolid"), m.getBlockById(145));
  EXPECT_EQ(m.getBlockByName("sulphuricAcidSolid"), m.getBlockById(127));
  EXPECT_EQ(m.getBlockCount(), 6);
  // The id stack stands at the table's length, 182, although only six rows have a class. Free ids
  // start after the table, not after the registered types.
  EXPECT_EQ(m.getIdStack(), 182);
}

TEST_F(BlocksManagerTest, NullAndUnknownNames) {
  auto rows = tableWith({0, 2});
  BlocksManager m(rows);
  LogCapture log;
  // The name "null" is an accepted way to ask for no block, so it returns nullptr without the log
  // line that an unknown name gets.
  EXPECT_EQ(m.getBlockByName("null"), nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(m.getBlockByName("unobtainium"), nullptr);
  // A miss is an ordinary line: an error would become a record in the player's crash file.
  EXPECT_TRUE(log.contains("[Warning]can't find unobtainium", engine::LogLevel::Info));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  EXPECT_EQ(m.getBlockByName("water"), nullptr);  // in the table, but no class yet
}

// Stock of a career with nothing saved. A count of 0, as for id 89, means a limited block with
// none left, while INT_MAX marks an unlimited one.
TEST_F(BlocksManagerTest, AFreshCareerShowsTheStartingStock) {
  auto rows = tableWith({5, 8, 10, 16, 23, 65, 66, 67, 76, 85, 86, 89});
  BlocksManager m(rows);
  const std::pair<int, int> stock[] = {{8, 24},  {10, 6},  {16, 5},   {65, 200}, {66, 40},
                                       {67, 32}, {76, 32}, {85, 100}, {86, 3},   {89, 0}};
  for (auto [id, count] : stock) EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(id)), count) << id;
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(5)), INT_MAX);
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(23)), INT_MAX);
  // Booking three units of an unlimited block leaves both books at 0, so INT_MAX is never reduced
  // to an ordinary number.
  m.addConsumeCargoCount(*m.getBlockById(5), 3);  // unlimited: nothing booked
  EXPECT_EQ(m.getConsumeCargoCounts()[5], 0);
  EXPECT_EQ(m.getRemaindeCargoCounts()[5], 0);
}

// Starting from 6 pumps, placing one moves a unit from remaining to consumed, giving 5 and 1.
// Deleting it restores 6 and 0, so the two hooks must be called in pairs.
TEST_F(BlocksManagerTest, PlacingAndDeletingAPumpBooksAndGivesBack) {
  auto rows = tableWith({0, 10});
  BlocksManager m(rows);
  // The grid holds a pointer to m. Being declared later it is destroyed first, so the registry
  // outlives it.
  BlocksEngine grid({.mapSize = {8, 8}, .registry = &m});
  Block* pump = grid.createBlock({2, 2}, *m.getBlockById(10), false);
  pump->onBuilderModeCreated();
  EXPECT_EQ(m.getConsumeCargoCounts()[10], 1);
  EXPECT_EQ(m.getRemaindeCargoCounts()[10], 5);
  pump->onBuilderModeDeleted();
  EXPECT_EQ(m.getConsumeCargoCounts()[10], 0);
  EXPECT_EQ(m.getRemaindeCargoCounts()[10], 6);
}

// Table ids end at 181, so the first free id is 182. Only the second id is registered, which
// leaves 182 empty and makes the books cope with a gap and with an id beyond their first size.
TEST_F(BlocksManagerTest, ModTypesTakeIdsFrom182AndCanBeBooked) {
  auto rows = tableWith({0});
  BlocksManager m(rows);
  const int first = m.getUnuserId();
  const int second = m.getUnuserId();
  EXPECT_EQ(first, 182);
  EXPECT_EQ(second, 183);
  Block* mod = m.registerBlock(ModBlock(second, nullptr, {}));
  ASSERT_NE(mod, nullptr);
  EXPECT_EQ(m.getBlockById(183), mod);
  EXPECT_EQ(m.getBlockByName("modHull"), mod);
  EXPECT_FALSE(m.getIsUnlock(183));
  EXPECT_TRUE(m.getCanStoreInSoild(183));  // from its prototype: the books were sized before it
  m.addConsumeCargoCount(*mod, 2);
  EXPECT_EQ(m.getConsumeCargoCounts()[183], 2);
  // With no stock to draw on, 0 - 2 gives -2: booking goes below zero and is not refused.
  EXPECT_EQ(m.getRemaindeCargoCounts()[183], -2);
  EXPECT_EQ(m.getMainStationCargoCount(*mod), -2);
}

TEST_F(BlocksManagerTest, IdsOutsideTheRegistryAreRefusedWithALogLine) {
  ISecretLoad::init();
  // The bad ids stand between good ones, so 12 is unlocked only if loading skips a bad entry and
  // carries on.
  ISecretLoad::saveResearch({9, -3, 5000, 12});
  auto rows = tableWith({0, 9, 12});
  // Must exist before the registry, because the research lines are written while it is being
  // built.
  LogCapture log;
  BlocksManager m(rows);
  EXPECT_TRUE(m.getIsUnlock(9));
  EXPECT_TRUE(m.getIsUnlock(12));
  EXPECT_TRUE(log.contains("research: block id -3"));
  EXPECT_TRUE(log.contains("research: block id 5000"));
  for (int id : {-1, 5000, 99999}) {
    LogCapture l;
    EXPECT_EQ(m.getBlockById(id), nullptr);
    EXPECT_FALSE(m.getIsUnlock(id));
    EXPECT_TRUE(l.contains("getBlockById: block id " + std::to_string(id)));
  }
  // The registry has slots 0 to 4999. Id 5000 is the first one outside, so the type is refused and
  // nullptr comes back.
  EXPECT_EQ(m.registerBlock(ModBlock(5000, nullptr, {})), nullptr);
  EXPECT_EQ(m.getBlockById(4999), nullptr);  // inside, but no type holds it
}

// Ids 5 and 8 are unlocked with no research saved, while 2 is not. Sample numbers count the
// collectable types in id order from 0, so 16, 158 and 159 get 0, 1 and 2, and a type that yields
// no sample gets -1.
TEST_F(BlocksManagerTest, RootUnlocksStoreTagsAndSampleNumbers) {
  auto rows = tableWith({0, 2, 5, 8, 11, 16, 100, 158, 159});
  BlocksManager m(rows);
  EXPECT_TRUE(m.getIsUnlock(5));
  EXPECT_TRUE(m.getIsUnlock(8));
  EXPECT_FALSE(m.getIsUnlock(2));
  EXPECT_TRUE(m.getCanStoreInLiquid(11));
  EXPECT_TRUE(m.getCanStoreInLiquid(100));
  EXPECT_TRUE(m.getCanStoreInSoild(2));
  EXPECT_FALSE(m.getCanStoreInSoild(0));
  EXPECT_EQ(m.getBlockById(2)->getAttributeCardName(), "structure");
  EXPECT_EQ(m.getCanCollectedScientificBlockCount(), 3);
  EXPECT_EQ(m.getCollectedScientificId(16), 0);
  EXPECT_EQ(m.getCollectedScientificId(158), 1);
  EXPECT_EQ(m.getCollectedScientificId(159), 2);
  EXPECT_EQ(m.getCollectedScientificId(2), -1);
}

// A sample-collecting solid of its id's table row.
struct RowSolid : SolidBlock {
  RowSolid(int id, BlocksEngine* p, CellObjectId o) : SolidBlock(id, p, o) {
    initBlock(builtInBlockType(id));
  }
  // Builds the copy from the id alone and carries no sample number over, so a placed block has to
  // get its number some other way.
  BlockPtr clone(BlocksEngine* p, IBlockRegistry&, CellObjectId o) const override {
    return std::make_shared<RowSolid>(blockId, p, o);
  }
  bool isCanCollectScientific() const override { return true; }
};

TEST_F(BlocksManagerTest, SampleCollectingSolidsCarryTheirNumberOnThePrototype) {
  // Id 16 is included because it takes number 0, which makes 158 and 159 come out as 1 and 2.
  auto rows = tableWith({0, 16});
  rows[158].make = &makeBlock<RowSolid>;
  rows[159].make = &makeBlock<RowSolid>;
  BlocksManager m(rows);
  EXPECT_EQ(static_cast<SolidBlock*>(m.getBlockById(158))->getCollectedScientificId(), 1);
  EXPECT_EQ(static_cast<SolidBlock*>(m.getBlockById(159))->getCollectedScientificId(), 2);
  BlocksEngine grid({.mapSize = {8, 8}, .registry = &m});
  Block* placed = grid.createBlock({2, 2}, *m.getBlockById(159), false);
  EXPECT_EQ(static_cast<SolidBlock*>(placed)->getCollectedScientificId(), 2);  // asks the prototype
}

// The saved record replaces the starting stock: id 10 has 9 here, not the 6 of a fresh career.
// Booking 4 units writes 5 into the station's own counts, so the station record and the registry's
// stock stay in step.
TEST_F(BlocksManagerTest, ASavedMainStationIsTheStockTheRegistryBooksAgainst) {
  ISecretLoad::init();
  StationRecord s;
  s.id = 4;
  s.name = "home";
  s.isMainStation = true;
  // One count for each id in the table, so that a count can be found by using the block id as
  // index.
  s.cargo.cargoCounts.assign(182, 0);
  s.cargo.cargoCounts[10] = 9;
  ISecretLoad::saveStationsEntityInfo({s});
  auto rows = tableWith({0, 10});
  BlocksManager m(rows);
  // This is the position in the station list, not the station's id, which is 4.
  ASSERT_EQ(m.getMainStationIndex(), 0);
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(10)), 9);
  m.addConsumeCargoCount(*m.getBlockById(10), 4);
  EXPECT_EQ((*m.getStationInfo())[0].cargoCounts[10], 5);
}

// Counts at int's ends in a cargo file are clamped when read (a negative one to 0), and booking more units
// stops at int's ends rather than overflowing.
TEST_F(BlocksManagerTest, CargoCountsFromAFileNeverOverflowTheBooks) {
  ISecretLoad::init();
  StationRecord s;
  s.id = 4;
  s.isMainStation = true;
  ISecretLoad::saveStationsEntityInfo({s});
  // The 4 in the name is the station's id, which ties this cargo file to the record saved above.
  IUtils::write2txt(ISecretLoad::pathOf(ISecretLoad::StringMD5("cargo4")),
                    R"({"powerCount":0.0,"cargosCount":12,"cargos":{"0":0,"1":0,"2":0,"3":0,"4":0,"5":0,)"
                    R"("6":0,"7":0,"8":0,"9":-2147483648,"10":2147483647,"11":"99999999999"}})");
  auto rows = tableWith({0, 9, 10, 11});
  testing_support::LogCapture log;
  BlocksManager m(rows);
  EXPECT_TRUE(log.contains("out of range"));
  const int kMax = ISecretLoad::kMaxCargoCount;
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(9)), 0);
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(10)), kMax);
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(11)), 0);  // not an int: none
  // Id 9 starts at 0. The first round takes it to -2147483647, one short of the limit, and the
  // second would pass INT_MIN, so it stops there. Id 10 books a negative amount, which adds stock:
  // it stops at INT_MAX while its consumed count stops at INT_MIN.
  for (int i = 0; i < 3; ++i) {
    m.addConsumeCargoCount(*m.getBlockById(9), INT_MAX);
    m.addConsumeCargoCount(*m.getBlockById(10), INT_MIN);
  }
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(9)), INT_MIN);
  EXPECT_EQ(m.getConsumeCargoCounts()[9], INT_MAX);
  EXPECT_EQ(m.getMainStationCargoCount(*m.getBlockById(10)), INT_MAX);
  EXPECT_EQ(m.getConsumeCargoCounts()[10], INT_MIN);
}

TEST_F(BlocksManagerTest, TheCurrentRegistryIsTheLastOneBuilt) {
  BlocksManager& first = BlocksManager::get();
  EXPECT_EQ(BlocksManager::instance, &first);
  // Taken before create() replaces the current registry. It shares ownership of the first one, so
  // reading it afterwards is still valid.
  auto kept = BlocksManager::shared();
  auto second = BlocksManager::create();
  EXPECT_EQ(BlocksManager::instance, second.get());
  EXPECT_NE(kept.get(), second.get());  // the first lives on for whoever holds it
  EXPECT_EQ(kept->getIdStack(), 182);
}

// The registry against the id table as text: a wrong name or slot fails, and so does an id
// without a class.
TEST_F(BlocksManagerTest, RegisteredTypesSitInTheirIdSlots) {
  // The pieces are joined into one string, so each needs its trailing space. Without it two names
  // would run together and the count of 182 would fail.
  const char* kNames =
      "air border steel steelLiquid steelMushy water waterMushy waterGas shaft propeller pump diesel "
      "dieselMushy "
      "dieselGas fire dieselEngine wireless torpedp torpedpTube battery generator electorEngine "
      "stirlingEngine "
      "neutron uranium uraniumLiquid uraniumMushy controlRod crane cable temperatureSensor pressSensor "
      "numericalDisplay signalLamp signalButton refailButton wifi logicGate orGate andGate copper "
      "siliconCarbide "
      "copperLiquid copperMushy ice steelAsh advPump searchlight valve sidePropeller cooler smallTorpedp "
      "comparatorGate pressurizer functionGenerator pressGenerator addGate decGate mulGate divGate pushCrane "
      "goodsSensor shaftSensor steamTurbine alarm wood coal steamEngine terrainSonar ironFurnace "
      "electorHeater "
      "machineBattery refrigerator auxiliaryGenerator dieselGenerator gearSet smallPropeller advSonar "
      "advTerrainSonar turretShell turretCore predictor remainderGate switchGate cargohold woodCargohold "
      "drillCore "
      "smallElectorEngine stoneFurnace stone soil ironOre copperOre sulfurOre stoneLiquid sulfur "
      "sulfurLiquid "
      "sulfurMushy sulfurGas sulfurDioxide sulphuricAcid conveyor conveyorCorner transfer grinder centrifuge "
      "advGoodsSensor fineSteel coarseIronOre coarseCopperOre coarseSulfurOre fineIronOre fineCopperOre "
      "fineSulfurOre electrolyser dinas asphalt asphaltLiquid asphaltMushy asphaltGas distilledWater "
      "distilledWaterMushy hydrogen gasHydrate oil oilSolid naturalGas sulphuricAcidSolid sulphuricAcidGas "
      "sulfurDioxideSolid sulfurDioxideMushy sulfurDioxideLiquid sulphuricAcidMushy hydrogenLiquid "
      "naturalGasLiquid hydrogenMushy naturalGasMushy ironPowder copperPowder sulfurPowder coalPowder "
      "uraniumPowder chlorine chlorineMushy chlorineLiquid chlorineSolid semiconductor circuitBoard winding "
      "silicon coalDiansMixture compressedAir steelFurnace fineSteelLiquid temperatureInfraredSensor "
      "fineSteelGas "
      "charcoal mineralDetector sampleCollector thermometer advElectorHeater depthChargeThrowerCore "
      "depthCharge "
      "advCrane lead leadLiquid leadMushy leadGas leadOre coarseLeadOre fineLeadOre leadPowder vacuumPump "
      "selector "
      "remoteSignalTransmitter remoteSignalReceiver neutronReflector uraniumGas itemExtractor itemDepositor "
      "altimeter speedometer";
  std::istringstream in(kNames);
  std::vector<std::string> names{std::istream_iterator<std::string>(in), {}};
  // Has to stop the test on failure, because the loop below indexes names up to 181.
  ASSERT_EQ(names.size(), 182u);
  // Built without trimmed rows, so it registers the real classes from the full table.
  BlocksManager m;
  std::string missing;
  for (int id = 0; id < 182; ++id) {
    EXPECT_EQ(blockIdTable()[id].name, names[id]) << "table row " << id;
    if (Block* b = m.getBlockById(id)) {
      EXPECT_EQ(b->blockId, id);
      EXPECT_EQ(b->getName(), names[id]) << "slot " << id;
    } else {
      // Missing ids are gathered into one string, so a single failure at the end lists them
      // together.
      missing += " " + std::to_string(id);
    }
  }
  EXPECT_EQ(missing, "") << "block ids without a class";
}

}  // namespace
