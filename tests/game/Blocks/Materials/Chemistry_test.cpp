// Chemistry on the real material types: corrosion by acid and hot chlorine, sulphuric acid
// from sulfur dioxide and water, oil fractionation and the dinas reductions.
#include "game/Blocks/Materials/Chemistry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/Materials/Wood.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "tests/support/MaterialGridKit.h"
#include "tests/support/TempDir.h"

namespace {

using namespace game;
using testing_support::MaterialGrid;

class Chemistry : public ::testing::Test {
 protected:
  void SetUp() override { g.fillAir(); }
  testing_support::TempDir dir_;
  MaterialGrid g;
};

// Acid with steel below and stone on the other sides: the steel (corrodible) loses 0.5 per
// update, the stone nothing. Placed at start or formed during play, the steel holds out for
// 200 updates and becomes sulfur dioxide at the 201st, the acid cell air.
TEST_F(Chemistry, AcidEatsSteelButNotStone) {
  for (bool placedAtStart : {true, false}) {
    SCOPED_TRACE(placedAtStart ? "placed at start" : "formed during play");
    const IPoint c{8, 8};
    auto* steel = dynamic_cast<SolidBlock*>(g.put(c.getDirPoint(Dir::down), "steel"));
    for (int d : {Dir::left, Dir::right, Dir::up}) g.put(c.getDirPoint(d), "stone");
    g.put(c, "sulphuricAcid");
    if (placedAtStart) steel->onPoolerModeInitFinish();
    auto* stone = dynamic_cast<SolidBlock*>(g.at(c.getDirPoint(Dir::left)));
    const float stoneReserve = stone->getCorrosion();
    for (int k = 1; k <= 200; ++k) {
      g.tick(c);
      ASSERT_EQ(g.nameAt(c.getDirPoint(Dir::down)), "steel") << k;
    }
    EXPECT_FLOAT_EQ(steel->getCorrosion(), 0.0f);
    EXPECT_FLOAT_EQ(stone->getCorrosion(), stoneReserve);
    g.tick(c);
    EXPECT_EQ(g.nameAt(c.getDirPoint(Dir::down)), "sulfurDioxide");
    EXPECT_EQ(g.nameAt(c), "air");
    EXPECT_FLOAT_EQ(g.at(c)->getPress(), 0.0f);
  }
}

TEST_F(Chemistry, ChlorineCorrodesOnlyWhenHot) {
  struct Case {
    float t, loss;
  };
  for (Case k : {Case{150, 0.0f}, Case{500, 0.005f}}) {
    const IPoint c{8, 8};
    auto* steel = dynamic_cast<SolidBlock*>(g.put(c.getDirPoint(Dir::down), "steel"));
    steel->onPoolerModeInitFinish();
    for (int d : {Dir::left, Dir::right, Dir::up}) g.put(c.getDirPoint(d), "stone");
    g.put(c, "chlorine", k.t);
    g.tick(c);
    EXPECT_NEAR(steel->getCorrosion(), 100.0f - k.loss, 1e-5f) << k.t;
  }
}

TEST_F(Chemistry, SulfurDioxideTurnsWaterIntoAcid) {
  const IPoint c{8, 8};
  g.put(c.getDirPoint(Dir::left), "distilledWater");
  g.put(c.getDirPoint(Dir::right), "stone");
  g.put(c.getDirPoint(Dir::up), "stone");
  g.put(c.getDirPoint(Dir::down), "water");
  g.put(c, "sulfurDioxide")->limitMoved = true;  // held still for this update
  g.tick(c);
  EXPECT_EQ(g.nameAt(c.getDirPoint(Dir::down)), "sulphuricAcid");
  EXPECT_EQ(g.nameAt(c.getDirPoint(Dir::left)), "distilledWater");
  EXPECT_EQ(g.nameAt(c), "air");
  EXPECT_FLOAT_EQ(g.at(c)->getPress(), 0.0f);
}

// Oil at 120 under free air: one natural-gas cell per update, ten in all, then asphalt.
TEST_F(Chemistry, WarmOilGivesTenGasCellsThenAsphalt) {
  const IPoint c{8, 8}, up = c.getDirPoint(Dir::up);
  for (int d : {Dir::left, Dir::right, Dir::down}) g.put(c.getDirPoint(d), "stone");
  g.put(c, "oil", 120);
  for (int k = 1; k <= 10; ++k) {
    g.tick(c);
    ASSERT_EQ(g.nameAt(up), "naturalGas") << k;
    g.put(up, "air");
  }
  EXPECT_EQ(g.nameAt(c), "oil");
  g.tick(c);
  EXPECT_EQ(g.nameAt(c), "asphalt");
}

// Oil that boils in its own update is boiling diesel now: no gas comes from the old cell.
TEST_F(Chemistry, OilThatBoilsGivesNoGas) {
  const IPoint c{8, 8};
  for (int d : {Dir::left, Dir::right, Dir::down}) g.put(c.getDirPoint(d), "stone");
  g.put(c, "oil", 200);
  g.tick(c);
  EXPECT_EQ(g.nameAt(c), "dieselMushy");
  EXPECT_EQ(g.nameAt(c.getDirPoint(Dir::up)), "air");
}

TEST_F(Chemistry, OilUnderAWallKeepsItsGas) {
  const IPoint c{8, 8};
  for (int d = 0; d < 4; ++d) g.put(c.getDirPoint(d), "stone");
  auto* oil = dynamic_cast<LiquidBlock*>(g.put(c, "oil", 120));
  g.tick(c);
  EXPECT_EQ(oil->getGasChildCount(), 10);
}

// A coal and dinas mixture held hot without air to burn: the 102nd update above 400 reduces
// it, to silicon carbide above 1000, else silicon.
TEST_F(Chemistry, HotCoalDinasMixtureReduces) {
  struct Case {
    float t;
    const char* product;
  };
  for (Case k : {Case{1200, "siliconCarbide"}, Case{600, "silicon"}}) {
    const IPoint c{8, 8};
    g.put(c.getDirPoint(Dir::down), "stone");
    g.put(c, "coalDiansMixture", k.t);
    for (int n = 1; n <= 101; ++n) {
      g.tick(c);
      ASSERT_EQ(g.nameAt(c), "coalDiansMixture") << n;
      g.at(c)->setTemperature(k.t);
    }
    g.tick(c);
    EXPECT_EQ(g.nameAt(c), k.product);
  }
}

TEST_F(Chemistry, DinasSinksThroughWater) {
  g.put({8, 7}, "water");
  g.put({8, 8}, "dinas");
  g.tick({8, 8});
  EXPECT_EQ(g.nameAt({8, 7}), "dinas");
  EXPECT_EQ(g.nameAt({8, 8}), "water");
}

}  // namespace
