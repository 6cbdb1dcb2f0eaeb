/*
 * Offers each sub-mesh as one item, with its own queue, and draws it with the transform's current
 * matrix.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

// With two materials, sub-meshes 0 to 3 use materials 0, 1, 1, 1.
Material* MeshRenderer::materialFor(int subMesh) const {
  if (materials_.empty()) return nullptr;
  return materials_[std::min<size_t>(subMesh, materials_.size() - 1)].get();
}

int MeshRenderer::itemCount() const { return mesh_ ? mesh_->subMeshCount() : 0; }

int MeshRenderer::itemQueue(int item) const {
  Material* m = materialFor(item);
  return m ? m->renderQueue() : 2000;
}

void MeshRenderer::drawItem(int item, const DrawContext& context) {
  Material* m = materialFor(item);
  if (m && mesh_) gfx::drawMesh(*mesh_, item, *m, transform()->localToWorldMatrix(), context);
}

std::optional<Bounds> MeshRenderer::cullingBounds() const {
  if (!mesh_) return std::nullopt;
  return bounds();
}

Bounds MeshRenderer::bounds() const {
  if (!mesh_) return {transform()->position(), glm::vec3(0.0f)};
  const Bounds& b = mesh_->bounds();
  const glm::mat4& m = transform()->localToWorldMatrix();
  glm::vec3 center = glm::vec3(m * glm::vec4(b.center, 1.0f));
  glm::vec3 ext(0.0f);
  // Absolute values keep the box large enough under rotation: half-extents of 1 turned 45 degrees
  // about Y reach 0.707 + 0.707 = 1.414 along X.
  for (int i = 0; i < 3; ++i) ext += glm::abs(glm::vec3(m[i])) * b.extents[i];
  return {center, ext};
}

}  // namespace engine
