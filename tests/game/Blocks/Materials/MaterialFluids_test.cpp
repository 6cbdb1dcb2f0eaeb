// Fluid materials on the real registry: links resolved on clone, diesel rising under water,
// the twenty steam portions of boiling water, the rare solid form of fine steel liquid and a
// boiling link no block bears.
#include "game/Blocks/Materials/MaterialFluids.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"
#include "tests/support/MaterialGridKit.h"
#include "tests/support/TempDir.h"

namespace {

using namespace game;
using testing_support::MaterialGrid;

class MaterialFluids : public ::testing::Test {
 protected:
  void SetUp() override { g.fillAir(); }
  void wall(IPoint c, std::initializer_list<int> dirs) {
    for (int d : dirs) g.put(c.getDirPoint(d), "steel");
  }
  testing_support::TempDir dir_;
  MaterialGrid g;
};

TEST_F(MaterialFluids, EveryFluidPrototypeCarriesItsRow) {
  for (const LiquidMaterial& r : liquidMaterials()) {
    auto* b = dynamic_cast<const LiquidBlock*>(g.registry->getBlockById(r.id));
    ASSERT_NE(b, nullptr) << r.id;
    EXPECT_FLOAT_EQ(b->density, r.density) << r.id;
    EXPECT_FLOAT_EQ(b->getBoilingPoint(), r.boilsAt) << r.id;
    EXPECT_FLOAT_EQ(b->getFreezingPoint(), r.freezesAt) << r.id;
    EXPECT_EQ(b->getTotalGasChildCount(), r.gasChildren) << r.id;
    EXPECT_FLOAT_EQ(b->getTemperature(), 25.0f);
    EXPECT_FLOAT_EQ(b->getPress(), 100.0f);
  }
  for (const MushyMaterial& r : mushyMaterials()) {
    auto* b = dynamic_cast<const MushyBlock*>(g.registry->getBlockById(r.id));
    ASSERT_NE(b, nullptr) << r.id;
    EXPECT_FLOAT_EQ(b->heatCapacity, r.heatCap) << r.id;
    EXPECT_FLOAT_EQ(b->getTemperature(), 25.0f) << r.id;
    EXPECT_FLOAT_EQ(b->getPress(), 100.0f) << r.id;
  }
  for (const GasMaterial& r : gasMaterials()) {
    auto* b = dynamic_cast<const GasBlock*>(g.registry->getBlockById(r.id));
    ASSERT_NE(b, nullptr) << r.id;
    EXPECT_FLOAT_EQ(b->density, r.density) << r.id;
    EXPECT_FLOAT_EQ(b->boilingPoint, r.condensesBelow) << r.id;
    EXPECT_FLOAT_EQ(b->getTemperature(), 25.0f) << r.id;
    EXPECT_FLOAT_EQ(b->getPress(), 100.0f) << r.id;
  }
}

TEST_F(MaterialFluids, PlacedFluidsResolveTheirLinks) {
  auto* water = dynamic_cast<LiquidBlock*>(g.put({3, 3}, "water"));
  EXPECT_EQ(water->mushyBlockStatic(), &g.proto("waterMushy"));
  EXPECT_EQ(water->solidBlockStatic(), &g.proto("ice"));
  auto* steam = dynamic_cast<GasBlock*>(g.put({5, 3}, "waterGas"));
  EXPECT_EQ(steam->liquidBlockStatic(), &g.proto("distilledWater"));
  auto* boilingSteel = dynamic_cast<MushyBlock*>(g.put({7, 3}, "steelMushy"));
  EXPECT_EQ(boilingSteel->liquidBlockStatic(), &g.proto("fineSteelLiquid"));
  EXPECT_EQ(boilingSteel->gasBlockStatic(), &g.proto("fineSteelGas"));
  auto* diesel = dynamic_cast<LiquidBlock*>(g.put({9, 3}, "diesel"));
  EXPECT_EQ(diesel->solidBlockStatic(), nullptr);
}

// "stoneMushy" names no block: stone liquid never boils, and the miss is logged once per
// registry however many cells are made, as a plain line (an error would reach the crash file).
TEST_F(MaterialFluids, AMissingBoilingLinkIsLoggedOnce) {
  testing_support::LogCapture log;
  for (int x = 2; x < 8; ++x) g.put({x, 5}, "stoneLiquid", 5000);
  int warnings = 0;
  for (const auto& l : log.lines()) warnings += l.text.find("stoneMushy") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(log.contains("[Warning]can't find stoneMushy", engine::LogLevel::Info));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  auto* lava = dynamic_cast<LiquidBlock*>(g.at({4, 5}));
  EXPECT_EQ(lava->mushyBlockStatic(), nullptr);
  wall({4, 5}, {Dir::down, Dir::left, Dir::right});
  g.tick({4, 5});
  EXPECT_EQ(g.nameAt({4, 5}), "stoneLiquid");
}

TEST_F(MaterialFluids, FineSteelLiquidFreezesIntoFineSteelOnceInTen) {
  struct Case {
    float draw;
    const char* solid;
  };
  for (Case c : {Case{0.05f, "fineSteel"}, Case{0.1f, "steel"}, Case{0.7f, "steel"}}) {
    g.random.values = {c.draw};
    auto* l = dynamic_cast<LiquidBlock*>(g.put({3, 8}, "fineSteelLiquid"));
    EXPECT_EQ(l->solidBlockStatic(), &g.proto(c.solid)) << c.draw;
  }
}

// Diesel (0.85) below water (1) in a shaft: it rises past the water.
TEST_F(MaterialFluids, DieselRisesUnderWater) {
  const IPoint low{6, 6}, high{6, 7};
  wall(low, {Dir::down, Dir::left, Dir::right});
  wall(high, {Dir::up, Dir::left, Dir::right});
  Block* diesel = g.put(low, "diesel");
  Block* water = g.put(high, "water");
  g.random.values = {0.5f, 0.4f};
  g.tick(high);
  EXPECT_EQ(g.at(high), water) << "the water does not sink into the lighter diesel itself";
  g.tick(low);
  EXPECT_EQ(g.at(high), diesel);
  EXPECT_EQ(g.at(low), water);
}

// Water boils into twenty steam portions, each with a twentieth of the cell's density.
TEST_F(MaterialFluids, BoilingWaterGivesTwentySteamPortions) {
  const IPoint c{6, 6}, up{6, 7};
  wall(c, {Dir::down, Dir::left, Dir::right});
  g.put(c, "water", 150);
  g.tick(c);
  auto* m = dynamic_cast<MushyBlock*>(g.at(c));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->getName(), "waterMushy");
  EXPECT_EQ(m->getTotalGasChildCount(), 20);
  for (int k = 20; k >= 1; --k) {
    SCOPED_TRACE(k);
    g.at(c)->setTemperature(5000);
    g.tick(c);
    ASSERT_EQ(g.nameAt(up), "waterGas");
    EXPECT_FLOAT_EQ(g.at(up)->density, 0.9f / 20);
    g.put(up, "air");  // it rose away
  }
  g.at(c)->setTemperature(5000);
  g.tick(c);
  EXPECT_EQ(g.nameAt(c), "air");
}

