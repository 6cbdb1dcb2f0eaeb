// Small value types shared by rendering, UI and physics: rays, rectangles, axis-aligned bounds.
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  // getPoint() takes distance in world units, which holds only while this has length 1.
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

// Half-open: the left and top-most minimum edges count as inside, the maximum edges do not. With
// {0, 0, 10, 10}, (0, 0) is inside and (10, 5) is not, so two rectangles sharing an edge never
// both claim a point.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  // Needs lo <= hi on each axis: 2 and 6 give center 4, extent 2. Swapped corners give negative
  // extents, and contains() then fails.
  static Bounds fromMinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  bool contains(glm::vec3 p) const {
    glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
};

}  // namespace engine
