// PhysicsWorld: the Runtime system that owns the Bullet world. Each physics step (after the
// fixedUpdate callbacks) it reads poses and forces from the components, steps Bullet by exactly
// dt, writes poses back and delivers trigger and collision callbacks. Queries live here too.
#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsTypes.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class PhysicsBody;
class Rigidbody;
class Runtime;

class PhysicsWorld final : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The runtime's physics world, added on first use.
  static PhysicsWorld& install(Runtime& runtime);
  // The current runtime's world, or null when none was installed.
  static PhysicsWorld* current();

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 g) { gravity_ = g; }

  // Layers 0-31; every pair collides until switched off. Symmetric.
  bool layersCollide(int a, int b) const;
  void setLayersCollide(int a, int b, bool collide);
  uint32_t layerMask(int layer) const;

  // --- queries: poses as of the last step, plus colliders added or changed since ---
  // Nearest hit along the ray within maxDistance on layers in layerMask.
  bool raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit* hit, float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider hit, nearest first (ties in creation order).
  std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders touching or inside the sphere, in creation order.
  std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);

  void physicsStep(float dt) override;

  // --- used by the components ---
  btDiscreteDynamicsWorld& bt() { return *world_; }
  void colliderEnabled(Collider& collider);
  void colliderDisabled(Collider& collider);
  void colliderChanged(Collider& collider);
  void rigidbodyEnabled(Rigidbody& body);
  void rigidbodyDisabled(Rigidbody& body);

 private:
  struct PairKey {
    uint64_t first, second;  // collider serials, lower first
    auto operator<=>(const PairKey&) const = default;
  };
  struct Pair {
    Handle<Collider> first, second;
    bool trigger = false;
    Collision forFirst, forSecond;
  };

  // Puts a live collider where it belongs: its nearest live Rigidbody's compound, or its own body.
  void place(Collider& collider);
  void unplace(Collider& collider);
  void syncStructure();
  void syncBodies(float dt);
  void writeBack();
  void collectPairs(std::map<PairKey, Pair>& pairs);
  void deliverEvents();
  // Calls `fn` on every live component of the collider's object and of its body's object.
  template <class Fn>
  void forReceivers(Collider& collider, const char* what, Fn&& fn);
  void compactRegistries();
  // Calls fn(object, collider, shape pose) for each collider of the candidates that passes the
  // layer mask and trigger filter.
  template <class Fn>
  void forCandidates(const std::vector<const btCollisionObject*>& objects, uint32_t layerMask,
                     QueryTriggers triggers, Fn&& fn);

  std::unique_ptr<btOverlapFilterCallback> pairFilter_;  // outlives the broadphase that calls it
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, kLayerCount> matrix_;
  std::vector<Handle<Collider>> colliders_;
  std::vector<Handle<Rigidbody>> bodies_;
  std::vector<Handle<Collider>> changed_;
  std::map<PairKey, Pair> previous_;
};

}  // namespace engine
