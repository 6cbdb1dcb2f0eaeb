// Box, sphere and capsule colliders: Bullet primitives with exact closest points.
#include "engine/physics/ShapeColliders.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {
// Bullet keeps primitives' surfaces exact but needs a margin; thin shapes get a thin one.
constexpr float kMaxMargin = 0.04f;
// Lower limit for half extents and radii, so a size or scale of zero still builds a shape with
// some thickness.
constexpr float kMinExtent = 1e-4f;
}  // namespace

// --- box ------------------------------------------------------------------------------------

void BoxCollider::setSize(glm::vec3 size) {
  size_ = glm::max(size, glm::vec3(0.0f));
  markShapeDirty();
}

void BoxCollider::setCenter(glm::vec3 center) {
  center_ = center;
  markShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(glm::vec3 scale) const {
  const glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // The margin is a fifth of the thinnest half extent, up to the cap: 0.5 would give 0.1 and is
  // cut to 0.04, while 0.05 gives 0.01.
  box->setMargin(std::min(kMaxMargin, 0.2f * std::min({half.x, half.y, half.z})));
  return box;
}

glm::vec3 BoxCollider::closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const {
  // Read from the built shape, so scale and the minimum extent are already included.
  const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
  const glm::vec3 half(h.x(), h.y(), h.z());
  // A point inside comes back unchanged; with half extents of 0.5, (2, 0.2, 0) becomes (0.5, 0.2,
  // 0).
  return glm::clamp(p, -half, half);
}

// --- sphere ---------------------------------------------------------------------------------

void SphereCollider::setRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  markShapeDirty();
}

void SphereCollider::setCenter(glm::vec3 center) {
  center_ = center;
  markShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(glm::vec3 scale) const {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  const float s = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(radius_ * s, kMinExtent));
}

glm::vec3 SphereCollider::closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const {
  const float r = static_cast<const btSphereShape&>(shape).getRadius();
  const float d = glm::length(p);
  // The inside case also covers the exact centre, where r / d would divide by zero.
  return d <= r ? p : p * (r / d);
}

float SphereCollider::volume(const btCollisionShape& shape) const {
  const float r = static_cast<const btSphereShape&>(shape).getRadius();
  return 4.0f / 3.0f * glm::pi<float>() * r * r * r;
}

// --- capsule --------------------------------------------------------------------------------

void CapsuleCollider::setRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  markShapeDirty();
}

void CapsuleCollider::setHeight(float height) {
  height_ = std::max(height, 0.0f);
  markShapeDirty();
}

void CapsuleCollider::setDirection(int axis) {
  // Out-of-range axes are clamped, since dimensions uses the value to index a vector: 5 becomes 2.
  direction_ = std::clamp(axis, 0, 2);
  markShapeDirty();
}

void CapsuleCollider::setCenter(glm::vec3 center) {
  center_ = center;
  markShapeDirty();
}

void CapsuleCollider::dimensions(glm::vec3 scale, float& radius, float& halfSegment) const {
  const int a = direction_;
  // The larger of the two cross axes scales the radius. Along Y with radius 0.5, height 2 and
  // scale (1, 2, 3), the radius is 1.5 and half the straight part is 2 - 1.5 = 0.5.
  const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  radius = std::max(radius_ * across, kMinExtent);
  // A height below the diameter leaves no straight part, so the capsule becomes a sphere.
  halfSegment = std::max(height_ * scale[a] * 0.5f - radius, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(glm::vec3 scale) const {
  float r, half;
  dimensions(scale, r, half);
  switch (direction_) {
    // Bullet's capsule height runs between the cap centres and leaves out the caps.
    case 0: return std::make_unique<btCapsuleShapeX>(r, 2.0f * half);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, 2.0f * half);
    default: return std::make_unique<btCapsuleShape>(r, 2.0f * half);
  }
}

glm::vec3 CapsuleCollider::closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const {
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  // Axis and sizes come from the built shape, not from direction_, so the answer fits that shape
  // even after a setter call.
  const int a = capsule.getUpAxis();
  const float r = capsule.getRadius();
  const float half = capsule.getHalfHeight();
  glm::vec3 onAxis(0.0f);
  // The nearest point on the middle segment turns the rest into the sphere case.
  onAxis[a] = std::clamp(p[a], -half, half);
  const glm::vec3 d = p - onAxis;
  const float len = glm::length(d);
  return len <= r ? p : onAxis + d * (r / len);
}

float CapsuleCollider::volume(const btCollisionShape& shape) const {
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  const float r = capsule.getRadius();
  const float pi = glm::pi<float>();
  // Straight cylinder plus two half spheres, which together make one full sphere.
  return pi * r * r * (2.0f * capsule.getHalfHeight()) + 4.0f / 3.0f * pi * r * r * r;
}

}  // namespace engine
