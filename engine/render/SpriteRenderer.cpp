/*
 * Builds a four-vertex quad from a sprite and draws it with a material. The setters only store a
 * value and mark the quad stale; the next drawItem rebuilds it once, however many setters ran in
 * between. Material changes need no rebuild, since the quad holds only geometry, texture
 * coordinates and tint.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void SpriteRenderer::setSprite(Sprite s) {
  sprite_ = std::move(s);
  dirty_ = true;
}
void SpriteRenderer::setColor(Color c) {
  color_ = c;
  dirty_ = true;
}
void SpriteRenderer::setFlipX(bool f) {
  flipX_ = f;
  dirty_ = true;
}
void SpriteRenderer::setFlipY(bool f) {
  flipY_ = f;
  dirty_ = true;
}

// The shared default is created on the first call and then serves every renderer with no material
// of its own, so editing it changes them all.
std::shared_ptr<Material> SpriteRenderer::material() const {
  static const std::shared_ptr<Material> shared = Material::create("Sprite");
  return material_ ? material_ : shared;
}

int SpriteRenderer::itemQueue(int) const {
  auto m = material();
  return m ? m->renderQueue() : 3000;
}

void SpriteRenderer::rebuild() {
  dirty_ = false;
  quad_.clear();
  if (!sprite_.valid()) return;
  const glm::vec2 size = sprite_.size();
  // The pivot lands on the local origin: a 200 x 100 pixel rect at 100 pixels per unit with pivot
  // (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
  const glm::vec2 lo = -sprite_.pivot * size, hi = lo + size;
  glm::vec4 uv = sprite_.uvRect();
  // Flipping swaps texture coordinates, not corners, so the quad keeps its place and winding even
  // with an off-centre pivot.
  if (flipX_) std::swap(uv.x, uv.z);
  if (flipY_) std::swap(uv.y, uv.w);
  quad_.setVertices({{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}});
  quad_.setUV({{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}});
  quad_.setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  quad_.setColors(std::vector<Color32>(4, toColor32(color_)));
  quad_.setTriangles({0, 1, 2, 0, 2, 3});
}

void SpriteRenderer::drawItem(int, const DrawContext& context) {
  if (dirty_) rebuild();
  auto m = material();
  if (!m || !m->shader() || !sprite_.valid() || !m->shader()->use() || !quad_.bind()) return;
  const glm::mat4& model = transform()->localToWorldMatrix();
  gfx::applyRenderState(m->shader()->state(), gfx::isMirrored(model));
  gfx::setObjectMatrices(*m->shader(), model, context);
  // The sprite's texture wins over the material's.
  static const int mainTex = Shader::propertyToId("_MainTex");
  const PropertyValue tex = std::shared_ptr<Texture>(sprite_.texture);
  m->shader()->applyProperties(m.get(), mainTex, &tex);
  quad_.drawSubMesh(0);
  gfx::countDraw(context);
}

}  // namespace engine
