// PhysicsWorld: placement of colliders into bodies, the step, contact events and queries.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Each step applies queued collider changes, brings bodies and poses up to date, runs Bullet once,
// lets the Rigidbodies take their results, and then compares the touching pairs with those of the
// step before to raise enter, stay and exit events. A solid collider sits in the body of its
// nearest live Rigidbody; a trigger, or a collider without such a body, sits in a body of its own.
// Queries first apply the same queued changes, then gather candidates from the broadphase and test
// each collider's own shape. Objects are kept as handles, which read null once their object is
// destroyed.
constexpr float kTouching = 0.0f;      // contact points at or below this distance count
constexpr float kLongestRay = 1.0e7f;  // an infinite ray is cut here
constexpr float kRaySlack = 0.01f;     // rays are clipped to each shape's box, plus this
constexpr size_t kMaxContactsPerPair = 8;

// The search starts at the collider's own object and climbs the parents. A disabled Rigidbody is
// passed over, so the collider goes to the next live one above it.
Rigidbody* nearestLiveBody(const Collider& c) {
  for (GameObject* o = c.gameObject(); o; o = o->parent())
    if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool onLayers(const Collider& c, uint32_t mask) { return (mask >> (c.gameObject()->layer() & 31)) & 1u; }

// Broadphase candidates along a ray or inside a box.
struct RayGather final : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*> found;
  RayGather(const btVector3& from, const btVector3& to) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray doesn't move along gets a huge inverse instead of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    // Since dir has unit length this is the ray's length: from (0,0,0) to (0,0,5) gives 5.
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

struct BoxGather final : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Nearest hit of one shape; normals of concave shapes come in the shape's frame.
struct ShapeRay final : btCollisionWorld::RayResultCallback {
  btMatrix3x3 basis;
  btVector3 normal{0, 0, 0};
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      // hasHit() tests this pointer, so a hit that didn't set it would count as a miss.
      m_collisionObject = r.m_collisionObject;
      normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
    }
    return m_closestHitFraction;
  }
};

// Ray parameter range inside a box, or false when it misses.
bool clipToBox(const btVector3& o, const btVector3& d, const btVector3& mn, const btVector3& mx, float& t0,
               float& t1) {
  // Each axis narrows the range the caller passed in. A ray from the origin along +X with range 0
  // to 100, against a box spanning 2 to 4 in X and -1 to 1 in Y and Z, ends with t0 = 2 and t1 =
  // 4; Y and Z only check that the origin lies between the faces.
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (o[i] < mn[i] || o[i] > mx[i]) return false;
      continue;
    }
    float a = (mn[i] - o[i]) / d[i], b = (mx[i] - o[i]) / d[i];
    // A negative direction meets the max face first, so the two values are put in order.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

// The layer test Bullet makes by default, and no pair of two bodies that move with one
// Rigidbody (a part's tap trigger and the hull it belongs to): their contacts would be dropped
// as parts of one body, and the narrowphase of a trigger inside its own hull is most of a step.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const PhysicsBody* pa = PhysicsBody::of(static_cast<const btCollisionObject*>(a->m_clientObject));
    const PhysicsBody* pb = PhysicsBody::of(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!pa || !pb) return true;
    const Rigidbody* body = pa->movesWith();
    // A null body, as static colliders have, never blocks a pair; only the same non-null Rigidbody
    // on both sides does.
    return !body || body != pb->movesWith();
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  world_->setGravity(btVector3(0, 0, 0));  // gravity is integrated per body, see Rigidbody::beforeStep
  // Bullet keeps just a raw pointer to the filter, so the world has to own it.
  pairFilter_ = std::make_unique<PairFilter>();
  world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
  matrix_.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave first (the Runtime tears scenes down before systems); any left
  // drop their Bullet objects here so nothing points into a dead world.
  for (auto& h : colliders_)
    if (Collider* c = h.get()) {
      unplace(*c);
      c->own_.reset();
      c->registered_ = false;
    }
  // A PhysicsBody removes itself from the Bullet world in its destructor, so the bodies must go
  // while world_ still exists.
  for (auto& h : bodies_)
    if (Rigidbody* rb = h.get()) rb->body_.reset();
}

