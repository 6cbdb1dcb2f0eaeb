// The six clip planes of a view-projection matrix, for skipping what a camera cannot see. The box
// test is conservative: a box is dropped only when it lies wholly behind one plane, so anything
// partly in view (and a few boxes near the frustum's corners that are not) is kept.
#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Geometry.h"

namespace engine {

class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection) {
    // Rows of the matrix (glm is column-major): a point p is inside when
    // -w <= x, y, z <= w for (x, y, z, w) = M p, i.e. (row3 +- row_i) . p >= 0.
    glm::vec4 row[4];
    for (int i = 0; i < 4; ++i)
      row[i] = {viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]};
    for (int i = 0; i < 3; ++i) {
      planes_[2 * i] = row[3] + row[i];
      planes_[2 * i + 1] = row[3] - row[i];
    }
  }

  // False only when the box is wholly outside one of the planes.
  bool mayContain(const Bounds& box) const {
    for (const glm::vec4& p : planes_) {
      const glm::vec3 n(p);
      const float reach = glm::dot(glm::abs(n), box.extents);
      if (glm::dot(n, box.center) + p.w < -reach) return false;
    }
    return true;
  }

 private:
  std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
