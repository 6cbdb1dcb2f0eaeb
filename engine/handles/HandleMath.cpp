/*
 * Stateless helpers that turn pointer positions and rays into the distances and angles a handle
 * drag needs.
 */
#include "engine/handles/HandleMath.h"

#include <cmath>
#include <limits>

namespace engine::handles {

float axisParameter(const Ray& ray, glm::vec3 origin, glm::vec3 axis) {
  // Closest points of two lines: origin + axis * t and ray.origin + ray.direction * s.
  const glm::vec3 w = origin - ray.origin;
  const float b = glm::dot(axis, ray.direction);
  const float d = glm::dot(axis, w);
  const float e = glm::dot(ray.direction, w);
  // With both directions of unit length this is the squared sine of the angle between them, near
  // zero when parallel.
  const float denom = 1.0f - b * b;
  if (denom < 1e-6f) return 0.0f;
  return (b * e - d) / denom;
}

float distanceToPolyline(glm::vec2 point, std::span<const glm::vec2> polyline) {
  // Fewer than two points leave this infinite, so an empty handle is never the nearest.
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 1 < polyline.size(); ++i) {
    const glm::vec2 a = polyline[i], ab = polyline[i + 1] - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? glm::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, glm::length(point - (a + ab * t)));
  }
  return best;
}

float snap(float value, float unit) {
  if (!(unit > 0.0f)) return value;
  // With unit 0.25, 0.4 becomes 1.6 units, rounds to 2 and gives 0.5.
  return std::nearbyint(value / unit) * unit;
}

float screenAngle(glm::vec2 a, glm::vec2 b) {
  return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

}  // namespace engine::handles
