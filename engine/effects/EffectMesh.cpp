/*
 * Holds vertex arrays that callers refill between clear() and draw(), which uploads them into one
 * reused mesh.
 */
#include "engine/effects/EffectMesh.h"

namespace engine {

void EffectMesh::clear() {
  positions.clear();
  colors.clear();
  uv.clear();
  indices.clear();
}

const std::shared_ptr<Material>& EffectMesh::defaultMaterial() {
  static const std::shared_ptr<Material> m = Material::create("Sprite");
  return m;
}

void EffectMesh::draw(const Material* material, const DrawContext& context) {
  if (indices.empty()) return;
  if (!material) material = defaultMaterial().get();
  if (!material) return;
  // Four vertices per particle pass the 16-bit limit of 65,536 vertices beyond 16,384 particles,
  // so indices are 32-bit.
  mesh_.setIndexFormat(IndexFormat::UInt32);
  mesh_.setVertices(positions);
  mesh_.setColors(colors);
  mesh_.setUV(uv);
  if (!mesh_.setTriangles(indices)) return;
  gfx::drawMesh(mesh_, 0, *material, glm::mat4(1.0f), context);
}

}  // namespace engine
