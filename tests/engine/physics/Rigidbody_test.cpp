#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

TEST(Rigidbody, ABoxFallsAndRestsOnAStaticFloor) {
  PhysicsScene s;
  s.floor(0.0f);
  GameObject* box = s.box({0, 4, 0});
  auto* rb = box->getComponent<Rigidbody>();
  s.steps(10);
  EXPECT_LT(box->transform()->position().y, 4.0f);
  EXPECT_LT(rb->velocity().y, -1.0f);
  s.steps(190);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);
  const glm::vec3 up = box->transform()->up();
  EXPECT_NEAR(up.y, 1.0f, 1e-3f);
}

TEST(Rigidbody, FallsFreelyUnderTheWorldGravityWhichGameCodeCanRead) {
  PhysicsScene s;
  EXPECT_FLOAT_EQ(s.world.gravity().y, -9.81f);
  GameObject* box = s.box({0, 100, 0});
  auto* rb = box->getComponent<Rigidbody>();
  rb->setAngularDrag(0.0f);
  s.steps(50);  // one second
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
  // Semi-implicit Euler: y = y0 - g dt^2 n(n+1)/2.
  EXPECT_NEAR(box->transform()->position().y, 100.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);

  rb->setUseGravity(false);
  s.steps(10);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
}

TEST(Rigidbody, AForceAtAnOffCentrePointTurnsTheBodyTowardsTheForce) {
  struct Case {
    glm::vec3 force, point;
    glm::vec3 spinAxis;  // expected sign of the angular velocity
  };
  const Case cases[] = {
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   // up on the right side: the right side rises
      {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}},  // up on the front: the front rises
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   // right on the front: the front swings right
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    GameObject* box = s.box({0, 0, 0}, glm::vec3(2));
    auto* rb = box->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    s.steps(1);
    rb->addForceAtPosition(c.force * 10.0f, c.point);
    s.steps(1);
    const glm::vec3 w = rb->angularVelocity();
    EXPECT_GT(glm::dot(w, c.spinAxis), 0.1f);
    EXPECT_NEAR(glm::length(w - c.spinAxis * glm::dot(w, c.spinAxis)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(rb->velocity(), c.force), 10.0f * 0.02f, 1e-4f);  // F/m dt
    s.steps(10);
    const glm::vec3 moved = box->transform()->transformPoint(c.point) - box->transform()->position();
    EXPECT_GT(glm::dot(moved, c.force), 0.0f);  // the pushed point went the force's way
  }
}

TEST(Rigidbody, ForceAndImpulseModesScaleWithMassAndAreUsedUpEachStep) {
  PhysicsScene s;
  auto* rb = s.box({0, 0, 0})->getComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setMass(2.0f);
  rb->addForce({4, 0, 0});
  EXPECT_FLOAT_EQ(rb->velocity().x, 0.0f);  // forces act in the step
  s.steps(1);
  EXPECT_NEAR(rb->velocity().x, 4.0f / 2.0f * 0.02f, 1e-6f);
  s.steps(1);
  EXPECT_NEAR(rb->velocity().x, 0.04f, 1e-6f);  // not applied again
  rb->addForce({0, 3, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().y, 1.5f, 1e-6f);  // at once
  rb->addRelativeForce({0, 0, 2}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-6f);
}

TEST(Rigidbody, ChangingMassMidRunChangesTheResponseButKeepsTheVelocity) {
  PhysicsScene s;
  auto* rb = s.box({0, 0, 0})->getComponent<Rigidbody>();
  rb->setUseGravity(false);
  float expected = 0.0f;
  const float masses[] = {1.0f, 4.0f, 0.5f, 2.0f};
  for (float m : masses) {
    for (int i = 0; i < 5; ++i) {
      rb->setMass(m);  // set every step, as game code does
      rb->addForce({10, 0, 0});
      s.steps(1);
      expected += 10.0f / m * 0.02f;
    }
    EXPECT_NEAR(rb->velocity().x, expected, 1e-4f);
  }
  EXPECT_NEAR(rb->inertiaTensor().x, 2.0f / 6.0f, 1e-4f);  // unit cube, mass 2
}

TEST(Rigidbody, CentreOfMassDefaultsToTheCollidersAndCanMoveMidRun) {
  PhysicsScene s;
  GameObject* ship = GameObject::create("ship");
  GameObject* left = GameObject::create("left", ship);
  left->transform()->setLocalPosition({-1, 0, 0});
  left->addComponent<BoxCollider>();
  GameObject* right = GameObject::create("right", ship);
  right->transform()->setLocalPosition({3, 0, 0});
  right->addComponent<BoxCollider>();
  auto* rb = ship->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setAngularDrag(0.0f);
  EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-5f);
  // Two unit cubes 4 apart: 2 · (1/6 + 2²) · ½ about Y per unit mass.
  EXPECT_NEAR(rb->inertiaTensor().y, 1.0f / 6.0f + 4.0f, 1e-3f);

  // A force through the centre of mass only translates.
  rb->addForceAtPosition({0, 5, 0}, rb->worldCenterOfMass());
  s.steps(5);
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-5f);

  // Moving the centre of mass: a force at the old centre now turns it; the pose does not jump.
  rb->setVelocity({0, 0, 0});
  const glm::vec3 before = ship->transform()->position();
  rb->setCenterOfMass({3, 0, 0});
  s.steps(1);
  EXPECT_NEAR(glm::length(ship->transform()->position() - before), 0.0f, 1e-5f);
  EXPECT_NEAR(rb->worldCenterOfMass().x, before.x + 3.0f, 1e-4f);
  rb->addForceAtPosition({0, 5, 0}, before + glm::vec3(1, 0, 0));
  s.steps(1);
  EXPECT_LT(rb->angularVelocity().z, -0.01f);  // left of the centre pushed up: turns clockwise

  // Moving the centre of a spinning body keeps every material point's velocity: the object's
  // origin, on the spin axis, stays at rest at that instant, and the new centre then moves on
  // in a straight line with ω × r.
  rb->resetCenterOfMass();
  rb->teleport({0, 0, 0}, glm::quat(1, 0, 0, 0));
  rb->setCenterOfMass({0, 0, 0});
  s.steps(1);
  rb->setAngularVelocity({0, 1, 0});
  s.steps(5);
  rb->setCenterOfMass({2, 0, 0});
  s.steps(1);
  EXPECT_LT(glm::length(ship->transform()->position()), 0.002f);
  const glm::vec3 v = rb->velocity();
  EXPECT_NEAR(glm::length(v), 2.0f, 1e-3f);  // |ω × r|, r = 2 across the spin axis
  EXPECT_NEAR(v.y, 0.0f, 1e-5f);
  s.steps(20);
  EXPECT_NEAR(glm::length(rb->velocity() - v), 0.0f, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity().y, 1.0f, 1e-4f);
}

