// PhysicsBody (internal): one Bullet rigid body with a compound shape whose children are
// colliders. A Rigidbody owns one; a static collider or a trigger owns its own.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

class PhysicsBody {
 public:
  enum class Kind { Static, Kinematic, Dynamic, Trigger };

  PhysicsBody(PhysicsWorld& world, Kind kind, Handle<Rigidbody> owner);
  ~PhysicsBody();  // lets go of its colliders and leaves the world
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  static PhysicsBody* of(const btCollisionObject* object) {
    return static_cast<PhysicsBody*>(object->getUserPointer());
  }

  btRigidBody& bt() { return *body_; }
  const btRigidBody& bt() const { return *body_; }
  btCompoundShape& compound() { return *compound_; }
  PhysicsWorld& world() { return world_; }
  Rigidbody* owner() const;
  Kind kind() const { return kind_; }
  void setKind(Kind kind);
  int layer() const { return layer_; }
  void setLayer(int layer);

  void enterWorld();
  void leaveWorld();
  bool inWorld() const { return inWorld_; }
  // Re-registers with the broadphase so a new layer or collision matrix takes effect.
  void refilter();
  // The Rigidbody this body moves with: its owner, or for a trigger the body it is attached to
  // (null for a static collider). Two bodies moving with one Rigidbody never make a pair: their
  // contacts are parts of one body and never reported.
  Rigidbody* movesWith() const;
  void setAttachedTo(Rigidbody* body);

  void addCollider(Collider& collider, const btTransform& childPose);
  void removeCollider(Collider& collider);
  void releaseColliders();
  int colliderCount() const { return static_cast<int>(children_.size()); }
  Collider* collider(int index) const;
  // The collider a contact point or ray refers to: compound child index, or a triangle of the
  // body's mesh child when Bullet reports a mesh part.
  Collider* colliderForPart(int partId, int index) const;
  btTransform childWorldPose(int index) const;

  // Velocities and centre of mass at the start of the step, for the relative velocity of contacts.
  btVector3 preVelocity{0, 0, 0};
  btVector3 preAngularVelocity{0, 0, 0};
  btVector3 preCenter{0, 0, 0};

 private:
  void applyKindFlags();

  PhysicsWorld& world_;
  Kind kind_;
  Handle<Rigidbody> owner_;
  Handle<Rigidbody> attachedTo_;  // a trigger's body
  int layer_ = 0;
  bool inWorld_ = false;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Handle<Collider>> children_;  // parallel to the compound's children
};

}  // namespace engine
