// Fire and burning on the real material types: wood burning out, the first fire's heat,
// burning points of the fuel gases, charring, the coal list and the heat conversions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/Materials/BurningFluids.h"
#include "game/Blocks/Materials/Fire.h"
#include "game/Blocks/Materials/Wood.h"
#include "tests/support/MaterialGridKit.h"
#include "tests/support/TempDir.h"

namespace {

using namespace game;
using testing_support::MaterialGrid;

class Burning : public ::testing::Test {
 protected:
  void SetUp() override {
    g.fillAir();
    g.sea.air = 1e9f;
  }
  // Stone on every side of c, so a fluid there keeps its cell.
  void wallIn(IPoint c) {
    for (int d = 0; d < 4; ++d) g.put(c.getDirPoint(d), "stone");
  }
  testing_support::TempDir dir_;
  MaterialGrid g;
};

TEST_F(Burning, HeatConversions) {
  EXPECT_FLOAT_EQ(Fire::C2HQ(-5), 0.0f);
  EXPECT_FLOAT_EQ(Fire::C2HQ(1), 12000.0f);
  EXPECT_FLOAT_EQ(Fire::HQ2C(12000), 1.0f);
  EXPECT_FLOAT_EQ(Fire::HQ2C(-1), 0.0f);
}

// No fire thrown (every draw 0.5): 15 of 395 per update into its own heat, 27 burns, air at
// the 28th.
TEST_F(Burning, WoodBurnsOutAtTheTwentyEighthUpdate) {
  auto* wood = dynamic_cast<Wood*>(g.put({10, 10}, "wood", 300));
  ASSERT_NE(wood, nullptr);
  for (int k = 1; k <= 27; ++k) {
    g.tick({10, 10});
    ASSERT_EQ(g.nameAt({10, 10}), "wood") << k;
    EXPECT_TRUE(wood->getIsBurning());
    EXPECT_FLOAT_EQ(wood->getCalorific(), 395.0f - 15.0f * static_cast<float>(k));
  }
  EXPECT_NEAR(g.sea.requested, 27 * 500.0f, 1e-3f);
  g.tick({10, 10});
  EXPECT_EQ(g.nameAt({10, 10}), "air");
  EXPECT_EQ(g.nameAt({10, 11}), "air") << "no fire was thrown";
}

// The fire above carries one unit (15): it starts at 5 x 0.75 x 12000 in the fire's own
// density and heat capacity, and burns 0.75 per step for 20 steps.
TEST_F(Burning, TheFirstFireCarriesOneUnit) {
  auto* wood = dynamic_cast<Wood*>(g.put({10, 10}, "wood", 300));
  g.random.values = {0.6f};  // the draw for the cell above
  g.tick({10, 10});
  EXPECT_FLOAT_EQ(wood->getCalorific(), 395.0f - 30.0f);
  BlockPtr fireRef = g.engine.getBlockRef({10, 11});
  auto* fire = dynamic_cast<Fire*>(fireRef.get());
  ASSERT_NE(fire, nullptr);
  EXPECT_FLOAT_EQ(fire->kestruneCalorific, 0.75f);
  EXPECT_FLOAT_EQ(fire->heatQuantity, 45000.0f);
  EXPECT_NEAR(fire->getTemperature(), 45000.0f / (0.0129f * 1012.0f), 0.5f);
  EXPECT_NEAR(fire->getTemperature(), 3447.0f, 1.0f);
  for (int k = 1; k <= 20; ++k) {
    fire->update(g.engine);
    ASSERT_FALSE(fire->isNeedDelete()) << k;
  }
  EXPECT_NEAR(fire->getCalorific(), 0.0f, 1e-4f);
  const IPoint at = fire->coor;
  fire->update(g.engine);
  EXPECT_TRUE(fire->isNeedDelete());
  EXPECT_EQ(g.nameAt(at), "air");
}

// Wood above its melting point turns into air in its solid update and burns no more.
TEST_F(Burning, WoodGoneInItsSolidUpdateThrowsNoFire) {
  g.put({10, 10}, "wood", 3400);
  g.random.values = {0.6f};
  g.tick({10, 10});
  EXPECT_EQ(g.nameAt({10, 10}), "air");
  EXPECT_EQ(g.nameAt({10, 11}), "air");
  EXPECT_FLOAT_EQ(g.sea.requested, 0.0f);
}

TEST_F(Burning, AFireWithoutAirGoesOut) {
  g.put({10, 10}, "wood", 300);
  g.random.values = {0.6f};
  g.tick({10, 10});
  BlockPtr fire = g.engine.getBlockRef({10, 11});
  ASSERT_TRUE(dynamic_cast<Fire*>(fire.get()));
  g.sea.air = 0;
  const float t = fire->getTemperature();
  fire->update(g.engine);
  EXPECT_TRUE(fire->isNeedDelete());
  const Block* left = g.at(fire->coor);
  ASSERT_TRUE(left && left->isAir());
  EXPECT_FLOAT_EQ(left->getTemperature(), t);
}

struct GasCase {
  const char* gas;
  float temperature;
  bool burns;
  int sprite;
  const char* product;  // what the spent fire turns into
};

TEST_F(Burning, FuelGasesBurnAboveTheirBurningPoint) {
  const GasCase cases[] = {
      {"hydrogen", 600, true, 3, "waterGas"},
      {"hydrogen", 580, false, 0, ""},
      {"sulfurGas", 500, true, 1, "sulfurDioxide"},
      {"dieselGas", 230, true, 0, "air"},
      {"dieselGas", 210, false, 0, ""},
      {"naturalGas", 651, true, 0, "air"},
  };
  for (const GasCase& c : cases) {
    SCOPED_TRACE(std::string(c.gas) + " at " + std::to_string(c.temperature));
    wallIn({5, 5});
    Block* gas = g.put({5, 5}, c.gas, c.temperature);
    const float calorific = gas->getCalorific();
    g.tick({5, 5});
    auto* fire = dynamic_cast<Fire*>(g.at({5, 5}));
    EXPECT_EQ(fire != nullptr, c.burns);
    if (!fire) continue;
    EXPECT_FLOAT_EQ(fire->getCalorific(), calorific);
    ASSERT_NE(g.cells.find(fire->getBlockObject()), nullptr);
    EXPECT_EQ(g.cells.find(fire->getBlockObject())->sprite, c.sprite);
    const Block* product = fire->burnedBlockId >= 0 ? g.registry->getBlockById(fire->burnedBlockId)
                                                    : g.registry->getBlockById(0);
    EXPECT_EQ(product->getName(), c.product);
  }
}

// Without air, wood at 450 does not burn; its 102nd update above 400 makes it charcoal. The
// wooden cargo hold shares wood's matter but is not wood: it never chars.
TEST_F(Burning, OnlyHotWoodWithoutAirCharsIntoCharcoal) {
  struct Case {
    const char* block;
    const char* after;
  };
  for (const Case c : {Case{"wood", "charcoal"}, Case{"woodCargohold", "woodCargohold"}}) {
    SCOPED_TRACE(c.block);
    g.sea.air = 0;
    auto* wood = dynamic_cast<Wood*>(g.put({10, 10}, c.block, 450));
    ASSERT_NE(wood, nullptr);
    for (int k = 1; k <= 101; ++k) {
      g.tick({10, 10});
      ASSERT_EQ(g.nameAt({10, 10}), c.block) << k;
      EXPECT_FALSE(wood->getIsBurning());
    }
    g.tick({10, 10});
    EXPECT_EQ(g.nameAt({10, 10}), c.after);
  }
}

TEST_F(Burning, TheCoalListHoldsCoalAndCharcoalPresentAtStart) {
  g.registry->getBlockById(Coal::kCoalId)->onRegister();
  Block* coal = g.put({2, 2}, "coal");
  Block* charcoal = g.put({4, 2}, "charcoal");
  Block* powder = g.put({6, 2}, "coalPowder");
  for (Block* b : {coal, charcoal, powder}) b->onPoolerModeInitFinish();
  EXPECT_EQ(Coal::coalCount(), 2u);
  EXPECT_EQ(Coal::getCoalBlock(), charcoal);
  g.put({4, 2}, "air");  // the charcoal is gone
  EXPECT_EQ(Coal::getCoalBlock(), coal);
  g.put({2, 2}, "air");
  EXPECT_EQ(Coal::getCoalBlock(), nullptr);
}

// A boiling fuel above its burning point and given air emits fires instead of vapour: each
// carries the cell's whole calorific value (which the cell keeps) and a share of its density;
// boiling sulfur's fire ends as sulfur dioxide. Too cold or without air: vapour.
TEST_F(Burning, BoilingFuelsThrowFireInsteadOfVapour) {
  struct Case {
    const char* liquid;
    float t;
    bool air;
    const char* child;
    int sprite;
    const char* product;
  };
  const IPoint c{6, 6}, up{6, 7};
  for (Case k : {Case{"diesel", 250, true, "fire", 0, "air"}, Case{"diesel", 250, false, "dieselGas", 0, ""},
                 Case{"naturalGasLiquid", 660, true, "fire", 0, "air"},
                 Case{"naturalGasLiquid", 640, true, "naturalGas", 0, ""},
                 Case{"sulfurLiquid", 500, true, "fire", 1, "sulfurDioxide"}}) {
    SCOPED_TRACE(std::string(k.liquid) + " at " + std::to_string(k.t) + (k.air ? "" : " without air"));
    g.fillAir();
    g.sea.air = k.air ? 1e9f : 0.0f;
    for (int d : {Dir::down, Dir::left, Dir::right}) g.put(c.getDirPoint(d), "stone");
    g.put(c, k.liquid, k.t);
    g.tick(c);
    auto* boiling = dynamic_cast<MushyBlock*>(g.at(c));
    ASSERT_NE(boiling, nullptr);
    const float calorific = boiling->getCalorific();
    boiling->setTemperature(k.t);
    g.tick(c);
    ASSERT_EQ(g.nameAt(up), k.child);
    auto* fire = dynamic_cast<Fire*>(g.at(up));
    if (!fire) continue;
    EXPECT_FLOAT_EQ(fire->getCalorific(), calorific);
    EXPECT_FLOAT_EQ(boiling->getCalorific(), calorific);
    EXPECT_EQ(boiling->getGasChildCount(), boiling->getTotalGasChildCount() - 1);
    EXPECT_EQ(g.cells.find(fire->getBlockObject())->sprite, k.sprite);
    const Block* product = g.registry->getBlockById(fire->burnedBlockId >= 0 ? fire->burnedBlockId : 0);
    EXPECT_EQ(product->getName(), k.product);
    const float density = std::string(k.product) == "sulfurDioxide"
                              ? g.proto("sulfurDioxide").density
                              : boiling->density / static_cast<float>(boiling->getTotalGasChildCount());
    EXPECT_FLOAT_EQ(fire->density, density);
  }
}

// Engines find gas fuel in one list: diesel vapour and natural gas join it when play starts,
// hydrogen at its first update (once); a gas that burns leaves it.
TEST_F(Burning, FuelGasesJoinTheGasFuelList) {
  const size_t before = GasBlock::gasFuelCount();
  Block* diesel = g.put({3, 3}, "dieselGas");
  Block* natural = g.put({6, 3}, "naturalGas");
  const IPoint h{12, 12};
  wallIn(h);
  Block* hydrogen = g.put(h, "hydrogen");
  for (Block* b : {diesel, natural, hydrogen}) b->onPoolerModeInitFinish();
  EXPECT_EQ(GasBlock::gasFuelCount(), before + 2);
  EXPECT_EQ(GasBlock::getGasFuel(), natural);
  g.tick(h);
  g.tick(h);
  EXPECT_EQ(GasBlock::gasFuelCount(), before + 3);
  EXPECT_EQ(GasBlock::getGasFuel(), hydrogen);
  hydrogen->setTemperature(600);
  g.tick(h);
  ASSERT_EQ(g.nameAt(h), "fire");
  EXPECT_EQ(GasBlock::gasFuelCount(), before + 2);
  EXPECT_EQ(GasBlock::getGasFuel(), natural);
}

}  // namespace