PhysicsWorld& PhysicsWorld::install(Runtime& runtime) {
  // A second install returns the world that is already there, so calling it again is harmless.
  if (auto* w = runtime.getSystem<PhysicsWorld>()) return *w;
  return *runtime.addSystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld* PhysicsWorld::current() {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->getSystem<PhysicsWorld>() : nullptr;
}

// --- layers ---------------------------------------------------------------------------------

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (matrix_[a] >> b) & 1u;
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::error("layers are 0 to 31; got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  if (layersCollide(a, b) == collide) return;
  // The matrix stays symmetric: turning off layers 2 and 5 clears bit 5 of row 2 and bit 2 of row
  // 5. PairFilter wants both directions to agree before it lets a pair through.
  auto set = [&](int x, int y) {
    matrix_[x] = collide ? (matrix_[x] | (1u << y)) : (matrix_[x] & ~(1u << y));
  };
  set(a, b);
  set(b, a);
  // refilter removes a body and appends it again, and Bullet fills the gap with the last object.
  // Counting down, that object has already been visited, so none is missed. With A, B, C counted
  // upwards, A's turn would leave C, B, A and C would be skipped.
  for (int i = world_->getNumCollisionObjects(); i-- > 0;)
    if (PhysicsBody* pb = PhysicsBody::of(world_->getCollisionObjectArray()[i])) pb->refilter();
}

// An index outside 0 to 31 wraps here, whereas layersCollide answers false for it.
uint32_t PhysicsWorld::layerMask(int layer) const { return matrix_[layer & 31]; }

// --- placement ------------------------------------------------------------------------------

void PhysicsWorld::colliderEnabled(Collider& c) {
  if (!c.registered_) {
    c.registered_ = true;
    colliders_.emplace_back(&c);
  }
  place(c);
}

void PhysicsWorld::colliderDisabled(Collider& c) {
  unplace(c);
  c.own_.reset();
  c.attached_.reset();
  c.registered_ = false;
  std::erase_if(colliders_, [&](const Handle<Collider>& h) { return h.get() == &c || !h; });
}

// Only queues the collider; syncStructure does the work at the next step or query. A collider
// queued twice is simply placed again twice.
void PhysicsWorld::colliderChanged(Collider& c) { changed_.emplace_back(&c); }

void PhysicsWorld::rigidbodyEnabled(Rigidbody& rb) {
  // rigidbodyDisabled keeps the body, so enabling again reuses it and this part runs just when
  // there is none.
  if (!rb.body_) {
    rb.body_ = std::make_unique<PhysicsBody>(
        *this, rb.kinematic_ ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic,
        Handle<Rigidbody>(&rb));
    rb.applyMassProps();
  }
  bodies_.emplace_back(&rb);
  rb.frameDirty_ = true;
  rb.hasLastWritten_ = false;
  const btTransform pose = rb.objectPose() * rb.frame_;
  rb.body_->bt().setCenterOfMassTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between its interpolation pose and its
  // world pose. Setting both keeps the first step from seeing a jump from an old place.
  rb.body_->bt().setInterpolationWorldTransform(pose);
  rb.body_->setLayer(rb.gameObject()->layer());
  rb.body_->enterWorld();
  // place looks up the nearest live body for each collider, so those below a closer Rigidbody stay
  // with that one.
  for (Collider* c : rb.gameObject()->getComponentsInChildren<Collider>())
    if (c->registered_) place(*c);
  // This comes after the colliders are placed, because place adds them with an identity pose and
  // the mass frame gives them their real one.
  rb.refreshMassFrame(rb.objectPose());
}

void PhysicsWorld::rigidbodyDisabled(Rigidbody& rb) {
  std::erase_if(bodies_, [&](const Handle<Rigidbody>& h) { return h.get() == &rb || !h; });
  if (!rb.body_) return;
  rb.body_->leaveWorld();
  // releaseColliders empties the list, so the colliders are noted first and placed again
  // afterwards. This relies on rb already counting as disabled; otherwise nearestLiveBody would
  // choose it once more.
  std::vector<Handle<Collider>> freed;
  for (int i = 0; i < rb.body_->colliderCount(); ++i) freed.emplace_back(rb.body_->collider(i));
  rb.body_->releaseColliders();
  for (auto& h : freed)
    if (Collider* c = h.get()) place(*c);
}

void PhysicsWorld::place(Collider& c) {
  if (!c.registered_ || !c.isActiveAndEnabled()) return;
  Rigidbody* rb = nearestLiveBody(c);
  // The compound holds the shape by raw pointer, so the collider leaves its body before the shape
  // is rebuilt.
  if (c.shapeStale()) {
    unplace(c);
    c.rebuildShape();
  }
  // Set for triggers too, although they never join the body. syncBodies compares it with the
  // nearest live body to notice a new parent.
  c.attached_ = Handle<Rigidbody>(rb);
  const int layer = c.gameObject()->layer();
  // A Rigidbody can be live before its body_ exists. The collider then gets a body of its own
  // until rigidbodyEnabled places it again.
  if (!c.trigger_ && rb && rb->body_) {
    if (c.placedIn_ == rb->body_.get()) return;
    unplace(c);
    c.own_.reset();
    rb->body_->addCollider(c, btTransform::getIdentity());  // Rigidbody::refreshMassFrame sets the pose
    rb->frameDirty_ = true;
    return;
  }
  // Its own body: static, kinematic once moved, or a trigger following its object.
  const PhysicsBody::Kind kind = c.trigger_ ? PhysicsBody::Kind::Trigger : PhysicsBody::Kind::Static;
  Rigidbody* movesWith = c.trigger_ ? rb : nullptr;
  if (c.own_ && c.placedIn_ == c.own_.get()) {
    // A solid collider that has turned Kinematic by moving keeps that kind here; only a former
    // trigger is set back to Static.
    if (c.trigger_)
      c.own_->setKind(kind);
    else if (c.own_->kind() == PhysicsBody::Kind::Trigger)
      c.own_->setKind(kind);
    c.own_->setLayer(layer);
    c.own_->setAttachedTo(movesWith);
    return;
  }
  unplace(c);
  c.own_ = std::make_unique<PhysicsBody>(*this, kind, Handle<Rigidbody>());
  c.own_->setAttachedTo(movesWith);
  // Pose, child and layer are all set before enterWorld, so the broadphase registers the body
  // once, where it belongs and with its final filter.
  const btTransform pose = c.shapeWorldPose();
  c.own_->bt().setCenterOfMassTransform(pose);
  c.own_->bt().setInterpolationWorldTransform(pose);
  c.own_->addCollider(c, btTransform::getIdentity());
  c.own_->setLayer(layer);
  c.own_->enterWorld();
}

void PhysicsWorld::unplace(Collider& c) {
  if (!c.placedIn_) return;
  // The owner's mass frame depends on which colliders it holds, so losing one marks it for a
  // refresh. A body owned by the collider itself has no owner here.
  if (Rigidbody* owner = c.placedIn_->owner()) owner->frameDirty_ = true;
  c.placedIn_->removeCollider(c);
}

void PhysicsWorld::compactRegistries() {
  std::erase_if(colliders_, [](const Handle<Collider>& h) { return !h; });
  std::erase_if(bodies_, [](const Handle<Rigidbody>& h) { return !h; });
}

// Shapes rebuilt, trigger flags and reparenting applied: everything a query must see.
void PhysicsWorld::syncStructure() {
  // The queue is moved out first, so a change reported while this loop runs lands in the fresh
  // list and waits for the next sync.
  auto changed = std::move(changed_);
  changed_.clear();
  for (auto& h : changed)
    if (Collider* c = h.get(); c && c->registered_) {
      unplace(*c);
      // Dropping the own body makes place build a new one, so a collider that had become Kinematic
      // starts as Static again.
      c->own_.reset();
      place(*c);
    }
}

void PhysicsWorld::syncBodies(float dt) {
  compactRegistries();
  // Scale changes and moves to another body are noticed here, once a step.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider* c = colliders_[i].get();
    if (!c || !c->registered_) continue;
    Rigidbody* rb = c->trigger_ ? nullptr : nearestLiveBody(*c);
    // With a live Rigidbody the collider must sit in that body; without one, or as a trigger, it
    // must sit in an own body that exists.
    const bool wrongBody = rb ? c->placedIn_ != rb->body_.get() : c->placedIn_ != c->own_.get() || !c->own_;
    // The last test catches a trigger moved under another Rigidbody: its own body is still the
    // right one, but its attachment is out of date.
    if (c->shapeStale() || wrongBody || c->attached_.get() != nearestLiveBody(*c)) place(*c);
  }
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* rb = bodies_[i].get(); rb && rb->body_) rb->beforeStep(dt, gravity_);
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider* c = colliders_[i].get();
    // Colliders inside a Rigidbody's body move with it, so only those in a body of their own
    // follow their object here.
    if (!c || !c->own_ || c->placedIn_ != c->own_.get()) continue;
    PhysicsBody& own = *c->own_;
    own.setLayer(c->gameObject()->layer());
    const btTransform pose = c->shapeWorldPose();
    if (bullet::samePose(pose, own.bt().getWorldTransform())) continue;
    // A static collider becomes Kinematic the first time its pose changes and stays so after it
    // stops. One that never moves is skipped by the line above.
    if (own.kind() == PhysicsBody::Kind::Static) own.setKind(PhysicsBody::Kind::Kinematic);
    own.bt().setWorldTransform(pose);  // Bullet turns the move into a kinematic velocity
  }
}

