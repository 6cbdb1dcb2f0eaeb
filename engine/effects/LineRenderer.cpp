/*
 * Rebuilds the ribbon from the point list for each draw, since its shape depends on the camera
 * position. build() turns points into edge vertices and indices without changing the component;
 * drawItem() copies the result into the effect mesh and draws it.
 */
#include "engine/effects/LineRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {
glm::vec3 anyPerpendicular(glm::vec3 v) {
  // Crossing with Y fails for a near-vertical v, as the product nears zero, so X takes over there.
  // Expects v of unit length.
  glm::vec3 axis = std::fabs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(v, axis));
}
}  // namespace

LineGeometry LineRenderer::build(glm::vec3 eye) const {
  // World points, with repeats dropped: a zero-length segment has no direction.
  std::vector<glm::vec3> points;
  points.reserve(positions.size());
  for (glm::vec3 p : positions) {
    glm::vec3 w = useWorldSpace ? p : transform()->transformPoint(p);
    if (points.empty() || glm::distance(points.back(), w) > 1e-6f) points.push_back(w);
  }
  LineGeometry g;
  if (points.size() < 2) return g;

  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i)
    along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
  const float total = along.back();

  g.vertices.reserve(points.size() * 2);
  for (size_t i = 0; i < points.size(); ++i) {
    // Inner points take the direction between both neighbours, so adjoining segments share one
    // edge; end points use their single segment.
    glm::vec3 prev = points[i == 0 ? 0 : i - 1], next = points[i + 1 < points.size() ? i + 1 : i];
    glm::vec3 tangent = glm::normalize(next - prev);
    glm::vec3 side = glm::cross(tangent, eye - points[i]);
    side = glm::dot(side, side) > 1e-12f ? glm::normalize(side) : anyPerpendicular(tangent);
    // Points at distances 0, 1 and 4 get t = 0, 0.25 and 1. Dropping repeats keeps total above
    // zero.
    float t = along[i] / total;
    float half = 0.5f * glm::mix(startWidth, endWidth, t);
    glm::vec4 color = colorGradient.evaluate(t);
    g.vertices.push_back({points[i] - side * half, color});
    g.vertices.push_back({points[i] + side * half, color});
  }
  for (uint32_t i = 0; i + 1 < points.size(); ++i) {
    uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    g.indices.insert(g.indices.end(), {a, b, c, b, d, c});
  }
  return g;
}

int LineRenderer::itemQueue(int) const {
  return (material ? material : EffectMesh::defaultMaterial())->renderQueue();
}

void LineRenderer::drawItem(int, const DrawContext& context) {
  LineGeometry g = build(context.cameraPosition);
  mesh_.clear();
  // Here u goes by point index, not distance: three points give 0, 0.5 and 1. A non-empty build
  // has at least four vertices, so the divisor is at least 1.
  for (size_t i = 0; i < g.vertices.size(); ++i) {
    mesh_.positions.push_back(g.vertices[i].position);
    mesh_.colors.push_back(toColor32(g.vertices[i].color));
    // u along the line, v across it (left edge 0, right edge 1).
    mesh_.uv.emplace_back(static_cast<float>(i / 2) / static_cast<float>(g.vertices.size() / 2 - 1),
                          static_cast<float>(i % 2));
  }
  mesh_.indices = std::move(g.indices);
  mesh_.draw(material.get(), context);
}

}  // namespace engine
