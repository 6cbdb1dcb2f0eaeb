/*
 * Builds the drawn sea patch on the CPU: a fixed triangle grid, made once, and the positions and
 * normals that each build() samples from the waves. A build snaps its centre to whole grid steps
 * through originFor, then has the wave function fill both arrays in place.
 */
#include "engine/water/WaterSurfaceMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

WaterSurfaceMesh::WaterSurfaceMesh(float size, int cells)
    : size_(std::max(size, 0.01f)), cells_(std::clamp(cells, 1, 2048)) {
  const uint32_t row = static_cast<uint32_t>(cells_ + 1);
  indices_.reserve(static_cast<size_t>(cells_) * cells_ * 6);
  for (uint32_t z = 0; z < static_cast<uint32_t>(cells_); ++z)
    for (uint32_t x = 0; x < static_cast<uint32_t>(cells_); ++x) {
      uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
      // Wound so the cross product of the edges (c - a) x (b - a) points up (+Y).
      indices_.insert(indices_.end(), {a, c, b, b, c, d});
    }
  positions_.resize(static_cast<size_t>(row) * row);
  normals_.resize(positions_.size(), glm::vec3(0, 1, 0));
}

// With 400 units over 128 cells the step is 3.125: a centre x of 5 snaps to 6.25, so vertex 0 lies
// at x = -193.75.
glm::vec2 WaterSurfaceMesh::originFor(glm::vec2 center) const {
  const float step = spacing();
  return glm::floor(center / step + 0.5f) * step - glm::vec2(size_ * 0.5f);
}

void WaterSurfaceMesh::build(const GerstnerWaves& waves, float t, glm::vec2 center, float level) {
  const float step = spacing();
  origin_ = originFor(center);
  // The raw pointers carry no length; the constructor sized both arrays to (cells + 1) squared.
  waves.sampleGrid(origin_, step, cells_, t, level, positions_.data(), normals_.data());
}

}  // namespace engine