// Phase changes through the table's links, one update of a cell walled in below and at the
// sides (pressure 100): sulfur liquid stays between its points, boils above 444.6 and freezes
// below 112.8; sulfur dioxide liquid boils above -10 and its boiling form condenses back below;
// chlorine liquid freezes below -101 into the block the registry knows as "chlorineSolid".
TEST_F(MaterialFluids, PhaseChangesFollowTheLinks) {
  struct Case {
    const char* type;
    float t;
    const char* after;
  };
  const IPoint c{6, 6};
  for (Case k : {Case{"sulfurLiquid", 200, "sulfurLiquid"}, Case{"sulfurLiquid", 444.7f, "sulfurMushy"},
                 Case{"sulfurLiquid", 112, "sulfur"}, Case{"sulfurDioxideLiquid", -9, "sulfurDioxideMushy"},
                 Case{"sulfurDioxideMushy", -11, "sulfurDioxideLiquid"},
                 Case{"chlorineLiquid", -102, "chlorineSolid"}}) {
    SCOPED_TRACE(std::string(k.type) + " at " + std::to_string(k.t));
    g.fillAir();
    wall(c, {Dir::down, Dir::left, Dir::right});
    g.put(c, k.type, k.t);
    g.tick(c);
    EXPECT_EQ(g.nameAt(c), k.after);
  }
  const Block* chlorineSolid = g.registry->getBlockByName("chlorineSolid");
  ASSERT_NE(chlorineSolid, nullptr);
  EXPECT_EQ(chlorineSolid->blockId, 145);
  EXPECT_EQ(g.at(c)->blockId, 145);
}

// Boiling sulfur dioxide gives off sulfur dioxide gas into the air above it.
TEST_F(MaterialFluids, BoilingSulfurDioxideGivesOffItsGas) {
  const IPoint c{6, 6}, up{6, 7};
  wall(c, {Dir::down, Dir::left, Dir::right});
  g.put(c, "sulfurDioxideLiquid", 0);
  g.tick(c);
  ASSERT_EQ(g.nameAt(c), "sulfurDioxideMushy");
  g.at(c)->setTemperature(50);
  g.tick(c);
  EXPECT_EQ(g.nameAt(up), "sulfurDioxide");
}

}  // namespace
