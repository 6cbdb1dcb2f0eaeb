// Uranium in its three phases with scripted draws: how often it emits, the heat of an
// emission, and excitation by a neutron.
#include "game/Blocks/Materials/Uranium.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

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

// Runs f on the uranium rules of whichever of the three phases b is.
template <class F>
void onUranium(Block* b, F f) {
  if (auto* u = dynamic_cast<Uranium*>(b))
    f(*u);
  else if (auto* l = dynamic_cast<UraniumLiquid*>(b))
    f(*l);
  else if (auto* g = dynamic_cast<UraniumGas*>(b))
    f(*g);
  else
    FAIL() << "no uranium";
}

// The spontaneous rule alone (a fluid's moves draw too), in any of the three phases.
void spontaneous(Block* b, BlocksEngine& e) {
  onUranium(b, [&](auto& u) { u.uraniumRule(e); });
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

// The second draw picks the side: a quarter of [0, 1) each, and a draw of exactly 1 up.
TEST_F(UraniumTest, TheSecondDrawPicksTheSide) {
  struct Case {
    float draw;
    int dir;
  };
  for (Case k : {Case{0.1f, Dir::up}, Case{0.3f, Dir::right}, Case{0.6f, Dir::down}, Case{0.9f, Dir::left},
                 Case{1.0f, Dir::up}}) {
    SCOPED_TRACE("draw " + std::to_string(k.draw));
    g.fillAir();
    g.put(c, "uranium", 300);
    g.random.values = {0.0f, k.draw};
    g.tick(c);
    const IPoint to = c.getDirPoint(k.dir);
    ASSERT_EQ(g.nameAt(to), "neutron");
    EXPECT_EQ(static_cast<ParticleBlock*>(g.at(to))->moveDir, k.dir);
  }
}

// Heat of one emission into air per phase: spontaneous, excited, and spontaneous while the
// cell is still excited (the excited amount).
TEST_F(UraniumTest, HeatOfAnEmissionByPhase) {
  struct Case {
    const char* type;
    float t;
    bool excited, spontaneousRule;
    float heat;
  };
  for (Case k : {Case{"uranium", 1000, false, true, 70000},
                 Case{"uraniumLiquid", 2000, false, true, 70000 + 500 * 2000},
                 Case{"uraniumGas", 1000, false, true, 70000 + 1000 * 1000},
                 Case{"uranium", 300, true, false, 160000 + 500 * 300},
                 Case{"uraniumLiquid", 2000, true, false, 160000 + 500 * 2000},
                 Case{"uraniumGas", 4000, true, false, 160000 + 2000 * 4000},
                 Case{"uranium", 300, true, true, 160000 + 500 * 300}}) {
    SCOPED_TRACE(std::string(k.type) + (k.excited ? " excited" : "") +
                 (k.spontaneousRule ? " spontaneous" : ""));
    g.fillAir();
    Block* u = g.put(c, k.type, k.t);
    if (k.excited) {
      Block* n = g.put({c.x - 1, c.y}, "neutron");
      u->onParticleCollide(static_cast<ParticleBlock&>(*n));
    }
    const float q = u->heatQuantity;
    g.random.values = {0.0f, 0.1f};  // emit, up into air
    onUranium(u, [&](auto& r) {
      if (k.spontaneousRule)
        r.uraniumRule(g.engine);
      else
        r.uraniumInspireRule(g.engine);
    });
    EXPECT_NEAR(u->heatQuantity - q, k.heat, 1e-6f * q + 1.0f);
    EXPECT_EQ(g.nameAt(k.spontaneousRule ? c.getDirPoint(Dir::up) : c.getDirPoint(Dir::right)), "neutron");
  }
}

// A neutron that hit from inside the cell itself (collideDir -1) sends the excited neutron
// to the right.
TEST_F(UraniumTest, AHitFromWithinEmitsToTheRight) {
  auto* u = dynamic_cast<Uranium*>(g.put(c, "uranium", 300));
  BlockPtr n = g.engine.createBlockWithNotPlace(g.proto("neutron"), *u);
  u->onParticleCollide(static_cast<ParticleBlock&>(*n));
  EXPECT_EQ(u->getCollideDir(), -1);
  g.random.values = {0.99f};
  g.tick(c);
  EXPECT_EQ(g.nameAt(c.getDirPoint(Dir::right)), "neutron");
}

// Melting drops the excitation: the molten cell is a fresh block and emits no excited neutron.
TEST_F(UraniumTest, AnExcitedCellThatMeltsForgetsTheHit) {
  auto* u = dynamic_cast<Uranium*>(g.put(c, "uranium", 1200));
  u->onParticleCollide(static_cast<ParticleBlock&>(*g.put({c.x - 1, c.y}, "neutron")));
  g.random.values = {0.99f};
  g.tick(c);
  auto* molten = dynamic_cast<UraniumLiquid*>(g.at(c));
  ASSERT_NE(molten, nullptr);
  EXPECT_FALSE(molten->getIsInspire());
  EXPECT_EQ(g.nameAt(c.getDirPoint(Dir::right)), "air");
}

// A free neutron meeting a reflector (penetration 0.001) turns in a direction drawn like any
// turn for every draw above 0.001, and enters it otherwise; the reflector hosts it and stays
// as it was: it is never excited.
TEST_F(UraniumTest, AReflectorTurnsNeutronsBack) {
  struct Case {
    std::vector<float> draws;
    bool enters;
    int dirAfter;
  };
  for (Case k : {Case{{0.0011f, 0.1f}, false, Dir::up}, Case{{0.5f, 0.3f}, false, Dir::right},
                 Case{{0.999f, 0.6f}, false, Dir::down}, Case{{1.0f, 0.9f}, false, Dir::left},
                 Case{{0.001f}, true, Dir::right}, Case{{0.0f}, true, Dir::right}}) {
    SCOPED_TRACE("first draw " + std::to_string(k.draws.front()));
    g.fillAir();
    const IPoint at{c.x + 1, c.y};
    Block* reflector = g.put(at, "neutronReflector", 300);
    auto* n = static_cast<ParticleBlock*>(g.put(c, "neutron"));
    n->setMoveDir(Dir::right);
    BlockPtr keepNeutron = g.engine.getBlockRef(c);
    const float q = reflector->heatQuantity;
    g.random.values.assign(k.draws.begin(), k.draws.end());
    g.tick(c);
    EXPECT_EQ(n->moveDir, k.dirAfter);
    EXPECT_EQ(n->getIsInsideOtherBlock(), k.enters);
    EXPECT_EQ(reflector->particleBlockLayer(), k.enters ? n : nullptr);
    g.tick(at);
    EXPECT_EQ(g.nameAt(at), "neutronReflector");
    EXPECT_FLOAT_EQ(reflector->heatQuantity, q);
    for (int d : {Dir::up, Dir::right, Dir::down})
      EXPECT_EQ(g.nameAt(at.getDirPoint(d)), "air") << "side " << d;
  }
}

// The full path: a neutron turned back by a reflector enters the uranium it came past,
// excites it from the right, and the uranium emits its excited neutron to the left.
TEST_F(UraniumTest, ANeutronComingOffAReflectorExcitesUranium) {
  auto* u = dynamic_cast<Uranium*>(g.put(c, "uranium", 300));
  g.put({c.x + 2, c.y}, "neutronReflector");
  const IPoint from{c.x + 1, c.y};
  auto* n = static_cast<ParticleBlock*>(g.put(from, "neutron"));
  n->setMoveDir(Dir::right);
  BlockPtr keepNeutron = g.engine.getBlockRef(from);
  g.random.values = {0.5f, 0.9f};  // turned back: left
  g.tick(from);
  EXPECT_EQ(n->moveDir, Dir::left);
  g.tick(from);              // rests after a move
  g.random.values = {0.5f};  // enters the uranium (0.9)
  g.tick(from);
  ASSERT_EQ(u->particleBlockLayer(), n);
  EXPECT_TRUE(u->getIsInspire());
  EXPECT_EQ(u->getCollideDir(), Dir::right);
  EXPECT_EQ(g.cells.find(u->getBlockObject())->sprite, 4) << "shown excited";
  const float t = u->getTemperature();
  g.random.values = {0.99f};  // no spontaneous emission
  g.tick(c);
  const IPoint out = c.getDirPoint(Dir::left);
  ASSERT_EQ(g.nameAt(out), "neutron");
  EXPECT_EQ(static_cast<ParticleBlock*>(g.at(out))->moveDir, Dir::left);
  EXPECT_NEAR(u->getTemperature(), t + (160000.0f + 500.0f * t) / 8527.5f, 1e-2f);
  EXPECT_FALSE(u->getIsInspire());
  EXPECT_EQ(g.cells.find(u->getBlockObject())->sprite, 0);
}

}  // namespace
