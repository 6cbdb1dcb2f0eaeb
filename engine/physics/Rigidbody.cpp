// Rigidbody: the body's mass frame, forces, drag and the pose hand-over with the Transform.
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {
// Carries a component's mass, pushes and Transform pose into a Bullet body and brings the
// simulated pose back. Force calls and centre changes are mostly stored; beforeStep refreshes the
// mass frame if needed, hands over an outside move, applies gravity, forces and drag itself, then
// clears the accumulators. afterStep takes frame_, the offset from object to centre of mass, out
// of Bullet's pose again. It records lastWritten_, by which the next beforeStep tells a move by
// game code from its own. Public calls that touch the body check that it exists, while beforeStep
// relies on it.
constexpr float kMinMass = 1e-7f;
}  // namespace

Rigidbody::Rigidbody() {
  // Bullet's default btTransform leaves its values unset, and worldCenterOfMass can read frame_
  // before a body exists.
  frame_.setIdentity();
  lastWritten_.setIdentity();
}

// Defined here because the header only forward-declares PhysicsBody, and unique_ptr needs the
// complete type to delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) {
    world->rigidbodyEnabled(*this);
  } else {
    Log::error("rigidbody on '" + name() +
               "' has no physics world: install one with PhysicsWorld::install(runtime)");
  }
}

void Rigidbody::onDisable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->rigidbodyDisabled(*this);
}

// Position and rotation only. Scale is left out, so offsets in the object frame, such as frame_'s
// origin, are already scaled.
btTransform Rigidbody::objectPose() const {
  return bullet::pose(transform()->position(), transform()->rotation());
}

void Rigidbody::setMass(float mass) {
  // Forces are divided by mass_, and Bullet takes a mass of zero as immovable, so 0 or less
  // becomes kMinMass.
  mass = std::max(mass, kMinMass);
  if (mass == mass_) return;
  mass_ = mass;
  // unitInertia_ is per unit of mass, so a new mass only rescales it and the mass frame need not
  // be rebuilt.
  applyMassProps();
  wake();
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  if (body_) {
    body_->setKind(kinematic ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic);
    applyMassProps();
    if (!kinematic) hasLastWritten_ = false;  // take the Transform's pose as it is now
  }
}

void Rigidbody::setContinuousCollision(bool on) {
  continuous_ = on;
  applyMassProps();
}

glm::vec3 Rigidbody::centerOfMass() const {
  if (explicitCenter_) return center_;
  // frame_ holds the scaled offset, so the scale is divided out: 1 at scale 2 gives 0.5, and an
  // axis scaled to 0 gives 0. After resetCenterOfMass the old centre is reported until
  // refreshMassFrame runs.
  const glm::vec3 s = transform()->lossyScale();
  const glm::vec3 o = toGlm(frame_.getOrigin());
  return glm::vec3(s.x != 0 ? o.x / s.x : 0, s.y != 0 ? o.y / s.y : 0, s.z != 0 ? o.z / s.z : 0);
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
  if (explicitCenter_ && local == center_) return;  // set every step by callers: only changes count
  explicitCenter_ = true;
  center_ = local;
  // The frame is rebuilt in the next beforeStep, so several changes between steps cost one
  // refresh.
  frameDirty_ = true;
}

void Rigidbody::resetCenterOfMass() {
  if (!explicitCenter_) return;
  explicitCenter_ = false;
  frameDirty_ = true;
}

glm::vec3 Rigidbody::worldCenterOfMass() const { return toGlm((objectPose() * frame_).getOrigin()); }

glm::vec3 Rigidbody::inertiaTensor() const { return unitInertia_ * mass_; }