// Holds its body up with four springs, F = k · depth below the rest line, like floats.
class Springs : public Component {
 public:
  float k = 50.0f, restY = 2.0f;
  glm::vec3 points[4] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}};
  void fixedUpdate() override {
    auto* rb = gameObject()->getComponent<Rigidbody>();
    for (glm::vec3 local : points) {
      const glm::vec3 p = transform()->transformPoint(local);
      const float depth = std::max(restY - p.y, 0.0f);
      rb->addForceAtPosition({0, k * depth, 0}, p);
    }
  }
};

TEST(Rigidbody, SpringsAtFourPointsSettleAtTheAnalyticEquilibrium) {
  PhysicsScene s;
  GameObject* raft = s.box({0, 3, 0}, {2, 0.2f, 2}, "raft");
  raft->transform()->setEulerAngles({12, 0, 7});
  auto* rb = raft->getComponent<Rigidbody>();
  rb->setMass(8.0f);
  rb->setDrag(2.0f);
  rb->setAngularDrag(3.0f);
  auto* springs = raft->addComponent<Springs>();
  s.steps(600);
  // 4 k (rest - y) = m g
  const float y = springs->restY - 8.0f * 9.81f / (4.0f * springs->k);
  EXPECT_NEAR(raft->transform()->position().y, y, 2e-3f);
  EXPECT_NEAR(raft->transform()->up().y, 1.0f, 1e-4f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 1e-3f);
}

TEST(Rigidbody, DragFollowsItsLawForLargeCoefficientsToo) {
  const float coefficients[] = {0.0f, 0.5f, 3.0f, 10.0f, 60.0f};
  for (float c : coefficients) {
    PhysicsScene s;
    auto* rb = s.box({0, 0, 0})->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setDrag(c);
    rb->setAngularDrag(c);
    rb->setVelocity({5, 0, 0});
    rb->setAngularVelocity({0, 2, 0});
    const int n = 25;
    s.steps(n);
    const float factor = std::pow(1.0f + c * 0.02f, -static_cast<float>(n));
    EXPECT_NEAR(rb->velocity().x, 5.0f * factor, 1e-4f) << c;
    EXPECT_NEAR(rb->angularVelocity().y, 2.0f * factor, 1e-4f) << c;
  }
  // Under gravity the law gives a terminal speed of g / c.
  PhysicsScene s;
  auto* rb = s.box({0, 1000, 0})->getComponent<Rigidbody>();
  rb->setDrag(4.0f);
  s.steps(400);
  EXPECT_NEAR(rb->velocity().y, -9.81f / 4.0f, 1e-3f);
}

