// Component-wise conversions between GLM and Bullet math (Bullet is handedness-agnostic).
#pragma once
#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::bullet {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform pose(glm::vec3 position, glm::quat rotation) {
  return btTransform(toBt(glm::normalize(rotation)), toBt(position));
}

// Exact comparison is on purpose: a pose read back from the Transform equals what was written
// unless game code moved it.
inline bool samePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

}  // namespace engine::bullet