void PhysicsWorld::physicsStep(float dt) {
  // Without time to pass, no events are raised either, and the pairs of the last real step stay in
  // previous_.
  if (dt <= 0.0f) return;
  syncStructure();
  syncBodies(dt);
  world_->stepSimulation(dt, 0);  // one substep of exactly dt
  // Every body finishes afterStep before the first callback runs, so no callback sees a
  // half-updated set of bodies.
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* rb = bodies_[i].get(); rb && rb->body_ && rb->body_->inWorld()) rb->afterStep();
  deliverEvents();
}

// --- events ---------------------------------------------------------------------------------

void PhysicsWorld::collectPairs(std::map<PairKey, Pair>& pairs) {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    PhysicsBody* bodyA = PhysicsBody::of(manifold->getBody0());
    PhysicsBody* bodyB = PhysicsBody::of(manifold->getBody1());
    if (!bodyA || !bodyB) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      // Bullet keeps points in a manifold while the shapes are still slightly apart; those have a
      // positive distance and are not a touch.
      if (pt.getDistance() > kTouching) continue;
      Collider* a = bodyA->colliderForPart(pt.m_partId0, pt.m_index0);
      Collider* b = bodyB->colliderForPart(pt.m_partId1, pt.m_index1);
      if (!a || !b || a == b) continue;
      Rigidbody* ra = a->attachedRigidbody();
      Rigidbody* rbb = b->attachedRigidbody();
      if (ra && ra == rbb) continue;  // parts of one body
      const bool trigger = a->trigger_ || b->trigger_;
      if (trigger && !ra && !rbb) continue;  // a trigger fires only when a body takes part
      // Normal from B towards A, as Bullet gives it; flipped when B is the pair's first.
      btVector3 normalToA = pt.m_normalWorldOnB;
      btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
      // Bullet may hand over the two bodies in either order. Sorting by serial gives a pair the
      // same key in each step, so serials 7 and 3 always become {3, 7} and the lookup in previous_
      // works.
      const bool aFirst = a->serial_ < b->serial_;
      Collider* first = aFirst ? a : b;
      Collider* second = aFirst ? b : a;
      PhysicsBody* firstBody = aFirst ? bodyA : bodyB;
      PhysicsBody* secondBody = aFirst ? bodyB : bodyA;
      const btVector3 toFirst = aFirst ? normalToA : -normalToA;
      // Two colliders may touch at many points, which all add to one entry.
      auto [it, fresh] = pairs.try_emplace(PairKey{first->serial_, second->serial_});
      Pair& pair = it->second;
      // Filled from the first touching point only, so the relative velocity is the one at that
      // point.
      if (fresh) {
        pair.first = Handle<Collider>(first);
        pair.second = Handle<Collider>(second);
        pair.trigger = trigger;
        auto describe = [](Collision& c, Collider& other) {
          c.collider = Handle<Collider>(&other);
          c.rigidbody = Handle<Rigidbody>(other.attachedRigidbody());
          c.gameObject = Handle<GameObject>(other.gameObject());
          // Tag and layer are stored by value, so a receiver can still read them after the other
          // object is gone, as on exit.
          c.tag = other.gameObject()->tag();
          c.layer = other.gameObject()->layer();
        };
        describe(pair.forFirst, *second);
        describe(pair.forSecond, *first);
        // The solver has already changed a dynamic body's velocity by now, so the values saved
        // before the step are used, as v + w x r. A body at rest spinning at (0,0,2) gives a point
        // 1 to its +X side a velocity of (0,2,0).
        auto velocityAt = [&](PhysicsBody* body) {
          if (body->kind() != PhysicsBody::Kind::Dynamic) return toGlm(body->bt().getLinearVelocity());
          return toGlm(body->preVelocity + body->preAngularVelocity.cross(point - body->preCenter));
        };
        const glm::vec3 rel = velocityAt(secondBody) - velocityAt(firstBody);
        pair.forFirst.relativeVelocity = rel;
        pair.forSecond.relativeVelocity = -rel;
      }
      if (trigger) continue;
      const glm::vec3 n = toGlm(toFirst);
      const float impulse = pt.getAppliedImpulse();
      // The impulse is summed before the limit below applies, so a ninth point still adds its
      // impulse though it isn't listed.
      pair.forFirst.impulse += n * impulse;
      pair.forSecond.impulse -= n * impulse;
      if (pair.forFirst.contacts.size() < kMaxContactsPerPair) {
        pair.forFirst.contacts.push_back({toGlm(point), n, pt.getDistance()});
        pair.forSecond.contacts.push_back({toGlm(point), -n, pt.getDistance()});
      }
    }
  }
}

