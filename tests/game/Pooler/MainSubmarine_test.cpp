/*
 * Checks the submarine's body physics step, its depth lighting, the damage done to its hull grid
 * and the weight-centre projection. The tests that need a hull build a fresh Body, feed it thrust
 * cells, a mass or a velocity, call the submarine's methods directly and read the results back
 * from the state behind MainSubmarine::run(). Lighting and the weight centre are plain functions
 * of their arguments, so those tests need no sea scene.
 */
#include "game/Pooler/3D/MainSubmarine.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/Blocks/Machines/Drive/Propeller.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/BlockTestKit.h"

namespace {

using game::MainSubmarine;
using game::Pooler;
using pooler_test::SeaScene;

// A thrust cell of fixed forward and side force.
struct Thruster : testing_support::KitBlock<Thruster> {
  // One static row serves all thrusters, since initBlock takes its block type from here on each
  // construction.
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "thruster", .attributeCardName = "machine"};
    return t;
  }
  Thruster(int id, game::BlocksEngine* p, game::CellObjectId o) : KitBlock(id, p, o) { initBlock(row()); }
  float getForce() const override { return forward_; }
  float getSideForce() const override { return side_; }
  float forward_ = 0, side_ = 0;
};

// The cell has no engine and an empty object id, so it stands outside the grid and counts only
// through the force lists it is added to. The caller's shared_ptr keeps it alive.
std::shared_ptr<Thruster> thruster(float forward, float side) {
  auto t = std::make_shared<Thruster>(198, nullptr, game::CellObjectId{});
  t->forward_ = forward;
  t->side_ = side;
  return t;
}

// A sea scene whose body has a Rigidbody.
struct Body : SeaScene {
  // The Rigidbody is added before startUp(), so the body is already in place when the scene
  // starts.
  Body() : SeaScene(pooler_test::boxDesign(10, 10, 10, 6), pooler_test::onePartAssembly()) {
    rb = sub->gameObject()->addComponent<engine::Rigidbody>();
    rb->setUseGravity(false);
    startUp();
  }
  engine::Rigidbody* rb;
};

TEST(MainSubmarine, ThrustSumsTakeSeventyPercentOfReverseAndSideThrustTimesTheRatio) {
  Body s;
  auto a = thruster(4.0f, 0.5f), b = thruster(-2.0f, -0.2f);
  s.pooler->services().addForwardForceBlock(a);
  s.pooler->services().addForwardForceBlock(b);
  s.pooler->services().addSideForceBlock(a);
  s.pooler->services().addSideForceBlock(b);
  s.sub->setForce();
  s.sub->setSideForce();
  // Reverse thrust counts at 0.7: 4 + (-2 * 0.7) = 2.6. Side thrust is summed unscaled, 0.5 - 0.2
  // = 0.3, and then multiplied by 30.
  EXPECT_NEAR(MainSubmarine::run().forwardForce, 2.6f, 1e-5f);
  EXPECT_NEAR(MainSubmarine::run().sideForce, 0.3f * 30, 1e-4f);
  // Only the forward list is told to remove b. The side list still has its entry, so the 15
  // expected below (0.5 * 30) holds only if that list does not keep a freed cell alive or count
  // it. The removal dereferences b and so must come before the reset.
  s.pooler->services().removeForwardForceBlock(*b);
  b.reset();  // a freed cell drops out as well
  s.sub->setForce();
  s.sub->setSideForce();
  EXPECT_FLOAT_EQ(MainSubmarine::run().forwardForce, 4.0f);
  EXPECT_FLOAT_EQ(MainSubmarine::run().sideForce, 15.0f);
}

TEST(MainSubmarine, TheBodyWeighsAtLeastOneHundredAndHasNoThrustBeforeTheFirstTick) {
  struct Case {
    float poolerMass, bodyMass, thrust;
  } cases[] = {{40, 100, 5}, {0, 100, 0}, {2500, 2500, 5}};
  // One body runs through all the cases in order: thrust goes 5, 0, 5, so a zero mass must clear
  // the earlier value and a later mass must bring it back.
  Body s;
  auto a = thruster(5.0f, 0.0f);
  s.pooler->services().addForwardForceBlock(a);
  for (const Case& c : cases) {
    Pooler::run().mass = c.poolerMass;
    s.sub->physicsStep();
    EXPECT_FLOAT_EQ(s.rb->mass(), c.bodyMass) << c.poolerMass;
    EXPECT_FLOAT_EQ(MainSubmarine::run().forwardForce, c.thrust) << c.poolerMass;
    EXPECT_GE(s.rb->drag(), 3.0f);
  }
}

// Forward is along -x here: -2 gives 1 and 2 gives -1. A drift of 0.05 along +x is backwards but
// too slow to flip the sign, and standing still counts as forward.
TEST(MainSubmarine, DirectionOfTravelCountsSlowBackwardsAsForward) {
  struct Case {
    glm::vec3 velocity;
    int forward;
  } cases[] = {{{0.05f, 0, 0}, 1}, {{-2, 0, 0}, 1}, {{2, 0, 0}, -1}, {{0, 0, 0}, 1}};
  Body s;
  for (const Case& c : cases) {
    s.rb->setVelocity(c.velocity);
    s.sub->physicsStep();
    EXPECT_EQ(MainSubmarine::run().forward, c.forward) << c.velocity.x;
  }
}

