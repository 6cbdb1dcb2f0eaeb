// Collider base: shape building, placement hooks and the geometric queries every shape shares.
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
uint64_t nextSerial = 1;
}  // namespace

using bullet::toBt;
using bullet::toGlm;

Collider::Collider() : serial_(nextSerial++) {}

Collider::~Collider() {
  // Leaves the body while shape_ is still alive, since the body's compound refers to it.
  if (placedIn_) placedIn_->removeCollider(*this);
  own_.reset();  // before shape_, which its compound may still point to
}

Rigidbody* Collider::attachedRigidbody() const { return attached_.get(); }

void Collider::setTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  // The geometry is the same, but this path is what tells the world about the change.
  markShapeDirty();
}

void Collider::markShapeDirty() {
  shapeDirty_ = true;
  // A collider that is not registered just keeps the flag, and shapeStale() reports it when the
  // shape is next needed.
  if (registered_)
    if (PhysicsWorld* world = PhysicsWorld::current()) world->colliderChanged(*this);
}

void Collider::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) {
    world->colliderEnabled(*this);
  } else {
    Log::error("collider on '" + name() +
               "' has no physics world: install one with PhysicsWorld::install(runtime)");
  }
}

void Collider::onDisable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->colliderDisabled(*this);
}

// Signs are dropped, so an object mirrored with scale (-2, 1, 1) gets the same shape as one with
// (2, 1, 1).
glm::vec3 Collider::scale() const { return glm::abs(transform()->lossyScale()); }

btTransform Collider::shapeWorldPose() const {
  const Transform* t = transform();
  const glm::quat r = t->rotation();
  // The offset is already scaled and needs only rotating: (1, 0, 0) under a 90 degree turn about Y
  // becomes (0, 0, -1). The pose carries no scale, as that is built into the shape.
  return bullet::pose(t->position() + r * frameOffset(scale()), r);
}

// A scale change on the Transform does not set the dirty flag, so the scale of the last build is
// compared as well.
bool Collider::shapeStale() const { return !shape_ || shapeDirty_ || builtScale_ != scale(); }

void Collider::rebuildShape() {
  builtScale_ = scale();
  shape_ = makeShape(builtScale_);
  shapeDirty_ = false;
}

Aabb Collider::bounds() const {
  if (!isActiveAndEnabled()) return {};
  std::unique_ptr<btCollisionShape> fresh;
  const btCollisionShape* shape = shape_.get();
  // A const query cannot replace shape_, which a body may be using, so a stale shape is stood in
  // for by a temporary that lives until the return.
  if (shapeStale()) {
    fresh = makeShape(scale());
    shape = fresh.get();
  }
  btVector3 mn, mx;
  shape->getAabb(shapeWorldPose(), mn, mx);
  return {toGlm(mn), toGlm(mx)};
}

glm::vec3 Collider::closestPoint(glm::vec3 worldPoint) const {
  std::unique_ptr<btCollisionShape> fresh;
  const btCollisionShape* shape = shape_.get();
  if (shapeStale()) {
    fresh = makeShape(scale());
    shape = fresh.get();
  }
  // The pose is rigid, so distances are the same in both frames and the nearest local point is
  // also the nearest world point.
  const btTransform pose = shapeWorldPose();
  const glm::vec3 local = toGlm(pose.inverse() * toBt(worldPoint));
  return toGlm(pose * toBt(closestPointLocal(*shape, local)));
}

glm::vec3 Collider::closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const {
  // GJK needs a convex shape; for others, such as the empty shape, the query point itself is the
  // answer.
  if (!shape.isConvex()) return p;
  btGjkEpaSolver2::sResults result;
  btTransform identity;
  identity.setIdentity();
  const btScalar d = btGjkEpaSolver2::SignedDistance(toBt(p), 0.0f, static_cast<const btConvexShape*>(&shape),
                                                     identity, result);
  // Zero or less means touching or inside. Without the Separated status there is no witness point
  // to use, so p is returned then too.
  if (d <= 0.0f || result.status != btGjkEpaSolver2::sResults::Separated) return p;
  return toGlm(result.witnesses[0]);
}

float Collider::volume(const btCollisionShape& shape) const {
  btTransform identity;
  identity.setIdentity();
  btVector3 mn, mx;
  shape.getAabb(identity, mn, mx);
  const btVector3 s = mx - mn;
  // The volume of the bounding box, an overestimate for round shapes: a sphere of radius 1 counts
  // as 8 rather than about 4.19.
  return s.x() * s.y() * s.z();
}

glm::vec3 Collider::centroid(const btCollisionShape& shape) const {
  btTransform identity;
  identity.setIdentity();
  btVector3 mn, mx;
  shape.getAabb(identity, mn, mx);
  return toGlm((mn + mx) * 0.5f);
}

glm::vec3 Collider::unitInertia(const btCollisionShape& shape) const {
  if (shape.isConvex() && !shape.isCompound()) {
    btVector3 inertia(0, 0, 0);
    const_cast<btCollisionShape&>(shape).calculateLocalInertia(1.0f, inertia);
    return toGlm(inertia);
  }
  // Concave shapes have no inertia of their own: a solid box of the same bounds stands in.
  btTransform identity;
  identity.setIdentity();
  btVector3 mn, mx;
  shape.getAabb(identity, mn, mx);
  const btVector3 s = mx - mn;
  // Solid box of mass 1: sides 2, 4, 6 give (16 + 36) / 12 = 4.33 about x, 3.33 about y and 1.67
  // about z.
  return glm::vec3(s.y() * s.y() + s.z() * s.z(), s.x() * s.x() + s.z() * s.z(),
                   s.x() * s.x() + s.y() * s.y()) /
         12.0f;
}

}  // namespace engine
