// Rigidbody: puts an object under the physics simulation. Colliders on the object and below it
// (up to a nearer Rigidbody) form its shape; mass, centre of mass and drag may change every step.
#pragma once
#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  // Drag coefficients per second, applied as v ← v / (1 + c·dt) every step.
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = glm::max(drag, 0.0f); }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = glm::max(drag, 0.0f); }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use) { useGravity_ = use; }
  // Kinematic bodies follow their Transform and push dynamic ones; forces do not move them.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  // Sweeps fast bodies so they do not pass through thin colliders within one step.
  bool continuousCollision() const { return continuous_; }
  void setContinuousCollision(bool on);

  // Centre of mass in local space (scaled like a local point). Until set, it is the colliders'
  // volume centroid.
  glm::vec3 centerOfMass() const;
  void setCenterOfMass(glm::vec3 local);
  void resetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;
  // Principal moments of inertia, from the colliders and the mass.
  glm::vec3 inertiaTensor() const;

  // Velocity of the centre of mass, and angular velocity (radians per second, world axes).
  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 v);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(glm::vec3 w);
  // Velocity of the body's material point at a world position.
  glm::vec3 pointVelocity(glm::vec3 worldPoint) const;

  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(glm::vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  // A blast at `point`: force x (1 - d / radius) away from the point, d the distance from the
  // point to the body's nearest collider surface (0 inside it), nothing once d reaches radius
  // (a radius of 0 or less: no falloff). It acts at that nearest point, so an off-centre blast
  // also turns the body; without colliders it acts at the centre of mass.
  void addExplosionForce(float force, glm::vec3 point, float radius, ForceMode mode = ForceMode::Force);

  // Moves the object and its body at once, with no velocity left.
  void teleport(glm::vec3 position, glm::quat rotation);
  bool isSleeping() const;

 private:
  friend class PhysicsWorld;
  void onEnable() override;
  void onDisable() override;

  PhysicsBody* body() const { return body_.get(); }
  btTransform objectPose() const;
  // Recomputes centre of mass, principal axes and the compound children when the shape changed;
  // the body's material points keep their velocities.
  void refreshMassFrame(const btTransform& objectPose);
  void applyMassProps();
  void beforeStep(float dt, glm::vec3 gravity);
  void afterStep();
  void sweepContinuous();
  void wake();

  std::unique_ptr<PhysicsBody> body_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool continuous_ = false;
  bool explicitCenter_ = false;
  glm::vec3 center_{0.0f};  // local, when explicit
  glm::vec3 force_{0.0f};   // accumulated this step, world
  glm::vec3 torque_{0.0f};
  btTransform frame_;                   // body (centre of mass, principal axes) in the object frame
  glm::vec3 unitInertia_{1.0f / 6.0f};  // principal moments per unit mass
  float minHalfExtent_ = 0.5f;
  bool frameDirty_ = true;
  btTransform lastWritten_;  // object pose written after the last step
  bool hasLastWritten_ = false;
  std::vector<btTransform> childPoses_;  // colliders' frames in the object frame, last seen
};

}  // namespace engine
