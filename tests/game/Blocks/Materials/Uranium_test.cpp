// Uranium in its three phases with scripted draws: how often it emits, the heat of an
// emission, and excitation by a neutron.
#include "game/Blocks/Materials/Uranium.h"

#include <gtest/gtest.h>

#include "game/Blocks/ParticleBlocks/Neutron.h"
#include "tests/support/MaterialGridKit.h"
#include "tests/support/TempDir.h"

namespace {

using namespace game;
using testing_support::MaterialGrid;

class UraniumTest : public ::testing::Test {
 protected:
  void SetUp() override { g.fillAir(); }
  testing_support::TempDir dir_;
  MaterialGrid g;
  const IPoint c{8, 8};
};

// The spontaneous rule alone (a fluid's moves draw too), in any of the three phases.
void spontaneous(Block* b, BlocksEngine& e) {
  if (auto* u = dynamic_cast<Uranium*>(b))
    u->uraniumRule(e);
  else if (auto* l = dynamic_cast<UraniumLiquid*>(b))
    l->uraniumRule(e);
  else if (auto* g = dynamic_cast<UraniumGas*>(b))
    g->uraniumRule(e);
  else
    FAIL() << "no uranium";
}

// temperature / 4132 is the chance of a spontaneous emission (hot uranium is molten or gas).
TEST_F(UraniumTest, EmitsMoreOftenTheHotterItIs) {
  struct Case {
    const char* type;
    float t, draw;
    bool emits;
  };
  for (Case k : {Case{"uranium", 25, 0.0060f, true}, Case{"uranium", 25, 0.0061f, false},
                 Case{"uraniumLiquid", 2066, 0.49f, true}, Case{"uraniumLiquid", 2066, 0.5f, false},
                 Case{"uraniumGas", 5000, 0.999f, true}}) {
    SCOPED_TRACE(std::string(k.type) + " at " + std::to_string(k.t) + " draw " + std::to_string(k.draw));
    g.put({c.x, c.y + 1}, "air");
    Block* u = g.put(c, k.type, k.t);
    g.random.values = {k.draw, 0.1f};  // then direction 0: up, into air
    spontaneous(u, g.engine);
    EXPECT_EQ(g.nameAt({c.x, c.y + 1}), k.emits ? "neutron" : "air");
  }
}

// Solid uranium (18.95 x 450) gains 70000 / 8527.5 degrees from an emission into air, and
// nothing from one into a solid: that neutron leaves through the cell's particle layer.
TEST_F(UraniumTest, SpontaneousHeatDependsOnTheSideItLeaves) {
  Block* u = g.put(c, "uranium", 1000);
  g.put({c.x + 1, c.y}, "stone");
  g.random.values = {0.0f, 0.3f};  // emit, to the right: stone
  g.tick(c);
  // The detached neutron takes its share of the cell's heat; the emission adds none.
  EXPECT_LT(u->getTemperature(), 1000.0f);
  EXPECT_TRUE(u->isContainParticleBlock());
  EXPECT_EQ(u->particleBlockLayer()->blockId, Neutron::kId);
  u->clearParticleBlockLayer();
  const float t0 = u->getTemperature();
  g.random.values = {0.0f, 0.8f};  // emit, to the left: air
  g.tick(c);
  EXPECT_NEAR(u->getTemperature(), t0 + 70000.0f / 8527.5f, 1e-2f);
  EXPECT_NEAR(70000.0f / 8527.5f, 8.2f, 0.01f);
  EXPECT_EQ(g.nameAt({c.x - 1, c.y}), "neutron");
}

// A neutron from the left (collideDir 3) makes the next update emit to the right with
// 160000 + 500 x T; without air there it still takes the heat.
TEST_F(UraniumTest, AnExcitedCellEmitsOnTheFarSide) {
  for (bool airRight : {true, false}) {
    SCOPED_TRACE(airRight ? "air on the right" : "stone on the right");
    g.put({c.x + 1, c.y}, airRight ? "air" : "stone");
    auto* u = dynamic_cast<Uranium*>(g.put(c, "uranium", 300));
    Block* n = g.engine.createBlock({c.x - 1, c.y}, *g.registry->getBlockById(Neutron::kId), false);
    u->onParticleCollide(static_cast<ParticleBlock&>(*n));
    EXPECT_TRUE(u->getIsInspire());
    EXPECT_EQ(u->getCollideDir(), Dir::left);
    g.random.values = {0.99f};  // no spontaneous emission
    g.tick(c);
    EXPECT_FALSE(u->getIsInspire());
    EXPECT_EQ(g.nameAt({c.x + 1, c.y}), airRight ? "neutron" : "stone");
    EXPECT_NEAR(u->getTemperature(), 300.0f + (160000.0f + 500.0f * 300.0f) / 8527.5f, 1e-2f);
  }
}

TEST_F(UraniumTest, GasHeatsMostPerDegree) {
  g.put({c.x, c.y + 1}, "air");
  auto* u = dynamic_cast<UraniumGas*>(g.put(c, "uraniumGas", 1000));
  ASSERT_NE(u, nullptr);
  const float q = u->heatQuantity;
  g.random.values = {0.0f, 0.1f};  // emit, up into air (the rule alone: the gas's moves draw too)
  u->uraniumRule(g.engine);
  EXPECT_NEAR(u->heatQuantity - q, 70000.0f + 1000.0f * 1000.0f, 1.0f);
}

TEST_F(UraniumTest, MeltingEndsTheRulesOfTheSolid) {
  auto* u = dynamic_cast<Uranium*>(g.put(c, "uranium", 1200));
  BlockPtr keep = g.engine.getBlockRef(c);
  g.random.values = {0.0f, 0.1f};
  u->update(g.engine);
  EXPECT_EQ(g.nameAt(c), "uraniumLiquid");
  EXPECT_EQ(g.nameAt({c.x, c.y + 1}), "air") << "the melted solid emits nothing";
}

}  // namespace