template <class Fn>
void PhysicsWorld::forReceivers(Collider& collider, const char* what, Fn&& fn) {
  // Receivers are collected as handles before any is called, since a callback may add, remove or
  // destroy components. Each is checked again right before its own call.
  std::vector<Handle<Component>> receivers;
  GameObject* go = collider.gameObject();
  for (auto& c : go->components()) receivers.emplace_back(c.get());
  // The Rigidbody's object is added only when it differs from the collider's, or its components
  // would be called twice.
  if (Rigidbody* rb = collider.attachedRigidbody(); rb && rb->gameObject() != go)
    for (auto& c : rb->gameObject()->components()) receivers.emplace_back(c.get());
  Runtime& rt = Runtime::current();
  for (auto& h : receivers)
    if (Component* r = h.get(); r && r->isActiveAndEnabled()) rt.callEvent(r, what, [&] { fn(*r); });
}

void PhysicsWorld::deliverEvents() {
  std::map<PairKey, Pair> now;
  collectPairs(now);

  // Enter and stay in pair order, then exits; a side destroyed meanwhile is skipped.
  for (auto& [key, pair] : now) {
    // A pair touching in steps 1 and 2 but not in 3 gets enter, then stay, then exit.
    const bool stay = previous_.count(key) > 0;
    auto deliver = [&](Handle<Collider>& self, Handle<Collider>& other, const Collision& info) {
      Collider* s = self.get();
      if (!s || !other) return;
      if (pair.trigger) {
        forReceivers(*s, stay ? "onTriggerStay" : "onTriggerEnter", [&](Component& r) {
          // Looked up again for every receiver, because an earlier one may have destroyed the
          // other collider.
          if (Collider* o = other.get()) stay ? r.onTriggerStay(*o) : r.onTriggerEnter(*o);
        });
      } else {
        forReceivers(*s, stay ? "onCollisionStay" : "onCollisionEnter",
                     [&](Component& r) { stay ? r.onCollisionStay(info) : r.onCollisionEnter(info); });
      }
    };
    deliver(pair.first, pair.second, pair.forFirst);
    deliver(pair.second, pair.first, pair.forSecond);
  }
  // Exits use the pair saved in the last step that touched, so contacts and impulse describe that
  // step. If either collider is gone, neither side gets an exit.
  for (auto& [key, pair] : previous_) {
    if (now.count(key)) continue;
    auto deliver = [&](Handle<Collider>& self, Handle<Collider>& other, const Collision& info) {
      Collider* s = self.get();
      if (!s || !other) return;
      if (pair.trigger) {
        forReceivers(*s, "onTriggerExit", [&](Component& r) {
          if (Collider* o = other.get()) r.onTriggerExit(*o);
        });
      } else {
        forReceivers(*s, "onCollisionExit", [&](Component& r) { r.onCollisionExit(info); });
      }
    };
    deliver(pair.first, pair.second, pair.forFirst);
    deliver(pair.second, pair.first, pair.forSecond);
  }
  // Replaced last, because both loops above still read the old pairs.
  previous_ = std::move(now);
}

