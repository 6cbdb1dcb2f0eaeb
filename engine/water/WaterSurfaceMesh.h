// CPU side of the drawn sea: a square grid of rest points, each moved by the wave function, so the
// vertices the GPU draws are exactly GerstnerWaves::displacement of their rest points.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/water/GerstnerWaves.h"

namespace engine {

class WaterSurfaceMesh {
 public:
  // `cells` squares per side over `size` metres. Both are clamped to sane minimums.
  WaterSurfaceMesh(float size = 200.0f, int cells = 100);

  float size() const { return size_; }
  int cells() const { return cells_; }
  float spacing() const { return size_ / static_cast<float>(cells_); }

  // Rebuilds positions and normals for time t around `center` (XZ), snapped to the grid spacing
  // so a patch that follows the camera does not make the waves crawl. `level` is the rest height.
  void build(const GerstnerWaves& waves, float t, glm::vec2 center = {0.0f, 0.0f}, float level = 0.0f);

  // Where build() puts vertex 0 for `center`.
  glm::vec2 originFor(glm::vec2 center) const;
  glm::vec2 origin() const { return origin_; }  // rest position of vertex 0 (the -X, -Z corner)
  glm::vec2 restPoint(int ix, int iz) const {
    return origin_ + glm::vec2(static_cast<float>(ix), static_cast<float>(iz)) * spacing();
  }
  int vertexIndex(int ix, int iz) const { return iz * (cells_ + 1) + ix; }

  const std::vector<glm::vec3>& positions() const { return positions_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<uint32_t>& indices() const { return indices_; }  // fixed for the grid

 private:
  float size_;
  int cells_;
  glm::vec2 origin_{0.0f};
  std::vector<glm::vec3> positions_, normals_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
