/*
 * Runs short physics scenes and checks which trigger and collision callbacks reach which objects,
 * and what those callbacks carry. A test builds its objects, attaches loggers, advances the world
 * by whole fixed steps and then compares the recorded strings. The journal is compared as an
 * ordered list, so a missing, doubled or misplaced event fails the test. Distances rest on a fixed
 * step of 0.02 s, so step counts, speeds and sizes have to be changed together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsScene;

namespace {

// Writes each physics event as "event:other" into a journal.
class EventLog : public Component {
 public:
  // Enter and exit events in order of arrival. Stays are counted apart, because their number
  // depends on the steps spent overlapping and would spoil an exact comparison.
  std::vector<std::string> events;
  std::vector<Collision> collisions;
  void onTriggerEnter(Collider& o) override { events.push_back("triggerEnter:" + o.name()); }
  void onTriggerStay(Collider&) override { ++stays; }
  void onTriggerExit(Collider& o) override { events.push_back("triggerExit:" + o.name()); }
  void onCollisionEnter(const Collision& c) override {
    events.push_back("collisionEnter:" + c.gameObject->name());
    collisions.push_back(c);
  }
  void onCollisionExit(const Collision& c) override {
    events.push_back("collisionExit:" + c.gameObject->name());
  }
  int stays = 0;
};

using Events = std::vector<std::string>;

TEST(PhysicsEvents, TriggerEnterAndExitFireOnceEachOnBothSides) {
  PhysicsScene s;
  GameObject* gate = s.box({0, 0, 0}, {1, 4, 4}, "gate", false);
  gate->getComponent<Collider>()->setTrigger(true);
  auto* gateLog = gate->addComponent<EventLog>();
  GameObject* ball = s.ball({-3, 0, 0}, 0.25f);
  auto* ballLog = ball->addComponent<EventLog>();
  auto* rb = ball->getComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setVelocity({5, 0, 0});
  s.steps(75);  // 7.5 m: through the gate and out
  EXPECT_EQ(gateLog->events, (Events{"triggerEnter:ball", "triggerExit:ball"}));
  EXPECT_EQ(ballLog->events, (Events{"triggerEnter:gate", "triggerExit:gate"}));
  EXPECT_GT(gateLog->stays, 3);
  EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f);  // a trigger does not push
}

TEST(PhysicsEvents, TriggersWithoutABodyOnEitherSideStayQuiet) {
  PhysicsScene s;
  GameObject* zone = s.box({0, 0, 0}, {2, 2, 2}, "zone", false);
  zone->getComponent<Collider>()->setTrigger(true);
  auto* log = zone->addComponent<EventLog>();
  // Rock spans x 0 to 1, inside the zone's -1 to 1, so the silence comes from the missing bodies
  // and not from a lack of overlap.
  s.box({0.5f, 0, 0}, {1, 1, 1}, "rock", false);
  s.steps(5);
  EXPECT_TRUE(log->events.empty());
}

TEST(PhysicsEvents, CollisionEnterTellsTheOtherObjectTagLayerAndContact) {
  PhysicsScene s;
  GameObject* floor = s.floor(0.0f, 4);
  floor->setTag("Ground");
  GameObject* box = s.box({0, 2, 0});
  auto* log = box->addComponent<EventLog>();
  auto* floorLog = floor->addComponent<EventLog>();
  s.steps(100);
  // An ASSERT, because front() below is undefined on an empty vector.
  ASSERT_EQ(log->events, (Events{"collisionEnter:floor"}));
  EXPECT_EQ(floorLog->events, (Events{"collisionEnter:box"}));
  const Collision& c = log->collisions.front();
  EXPECT_EQ(c.tag, "Ground");
  EXPECT_EQ(c.layer, 4);
  EXPECT_EQ(c.collider.get(), floor->getComponent<Collider>());
  EXPECT_EQ(c.rigidbody.get(), nullptr);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the box
  EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
  // The underside of the box starts 1.5 m up, so it lands at about sqrt(2 · 9.81 · 1.5) = 5.4 m/s.
  EXPECT_GT(c.relativeVelocity.y, 4.0f);  // the floor rises at the box, seen from the box
  EXPECT_GT(c.impulse.y, 0.0f);

  // After 0.2 s the box is about 0.8 m up and still rising, so no second landing can follow the
  // exit in the journal.
  box->getComponent<Rigidbody>()->setVelocity({0, 5, 0});
  s.steps(10);
  EXPECT_EQ(log->events.back(), "collisionExit:floor");
}

TEST(PhysicsEvents, AnOtherSideDestroyedByACallbackIsNotReportedDead) {
  PhysicsScene s;
  GameObject* gate = s.box({0, 0, 0}, {2, 2, 2}, "gate", false);
  gate->getComponent<Collider>()->setTrigger(true);
  struct Killer : Component {
    // Destroys the ball in the middle of event delivery, while the ball's own logger may still be
    // due a call for the same pair.
    void onTriggerEnter(Collider& other) override { destroyImmediate(other.gameObject()); }
  };
  gate->addComponent<Killer>();
  GameObject* ball = s.ball({0, 0, 0}, 0.25f);
  ball->getComponent<Rigidbody>()->setUseGravity(false);
  auto* log = ball->addComponent<EventLog>();
  (void)log;
  Handle<GameObject> h(ball);
  s.steps(3);
  EXPECT_FALSE(h);
  RaycastHit hit;
  // The world must still answer queries after the removal. The gate is a trigger, so this also
  // relies on the default query including triggers.
  EXPECT_TRUE(s.world.raycast({-5, 0, 0}, {1, 0, 0}, &hit));
  EXPECT_EQ(hit.collider->gameObject(), gate);
}

// The keel has the collider and the ship has the body, so one contact must be logged on both
// objects. The keel is 0.5 m high and centred on the ship, which therefore rests at y = 0.25.
TEST(PhysicsEvents, ChildCollidersReportToTheirObjectAndToTheBody) {
  PhysicsScene s;
  s.floor(0.0f);
  GameObject* ship = GameObject::create("ship");
  ship->transform()->setPosition({0, 1, 0});
  GameObject* keel = GameObject::create("keel", ship);
  keel->addComponent<BoxCollider>()->setSize({2, 0.5f, 1});
  ship->addComponent<Rigidbody>();
  auto* shipLog = ship->addComponent<EventLog>();
  auto* keelLog = keel->addComponent<EventLog>();
  s.steps(60);
  EXPECT_EQ(shipLog->events, (Events{"collisionEnter:floor"}));
  EXPECT_EQ(keelLog->events, (Events{"collisionEnter:floor"}));
  EXPECT_NEAR(ship->transform()->position().y, 0.25f, 0.02f);
}

}  // namespace

namespace {

// What a run-script does to a part: moves it inside its hull, a step at a time.
struct PushPart : Component {
  // Added to the local position once per fixed step: 50 steps carry the part 2.5 m along the
  // hull's X axis.
  glm::vec3 step{0.05f, 0, 0};
  void fixedUpdate() override { transform()->setLocalPosition(transform()->localPosition() + step); }
};

}  // namespace

// A part moved by its script inside a hull still hits what it runs into, its tap trigger still
// sees other bodies and static colliders, and neither reports the hull it belongs to.
TEST(PhysicsEvents, APartMovedInsideItsHullCollidesAndTriggersButNotWithItsOwnHull) {
  PhysicsScene s;
  GameObject* hull = s.box({0, 0, 0}, glm::vec3(1), "hull");
  hull->getComponent<Rigidbody>()->setUseGravity(false);
  hull->getComponent<Rigidbody>()->setMass(50.0f);
  GameObject* blade = GameObject::create("blade", hull);
  blade->transform()->setLocalPosition({0.8f, 0, 0});
  blade->addComponent<BoxCollider>()->setSize(glm::vec3(0.5f));
  blade->addComponent<PushPart>();
  auto* bladeLog = blade->addComponent<EventLog>();
  GameObject* tap = GameObject::create("tap", blade);
  tap->setLayer(16);
  auto* trigger = tap->addComponent<BoxCollider>();
  trigger->setTrigger(true);
  trigger->setSize(glm::vec3(0.8f));  // overlaps the hull's own box from the start
  auto* tapLog = tap->addComponent<EventLog>();
  GameObject* buoy = s.ball({2.4f, 0.55f, 0}, 0.2f, "buoy");  // in the tap's path, above the blade
  buoy->getComponent<Rigidbody>()->setUseGravity(false);
  s.box({3.5f, 0, 0}, glm::vec3(1), "rock", false);
  s.steps(50);
  // The tap's leading face starts at x = 1.2 and the rock's face is at 3.0, so they meet after
  // about 36 steps. The buoy is met earlier, after about 22, and left behind after about 43, once
  // the tap's trailing face has passed it.
  EXPECT_EQ(tapLog->events, (Events{"triggerEnter:buoy", "triggerEnter:rock", "triggerExit:buoy"}));
  ASSERT_FALSE(bladeLog->events.empty());
  EXPECT_EQ(bladeLog->events.front(), "collisionEnter:rock");
  for (const std::string& e : bladeLog->events) EXPECT_EQ(e.find("buoy"), std::string::npos) << e;
}