// --- queries --------------------------------------------------------------------------------

template <class Fn>
void PhysicsWorld::forCandidates(const std::vector<const btCollisionObject*>& objects, uint32_t layerMask,
                                 QueryTriggers triggers, Fn&& fn) {
  for (const btCollisionObject* obj : objects) {
    PhysicsBody* body = PhysicsBody::of(obj);
    if (!body) continue;
    // The broadphase finds whole bodies, so each child collider passes the enabled, layer and
    // trigger tests by itself. The layer comes from its object, not from the body's filter.
    for (int i = 0; i < body->colliderCount(); ++i) {
      Collider* c = body->collider(i);
      if (!c || !c->isActiveAndEnabled() || !onLayers(*c, layerMask)) continue;
      if (c->trigger_ && triggers == QueryTriggers::Ignore) continue;
      fn(obj, c, body->childWorldPose(i));
    }
  }
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(len > 0.0f) || !(maxDistance > 0.0f)) return hits;
  syncStructure();
  const glm::vec3 dirG = direction / len;
  // An infinite distance would put infinity or NaN into the end point.
  maxDistance = std::min(maxDistance, kLongestRay);
  const btVector3 o = toBt(origin), d = toBt(dirG);
  RayGather gather(o, o + d * maxDistance);
  broadphase_->rayTest(o, o + d * maxDistance, gather);

  std::vector<std::pair<uint64_t, RaycastHit>> found;
  forCandidates(gather.found, layerMask, triggers,
                [&](const btCollisionObject* obj, Collider* c, const btTransform& pose) {
                  btVector3 mn, mx;
                  c->shape_->getAabb(pose, mn, mx);
                  // The ray is cut to the part near this shape, which keeps rounding in the hit
                  // fraction small. For a box from 2 to 4 along the ray, the slack gives 1.99 to
                  // 4.01 here and 1.98 to 4.02 after the widening below.
                  float t0 = 0.0f, t1 = maxDistance;
                  if (!clipToBox(o, d, mn - btVector3(kRaySlack, kRaySlack, kRaySlack),
                                 mx + btVector3(kRaySlack, kRaySlack, kRaySlack), t0, t1))
                    return;
                  t0 = std::max(0.0f, t0 - kRaySlack);
                  t1 = std::min(maxDistance, t1 + kRaySlack);
                  if (t1 <= t0) return;
                  btTransform from, to;
                  from.setIdentity();
                  to.setIdentity();
                  from.setOrigin(o + d * t0);
                  to.setOrigin(o + d * t1);
                  ShapeRay ray;
                  ray.basis = pose.getBasis();
                  btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(obj),
                                                  c->shape_.get(), pose, ray);
                  if (!ray.hasHit()) return;
                  // Turns the fraction of the cut segment back into a distance from the ray's
                  // origin: half way along 1.98 to 4.02 is 3.
                  const float dist = t0 + ray.m_closestHitFraction * (t1 - t0);
                  if (dist > maxDistance) return;
                  RaycastHit hit;
                  hit.collider = Handle<Collider>(c);
                  hit.rigidbody = Handle<Rigidbody>(c->attachedRigidbody());
                  hit.distance = dist;
                  hit.point = origin + dirG * dist;
                  // If Bullet gives no usable normal, the hit faces back along the ray, as
                  // normalizing a zero vector would yield NaN.
                  hit.normal = ray.normal.fuzzyZero() ? -dirG : glm::normalize(toGlm(ray.normal));
                  found.push_back({c->serial_, hit});
                });
  // Equal distances are ordered by serial, so the result doesn't depend on the order the
  // broadphase found things in.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
  });
  for (auto& f : found) hits.push_back(f.second);
  return hits;
}

bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance,
                           uint32_t layerMask, QueryTriggers triggers) {
  auto all = raycastAll(origin, direction, maxDistance, layerMask, triggers);
  if (all.empty()) return false;
  // raycastAll sorts by distance, so the front is the nearest. A caller that only wants yes or no
  // may pass null, and a miss leaves hit untouched.
  if (hit) *hit = all.front();
  return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  // Radius 0 is allowed and tests a single point; negative values and NaN give an empty result.
  if (!(radius >= 0.0f)) return out;
  syncStructure();
  const btVector3 c0 = toBt(center), r(radius, radius, radius);
  BoxGather gather;
  // The sphere's bounding box finds too much at its corners, so the distance test below decides.
  broadphase_->aabbTest(c0 - r, c0 + r, gather);
  forCandidates(gather.found, layerMask, triggers,
                [&](const btCollisionObject*, Collider* c, const btTransform& pose) {
                  // The closest point is found in the shape's own frame and brought back to world
                  // space. With radius 1 and a gap of 0.8 the test is 0.64 <= 1, an overlap;
                  // touching exactly also counts.
                  const glm::vec3 local = toGlm(pose.inverse() * c0);
                  const glm::vec3 nearest = toGlm(pose * toBt(c->closestPointLocal(*c->shape_, local)));
                  const glm::vec3 gap = nearest - center;
                  if (glm::dot(gap, gap) <= radius * radius) out.push_back(c);
                });
  // Sorting by serial fixes the order of the result and puts equal pointers side by side, which
  // std::unique needs.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->serial_ < b->serial_; });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace engine
