// Bookkeeping between colliders and the compound children of one Bullet body.
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Wraps one Bullet rigid body and its compound shape, and keeps children_ in the same order as the
// compound's children, so that a child index reported by Bullet finds its collider. Each collider
// in turn stores the body it is placed in and its child index, and the add, remove and release
// methods update both sides together. Bullet reads kind, layer and mask when a body is added to
// the world, so a change to them takes a body that is in the world out and adds it again.
PhysicsBody::PhysicsBody(PhysicsWorld& world, Kind kind, Handle<Rigidbody> owner)
    : world_(world), kind_(kind), owner_(owner) {
  compound_ = std::make_unique<btCompoundShape>(true, 1);
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, compound_.get(), btVector3(0, 0, 0));
  info.m_linearDamping = 0.0f;  // drag is ours, see Rigidbody::beforeStep
  info.m_angularDamping = 0.0f;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  applyKindFlags();
}

PhysicsBody::~PhysicsBody() {
  leaveWorld();
  releaseColliders();
}

Rigidbody* PhysicsBody::owner() const { return owner_.get(); }

Rigidbody* PhysicsBody::movesWith() const { return owner_ ? owner_.get() : attachedTo_.get(); }

void PhysicsBody::setAttachedTo(Rigidbody* body) {
  if (attachedTo_.get() == body) return;
  attachedTo_ = Handle<Rigidbody>(body);
  refilter();  // the broadphase keeps the pairs it has: let it ask again
}

void PhysicsBody::applyKindFlags() {
  int flags = body_->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  switch (kind_) {
    case Kind::Static: flags |= btCollisionObject::CF_STATIC_OBJECT; break;
    case Kind::Kinematic: flags |= btCollisionObject::CF_KINEMATIC_OBJECT; break;
    case Kind::Trigger:
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
      break;
    case Kind::Dynamic: break;
  }
  body_->setCollisionFlags(flags);
  if (kind_ == Kind::Kinematic || kind_ == Kind::Trigger) {
    body_->setActivationState(DISABLE_DEACTIVATION);
  } else {
    // setActivationState does nothing on a body in DISABLE_DEACTIVATION, so a former kinematic or
    // trigger body needs the forced call before it can sleep again.
    body_->forceActivationState(ACTIVE_TAG);
    body_->setDeactivationTime(0.0f);
  }
}

void PhysicsBody::setKind(Kind kind) {
  if (kind == kind_) return;
  const bool was = inWorld_;
  leaveWorld();
  kind_ = kind;
  applyKindFlags();
  if (was) enterWorld();
}

void PhysicsBody::setLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  refilter();
}

void PhysicsBody::enterWorld() {
  if (inWorld_) return;
  // The layer wraps into 0 to 31 before the shift: layer 3 gives group 8.
  const int group = static_cast<int>(1u << (layer_ & 31));
  world_.bt().addRigidBody(body_.get(), group, static_cast<int>(world_.layerMask(layer_)));
  body_->setGravity(btVector3(0, 0, 0));  // gravity is integrated by the facade
  inWorld_ = true;
}

void PhysicsBody::leaveWorld() {
  if (!inWorld_) return;
  world_.bt().removeRigidBody(body_.get());
  inWorld_ = false;
}

void PhysicsBody::refilter() {
  if (!inWorld_) return;
  leaveWorld();
  enterWorld();
}

void PhysicsBody::addCollider(Collider& c, const btTransform& childPose) {
  compound_->addChildShape(childPose, c.shape_.get());
  c.placedIn_ = this;
  // addChildShape appends, so the size of children_ before the push is the new child's index in
  // the compound.
  c.childIndex_ = static_cast<int>(children_.size());
  children_.emplace_back(&c);
  if (inWorld_) world_.bt().updateSingleAabb(body_.get());
}

void PhysicsBody::removeCollider(Collider& c) {
  if (c.placedIn_ != this) return;
  const int i = c.childIndex_;
  // Bullet swaps the last child into the hole; mirror that.
  compound_->removeChildShapeByIndex(i);
  // removeChildShapeByIndex leaves the compound's local box as it was, so it has to be recomputed
  // here.
  compound_->recalculateLocalAabb();
  // With children A, B, C, D, removing B puts D at index 1 and leaves A, D, C, so D's childIndex_
  // must become 1. When the last child is removed nothing moves.
  const int last = static_cast<int>(children_.size()) - 1;
  children_[i] = children_[last];
  children_.pop_back();
  if (i < last)
    if (Collider* moved = children_[i].get()) moved->childIndex_ = i;
  c.placedIn_ = nullptr;
  c.childIndex_ = -1;
  if (inWorld_) world_.bt().updateSingleAabb(body_.get());
}

void PhysicsBody::releaseColliders() {
  // Taking children from the end means Bullet has no child to swap, and the handles below can be
  // cleared in one pass. Colliders already destroyed read as null and are skipped.
  while (compound_->getNumChildShapes() > 0)
    compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
  for (auto& h : children_)
    if (Collider* c = h.get()) {
      c->placedIn_ = nullptr;
      c->childIndex_ = -1;
    }
  children_.clear();
  compound_->recalculateLocalAabb();
}

Collider* PhysicsBody::collider(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

Collider* PhysicsBody::colliderForPart(int partId, int index) const {
  // With a single child the answer is the same whatever part and index were reported, so neither
  // is looked at.
  if (children_.size() == 1) return children_[0].get();
  if (partId < 0) return collider(index);
  // A mesh child reported its own triangle: the body's first concave child.
  for (int i = 0; i < compound_->getNumChildShapes(); ++i)
    if (compound_->getChildShape(i)->isConcave()) return collider(i);
  return nullptr;
}

btTransform PhysicsBody::childWorldPose(int index) const {
  return body_->getWorldTransform() * compound_->getChildTransform(index);
}

}  // namespace engine
