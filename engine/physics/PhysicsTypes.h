// Plain types shared by the physics facade: force modes, layer masks, boxes, hits and contacts.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Rigidbody;

enum class ForceMode {
  Force,    // newtons, integrated over the step: Δv = F / m · dt
  Impulse,  // newton-seconds, applied at once: Δv = J / m
};

// Whether queries report trigger colliders.
enum class QueryTriggers { Collide, Ignore };

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Axis-aligned box in world space. An empty box (a disabled collider's bounds) is all zeros.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  bool contains(glm::vec3 p) const {
    return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThanEqual(p, max));
  }
};

struct RaycastHit {
  Handle<Collider> collider;
  Handle<Rigidbody> rigidbody;  // the collider's body, null for static colliders
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};   // points from the other collider towards the receiver
  float separation = 0.0f;  // negative while penetrating
};

// What a receiver learns about the other side of a contact. Handles, since a callback may
// destroy the other object before later receivers run.
struct Collision {
  Handle<Collider> collider;
  Handle<Rigidbody> rigidbody;
  Handle<GameObject> gameObject;
  std::string tag;
  int layer = 0;
  glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus the receiver's, before the step
  glm::vec3 impulse{0.0f};           // total impulse the solver applied to the receiver
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
