// Collider: the shape of an object for physics. Colliders under a Rigidbody join its body; the
// others are static, or kinematic once game code moves them. Triggers report overlaps only.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btTransform;

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  // The body this collider moves with; null for static colliders.
  Rigidbody* attachedRigidbody() const;
  // World box around the shape; empty while the collider is not active and enabled.
  Aabb bounds() const;
  // The point of the shape nearest to `worldPoint`; the point itself when it lies inside.
  glm::vec3 closestPoint(glm::vec3 worldPoint) const;

 protected:
  Collider();
  // Call when a field that shapes the collider changes; the shape is rebuilt before the next
  // step or query.
  void markShapeDirty();

  // The Bullet shape for the object's current lossy scale, in the shape's frame.
  virtual std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const = 0;
  // Shape frame relative to the object's (unscaled) frame: the centre, already scaled.
  virtual glm::vec3 frameOffset(glm::vec3 /*scale*/) const { return glm::vec3(0.0f); }
  // Nearest point of the shape to a point in the shape's frame. The default runs GJK on convex
  // shapes.
  virtual glm::vec3 closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const;
  // Volume and centroid (shape frame), which share out mass and inertia inside a body.
  virtual float volume(const btCollisionShape& shape) const;
  virtual glm::vec3 centroid(const btCollisionShape& shape) const;

 private:
  friend class PhysicsWorld;
  friend class PhysicsBody;
  friend class Rigidbody;
  void onEnable() final;
  void onDisable() final;

  glm::vec3 scale() const;
  // World pose of the shape's frame, read from the Transform now.
  btTransform shapeWorldPose() const;
  bool shapeStale() const;
  void rebuildShape();
  // Unit-mass inertia of the shape about its centroid, principal axes along the shape frame.
  glm::vec3 unitInertia(const btCollisionShape& shape) const;

  bool trigger_ = false;
  uint64_t serial_;  // creation order: the stable order of events and queries
  std::unique_ptr<btCollisionShape> shape_;
  glm::vec3 builtScale_{0.0f};
  bool shapeDirty_ = true;
  Handle<Rigidbody> attached_;        // body that owns the shape (for triggers: the one reported)
  std::unique_ptr<PhysicsBody> own_;  // the standalone body of a static collider or a trigger
  // The body whose compound holds the shape now. PhysicsBody clears it when it lets go or dies,
  // and this collider leaves the body in its destructor, so neither side dangles.
  PhysicsBody* placedIn_ = nullptr;
  int childIndex_ = -1;
  bool registered_ = false;
};

}  // namespace engine