glm::vec3 Rigidbody::velocity() const {
  return body_ ? toGlm(body_->bt().getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(glm::vec3 v) {
  // Without a body the value is dropped, not kept for later.
  if (!body_ || kinematic_) return;
  body_->bt().setLinearVelocity(toBt(v));
  wake();
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? toGlm(body_->bt().getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
  if (!body_ || kinematic_) return;
  body_->bt().setAngularVelocity(toBt(w));
  wake();
}

glm::vec3 Rigidbody::pointVelocity(glm::vec3 p) const {
  if (!body_) return glm::vec3(0.0f);
  // Despite its name, the Bullet call wants the offset from the centre of mass in world axes; it
  // returns v + w x offset.
  return toGlm(body_->bt().getVelocityInLocalPoint(toBt(p) - body_->bt().getWorldTransform().getOrigin()));
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  if (!body_ || kinematic_) return;
  if (mode == ForceMode::Impulse) {
    // An impulse changes the velocity at once: 10 on a mass of 2 adds 5. A plain force waits in
    // force_ and is scaled by dt in beforeStep.
    body_->bt().setLinearVelocity(body_->bt().getLinearVelocity() + toBt(force / mass_));
  } else {
    force_ += force;
  }
  wake();
}

void Rigidbody::addRelativeForce(glm::vec3 localForce, ForceMode mode) {
  addForce(transform()->rotation() * localForce, mode);
}

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
  addForce(force, mode);
  // The lever arm starts at the centre of mass, so a push along a line through it adds no spin. A
  // force (0, 0, 10) applied 2 along +X gives a torque of (0, -20, 0).
  addTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::addExplosionForce(float force, glm::vec3 point, float radius, ForceMode mode) {
  if (!body_ || kinematic_) return;
  const glm::vec3 center = worldCenterOfMass();
  glm::vec3 at = center;
  float best = kInfinity;
  // The child search also finds colliders that belong to a nested Rigidbody; the attachedRigidbody
  // test leaves those out.
  for (Collider* c : gameObject()->getComponentsInChildren<Collider>())
    if (c->isActiveAndEnabled() && !c->isTrigger() && c->attachedRigidbody() == this) {
      const glm::vec3 p = c->closestPoint(point);
      const float d = glm::length(p - point);
      if (d < best) best = d, at = p;
    }
  const float d = best == kInfinity ? glm::length(center - point) : best;
  if (radius > 0.0f && d >= radius) return;
  // With force 100, radius 10 and the nearest surface 2.5 away, the scale is 0.75 and the push 75.
  const float scale = radius > 0.0f ? 1.0f - d / radius : 1.0f;
  glm::vec3 dir = center - point;
  const float len = glm::length(dir);
  dir = len > 1e-6f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);  // a blast at the centre lifts
  addForceAtPosition(dir * (force * scale), at, mode);
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
  if (!body_ || kinematic_) return;
  if (mode == ForceMode::Impulse) {
    btRigidBody& b = body_->bt();
    // The world inverse inertia is a cached matrix that depends on the rotation, so it is rebuilt
    // before use.
    b.updateInertiaTensor();
    b.setAngularVelocity(b.getAngularVelocity() + b.getInvInertiaTensorWorld() * toBt(torque));
  } else {
    torque_ += torque;
  }
  wake();
}

void Rigidbody::teleport(glm::vec3 position, glm::quat rotation) {
  transform()->setPosition(position);
  transform()->setRotation(rotation);
  // Pushes gathered before the jump are dropped, or the next step would set the body moving again.
  force_ = torque_ = glm::vec3(0.0f);
  if (!body_) return;
  btRigidBody& b = body_->bt();
  const btTransform pose = objectPose();
  b.setCenterOfMassTransform(pose * frame_);
  // Bullet derives a kinematic body's velocity from this pose, so moving it too keeps the jump
  // from counting as motion.
  b.setInterpolationWorldTransform(pose * frame_);
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  b.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  b.clearForces();
  // Makes the next beforeStep see no outside move.
  lastWritten_ = pose;
  hasLastWritten_ = true;
  // Refreshes the broadphase box now, so queries made before the next step find the body in its
  // new place.
  if (body_->inWorld()) body_->world().bt().updateSingleAabb(&b);
}

bool Rigidbody::isSleeping() const { return body_ && !kinematic_ && !body_->bt().isActive(); }

void Rigidbody::wake() {
  if (body_ && !kinematic_) body_->bt().activate(true);
}

void Rigidbody::applyMassProps() {
  if (!body_) return;
  btRigidBody& b = body_->bt();
  if (kinematic_) {
    // Zero mass gives a zero inverse mass, so contacts cannot push a kinematic body.
    b.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    b.setMassProps(mass_, toBt(unitInertia_ * mass_));
  }
  // setMassProps changes only the inertia along the body's own axes; the world tensor has to
  // follow.
  b.updateInertiaTensor();
}

// Works in the object frame and for a mass of 1: weighs the colliders by volume, finds the centre
// and principal axes, then moves the Bullet body and the compound's children to the new frame_.
// Needs body_.
void Rigidbody::refreshMassFrame(const btTransform& objPose) {
  PhysicsBody& pb = *body_;
  btRigidBody& b = pb.bt();
  const btTransform inv = objPose.inverse();
  const int n = pb.colliderCount();

  struct Piece {
    btTransform pose;  // shape frame in the object frame
    float share;
    btVector3 inertia, centre;
  };
  std::vector<Piece> pieces;
  float totalVolume = 0.0f;
  for (int i = 0; i < n; ++i) {
    Collider* c = pb.collider(i);
    const btCollisionShape& shape = *c->shape_;
    Piece p{inv * c->shapeWorldPose(), std::max(c->volume(shape), 0.0f), toBt(c->unitInertia(shape)),
            toBt(c->centroid(shape))};
    totalVolume += p.share;
    pieces.push_back(p);
  }
  // Shares add up to 1: volumes 3 and 1 become 0.75 and 0.25. If no piece has volume, they count
  // equally, and with no pieces the loop never divides by n.
  for (Piece& p : pieces) p.share = totalVolume > 0.0f ? p.share / totalVolume : 1.0f / static_cast<float>(n);

  btVector3 com(0, 0, 0);
  if (explicitCenter_) {
    com = toBt(center_ * transform()->lossyScale());
  } else {
    for (const Piece& p : pieces) com += (p.pose * p.centre) * p.share;
  }

  // Inertia about the centre of mass: each piece turned into the object frame, moved by the
  // parallel-axis term, then the sum diagonalised so the body frame lies along principal axes.
  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (const Piece& p : pieces) {
    const btMatrix3x3& r = p.pose.getBasis();
    btMatrix3x3 local(p.inertia.x() * p.share, 0, 0, 0, p.inertia.y() * p.share, 0, 0, 0,
                      p.inertia.z() * p.share);
    btMatrix3x3 turned = r * local * r.transpose();
    // A piece with share 0.5 whose centre lies at (2, 0, 0) from the common centre adds nothing to
    // the X moment and 2 to each of the Y and Z moments.
    const btVector3 d = p.pose * p.centre - com;
    const btScalar d2 = d.length2();
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        tensor[row][col] += turned[row][col] + p.share * ((row == col ? d2 : 0.0f) - d[row] * d[col]);
  }
  btMatrix3x3 axes;
  axes.setIdentity();
  if (n == 0) {
    unitInertia_ = glm::vec3(1.0f / 6.0f);
  } else {
    tensor.diagonalize(axes, 1e-6f, 32);
    // diagonalize leaves the moments on the diagonal. They are kept above zero because Bullet
    // reads a zero moment as an axis that cannot turn.
    unitInertia_ = glm::max(glm::vec3(tensor[0][0], tensor[1][1], tensor[2][2]), glm::vec3(1e-6f));
  }

  // Keep the motion of the material points: the new centre moves with the old rigid motion.
  const btVector3 oldCentre = b.getWorldTransform().getOrigin();
  const btVector3 w = b.getAngularVelocity();
  const btVector3 v = b.getLinearVelocity();
  frame_ = btTransform(axes, com);
  const btTransform bodyPose = objPose * frame_;
  b.setCenterOfMassTransform(bodyPose);
  b.setInterpolationWorldTransform(bodyPose);
  // Spinning at (0, 0, 2), a centre that shifts by (1, 0, 0) gains (0, 2, 0).
  if (!kinematic_) b.setLinearVelocity(v + w.cross(bodyPose.getOrigin() - oldCentre));

  const btTransform toBody = frame_.inverse();
  childPoses_.resize(n);
  btVector3 mn(0, 0, 0), mx(0, 0, 0);
  for (int i = 0; i < n; ++i) {
    childPoses_[i] = pieces[i].pose;
    // Children are placed relative to the centre of mass, where the body's origin lies. Only the
    // last update recomputes the compound's bounds.
    pb.compound().updateChildTransform(i, toBody * pieces[i].pose, i == n - 1);
  }
  if (n > 0) {
    btTransform identity;
    identity.setIdentity();
    pb.compound().getAabb(identity, mn, mx);
    const btVector3 half = (mx - mn) * 0.5f;
    // Half the thinnest side of the bounding box, which sets the threshold and probe size in
    // sweepContinuous: a box of 4 x 1 x 2 gives 0.5.
    minHalfExtent_ = std::max(std::min({half.x(), half.y(), half.z()}), 0.01f);
  }
  applyMassProps();
  if (pb.inWorld()) pb.world().bt().updateSingleAabb(&b);
  frameDirty_ = false;
}

void Rigidbody::beforeStep(float dt, glm::vec3 gravity) {
  PhysicsBody& pb = *body_;
  btRigidBody& b = pb.bt();
  pb.setLayer(gameObject()->layer());
  const btTransform objPose = objectPose();

  // Colliders that moved inside the body (parts shifted by game code) change the mass frame.
  const int n = pb.colliderCount();
  // A differing count means colliders joined or left, so the frame is refreshed without comparing;
  // equal counts keep the index into childPoses_ valid.
  if (!frameDirty_ && static_cast<int>(childPoses_.size()) == n) {
    const btTransform inv = objPose.inverse();
    for (int i = 0; i < n && !frameDirty_; ++i)
      if (!bullet::samePose(inv * pb.collider(i)->shapeWorldPose(), childPoses_[i])) frameDirty_ = true;
  } else {
    frameDirty_ = true;
  }
  if (frameDirty_) refreshMassFrame(objPose);

  const btTransform target = objPose * frame_;
  if (kinematic_) {
    // Bullet derives the kinematic velocity from the previous pose, so only the pose is set.
    b.setWorldTransform(target);
  } else if (!hasLastWritten_ || !bullet::samePose(objPose, lastWritten_)) {
    b.setCenterOfMassTransform(target);  // game code moved it: keep the velocity
    b.setInterpolationWorldTransform(target);
    b.activate(true);
  }
  // Recorded before the step because afterStep returns early for a sleeping body, which then still
  // has a pose to compare with.
  lastWritten_ = objPose;
  hasLastWritten_ = true;

  if (!kinematic_) {
    // Gravity alone does not count as a push, so a resting body can stay asleep.
    const bool pushed = force_ != glm::vec3(0.0f) || torque_ != glm::vec3(0.0f);
    if (pushed) b.activate(true);
    if (b.isActive()) {
      // Semi-implicit Euler, then the drag law v <- v / (1 + c dt).
      b.updateInertiaTensor();
      // Gravity is added as an acceleration, so mass does not affect it. With drag 2 and dt 0.5, a
      // speed of 10 is then divided by 2 and becomes 5.
      btVector3 v =
          b.getLinearVelocity() + toBt(force_ / mass_ + (useGravity_ ? gravity : glm::vec3(0.0f))) * dt;
      btVector3 w = b.getAngularVelocity() + b.getInvInertiaTensorWorld() * toBt(torque_) * dt;
      v /= 1.0f + drag_ * dt;
      w /= 1.0f + angularDrag_ * dt;
      b.setLinearVelocity(v);
      b.setAngularVelocity(w);
    }
  }
  // Cleared for sleeping and kinematic bodies as well, so no push carries over into a later step.
  force_ = torque_ = glm::vec3(0.0f);
  pb.preVelocity = b.getLinearVelocity();
  pb.preAngularVelocity = b.getAngularVelocity();
  // Starting point for sweepContinuous after the step.
  pb.preCenter = b.getWorldTransform().getOrigin();
}

// Bullet only sweeps convex bodies and ours are compounds, so fast bodies are swept here: a
// sphere inside the body from the centre's old place to its new one, stopped at the first
// surface it runs into. The velocity stays; the next step's contact takes it.
void Rigidbody::sweepContinuous() {
  btRigidBody& b = body_->bt();
  const btVector3 from = body_->preCenter;
  const btVector3 to = b.getWorldTransform().getOrigin();
  const btVector3 motion = to - from;
  // A move no longer than minHalfExtent_ is left to ordinary contacts: with 0.5, a step of 0.4 is
  // not swept.
  if (motion.length2() <= minHalfExtent_ * minHalfExtent_) return;

  struct Sweep final : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    btVector3 motion;
    Sweep(const btCollisionObject* me, const btVector3& a, const btVector3& z)
        : ClosestConvexResultCallback(a, z), self(me), motion(z - a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // Objects without contact response, such as triggers, must not stop the body.
      return other != self && other->hasContactResponse() &&
             ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      const btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      if (n.dot(motion) >= 0.0f) return 1.0f;  // moving away from that surface
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
  };
  btTransform a = b.getWorldTransform(), z = a;
  a.setOrigin(from);
  Sweep sweep(&b, from, to);
  // The sweep takes over the body's own group and mask, so it is stopped only by layers the body
  // collides with.
  sweep.m_collisionFilterGroup = b.getBroadphaseProxy()->m_collisionFilterGroup;
  sweep.m_collisionFilterMask = b.getBroadphaseProxy()->m_collisionFilterMask;
  btSphereShape probe(0.9f * minHalfExtent_);
  body_->world().bt().convexSweepTest(&probe, a, z, sweep);
  if (!sweep.hasHit()) return;
  btTransform stopped = b.getWorldTransform();
  // For a motion of 2 and a hit at fraction 0.25, the centre stops 0.5 from its start.
  stopped.setOrigin(from + motion * sweep.m_closestHitFraction);
  b.setWorldTransform(stopped);
  b.setInterpolationWorldTransform(stopped);
}

void Rigidbody::afterStep() {
  if (kinematic_ || !body_->bt().isActive()) return;
  if (continuous_) sweepContinuous();
  // Inverse of the body pose built in beforeStep: object pose times frame_ gives body pose.
  const btTransform objPose = body_->bt().getWorldTransform() * frame_.inverse();
  Transform* t = transform();
  t->setPosition(toGlm(objPose.getOrigin()));
  t->setRotation(toGlm(objPose.getRotation()));
  lastWritten_ = objectPose();  // as read back, so the next step sees no outside move
}

}  // namespace engine