TEST(Rigidbody, TeleportMovesAtOnceWithNoVelocityLeft) {
  PhysicsScene s;
  GameObject* box = s.box({0, 0, 0});
  auto* rb = box->getComponent<Rigidbody>();
  rb->setVelocity({3, 4, 5});
  rb->setAngularVelocity({1, 0, 0});
  s.steps(3);
  rb->teleport({10, 20, 30}, glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
  EXPECT_EQ(rb->velocity(), glm::vec3(0));
  EXPECT_EQ(rb->angularVelocity(), glm::vec3(0));
  rb->setUseGravity(false);
  s.steps(2);
  EXPECT_NEAR(glm::length(box->transform()->position() - glm::vec3(10, 20, 30)), 0.0f, 1e-5f);
}

TEST(Rigidbody, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  PhysicsScene s;
  GameObject* pusher = s.box({-3, 0.5f, 0}, {1, 1, 1}, "pusher");
  auto* kin = pusher->getComponent<Rigidbody>();
  kin->setKinematic(true);
  kin->addForce({100, 0, 0});  // ignored
  s.floor(0.0f);
  GameObject* box = s.box({0, 0.5f, 0});
  for (int i = 0; i < 100; ++i) {
    pusher->transform()->translate({0.04f, 0, 0}, Space::World);
    s.steps(1);
  }
  EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_GT(box->transform()->position().x, 1.5f);
}

TEST(Rigidbody, ContinuousCollisionStopsAFastBallAtAThinWall) {
  for (bool ccd : {false, true}) {
    PhysicsScene s;
    s.box({5, 0, 0}, {0.1f, 4, 4}, "wall", false);
    GameObject* ball = s.ball({0, 0, 0}, 0.1f);
    auto* rb = ball->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setContinuousCollision(ccd);
    rb->setVelocity({400, 0, 0});  // 8 m a step
    s.steps(3);
    EXPECT_EQ(ball->transform()->position().x < 5.0f, ccd);
  }
}

TEST(Rigidbody, CollidersBecomeStaticWhenTheBodyGoesAndJoinItWhenItComes) {
  PhysicsScene s;
  s.floor(0.0f);
  GameObject* box = s.box({0, 3, 0});
  auto* rb = box->getComponent<Rigidbody>();
  s.steps(5);
  const float y = box->transform()->position().y;
  rb->setEnabled(false);
  s.steps(20);
  EXPECT_FLOAT_EQ(box->transform()->position().y, y);  // static now
  RaycastHit hit;
  ASSERT_TRUE(s.world.raycast({0, 10, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider.get(), box->getComponent<Collider>());
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  rb->setEnabled(true);
  s.steps(100);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);

  destroy(rb);
  s.steps(2);
  ASSERT_TRUE(s.world.raycast({0, 10, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider.get(), box->getComponent<Collider>());
  destroy(box);
  s.steps(2);
  ASSERT_TRUE(s.world.raycast({0, 10, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "floor");
}

TEST(Rigidbody, DisablingTheFloorLetsTheBoxFallAndTheLayerMatrixCanSeparateThem) {
  {
    PhysicsScene s;
    GameObject* floor = s.floor(0.0f);
    GameObject* box = s.box({0, 1, 0});
    s.steps(50);
    floor->getComponent<Collider>()->setEnabled(false);
    s.steps(50);
    EXPECT_LT(box->transform()->position().y, -1.0f);
  }
  struct Case {
    bool collide;
    bool rests;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    PhysicsScene s;
    s.floor(0.0f, 8);
    GameObject* box = s.box({0, 1, 0});
    box->setLayer(9);
    s.world.setLayersCollide(9, 8, c.collide);
    EXPECT_EQ(s.world.layersCollide(8, 9), c.collide);
    s.steps(100);
    EXPECT_EQ(box->transform()->position().y > 0.4f, c.rests);
  }
}

TEST(Rigidbody, AnExplosionPushesAwayAndFadesToNothingAtItsRadius) {
  // A unit box at the origin, blasts on the -X side; d runs from the blast to the face at x = -0.5.
  struct Case {
    glm::vec3 point;
    float radius;
    float push;  // expected speed along +X after one step: 100 x (1 - d / radius) / m x dt
  };
  const Case cases[] = {
      {{-1.5f, 0, 0}, 4.0f, 100 * 0.75f * 0.02f},  // d = 1
      {{-0.5f, 0, 0}, 4.0f, 100 * 0.02f},          // on the face: full force
      {{-4.5f, 0, 0}, 4.0f, 0.0f},                 // d = radius: nothing
      {{-9.5f, 0, 0}, 0.0f, 100 * 0.02f},          // no radius: no falloff
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    auto* rb = s.box({0, 0, 0})->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    s.steps(1);
    rb->addExplosionForce(100.0f, c.point, c.radius);
    s.steps(1);
    EXPECT_NEAR(rb->velocity().x, c.push, 1e-4f) << c.point.x;
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-5f);  // on the axis: no turn
  }
}

TEST(Rigidbody, AnOffCentreExplosionTurnsTheBody) {
  PhysicsScene s;
  auto* rb = s.box({0, 0, 0}, {4, 1, 1})->getComponent<Rigidbody>();
  rb->setUseGravity(false);
  s.steps(1);
  rb->addExplosionForce(100.0f, {1.5f, -2, 0}, 10.0f);  // below the right end
  s.steps(1);
  EXPECT_GT(rb->velocity().y, 0.0f);
  EXPECT_GT(rb->angularVelocity().z, 0.01f);  // the right end rises first
}

}  // namespace