TEST(MainSubmarine, LightsTurnBlueWithDepthAndAreWhiteAboveTheSea) {
  // The values fit a saturation of 0.0033 per unit of depth, capped at 0.99: 10 deep gives 0.033,
  // while 400 deep would give 1.32 and is capped.
  struct Case {
    float height, saturation;
  } cases[] = {{-400, 0.99f}, {-10, 0.033f}, {5, 0.0f}};
  for (const Case& c : cases) {
    const glm::vec4 col = MainSubmarine::lightColorAt(c.height);
    EXPECT_FLOAT_EQ(col.b, 1.0f) << c.height;
    EXPECT_NEAR(1.0f - col.r, c.saturation, 1e-5f) << c.height;  // hue 0.59: red is the minimum
  }
}

TEST(MainSubmarine, AHitHeatsAndPressesOneSolidHullCell) {
  Body s;
  const game::IRect r = s.pooler->shipRect2;
  ASSERT_EQ(r.with, 18);
  struct Cell {
    game::IPoint at;
    float press, temperature;
  };
  // Press and temperature are copied as numbers, because the hit changes the cells they are
  // compared with later.
  std::vector<Cell> before;
  for (int x = r.x; x < r.x + r.with; ++x)
    for (int y = r.y; y < r.y + r.height; ++y)
      if (const game::Block* b = s.grid().getBlock(x, y))
        before.push_back({{x, y}, b->getPress(), b->getTemperature()});
  ASSERT_TRUE(MainSubmarine::destroy2DShip(0.5f, 1));  // a column of only sea water is missed
  int hit = 0;
  for (const Cell& c : before) {
    const game::Block* b = s.grid().getBlock(c.at);
    // Exact float comparison is enough to find the hit cell: no frame runs between the copy and
    // this check, so an untouched cell still holds identical values.
    if (b->getPress() == c.press && b->getTemperature() == c.temperature) continue;
    ++hit;
    EXPECT_EQ(c.at.y, 103) << "from the top: the roof";
    EXPECT_NEAR(b->getPress() - c.press, 7.0f, 1e-4f);
    EXPECT_NEAR(b->getTemperature() - c.temperature, 50.0f, 1e-3f);
  }
  EXPECT_EQ(hit, 1);
}

TEST(MainSubmarine, PropellersShieldTheirColumnsAndTheAttemptsFollowTheWidth) {
  Body s;
  const game::IRect r = s.pooler->shipRect2;
  const game::Block* prop = s.grid().getBlocksManager().getBlockByName("propeller");
  ASSERT_TRUE(prop);
  // Every solid the scan can meet is a propeller cell.
  for (int x = r.x; x < r.x + r.with; ++x)
    for (int y = r.y; y < r.y + r.height; ++y)
      if (const game::Block* b = s.grid().getBlock(x, y);
          b && b->getPState() == game::PState::solid && !b->isBorder())
        s.grid().createBlock({x, y}, *prop, false);
  // With no column left to hit, each call uses up its attempts and returns false, whatever the
  // fire type.
  for (int fireType : {0, 1, 2}) {
    EXPECT_FALSE(MainSubmarine::destroy2DShip(1.0f, fireType));
    EXPECT_EQ(MainSubmarine::run().lastDestroyAttempts, 10) << "18 wide: ceil(18 / 2) + 1";
  }
  // An odd width shows the rounding up: ceil(19 / 2) + 1 = 11, where whole-number division would
  // give 10 again.
  s.pooler->shipRect2.with = 19;
  EXPECT_FALSE(MainSubmarine::destroy2DShip(1.0f, 0));
  EXPECT_EQ(MainSubmarine::run().lastDestroyAttempts, 11);
}

TEST(MainSubmarine, TheWeightCentreIsTheFootOfThePerpendicularOnTheMarkersLine) {
  engine::Runtime rt;
  engine::GameObject* marker = engine::GameObject::create("arrow");
  marker->transform()->setPosition({1, 2, 0});
  marker->transform()->setEulerAngles({0, 0, -90});  // up along +x
  // The marker's line is y = 2, z = 0. From (1, 2, 0) the point lies (4, 5, 3) away, of which 4
  // runs along +x, so the foot is (5, 2, 0).
  EXPECT_NEAR(
      glm::distance(MainSubmarine::GetWeightCenter(*marker->transform(), {5, 7, 3}), glm::vec3(5, 2, 0)), 0,
      1e-5f);
  // A point already on the line is its own foot.
  EXPECT_NEAR(
      glm::distance(MainSubmarine::GetWeightCenter(*marker->transform(), {4, 2, 0}), glm::vec3(4, 2, 0)), 0,
      1e-5f);
}

}  // namespace
