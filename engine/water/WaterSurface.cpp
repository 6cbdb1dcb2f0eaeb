#include "engine/water/WaterSurface.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {
const WaterMaterial& flatSea() {
  static const WaterMaterial flat;
  return flat;
}

// Runs of 8 cells of a row: a camera sees only a wedge of the patch around it.
constexpr int kCullRunTriangles = 16;

// How far the "Water" vertex stage lowers the patch at most: past 300 units from the player it
// sinks by 1/9 of the extra distance, and the farthest point of a square is a corner.
float deepestBend(const Material& material, glm::vec2 lo, glm::vec2 hi) {
  const glm::vec4 player = material.hasProperty("_PlayerPos") ? material.getVector("_PlayerPos")
                                                              : Shader::getGlobalVector("_PlayerPos");
  if (player.w == 0.0f) return 0.0f;
  const glm::vec2 p(player.x, player.z);
  const glm::vec2 far = glm::max(glm::abs(lo - p), glm::abs(hi - p));
  return std::max(glm::length(far) - 300.0f, 0.0f) / 9.0f;
}
}  // namespace

WaterSurface::WaterSurface(std::shared_ptr<const WaterMaterial> material, float size, int cells)
    : material_(std::move(material)), mesh_(size, cells), drawMaterial_(Material::create("Water")) {
  gpuMesh_.setIndexFormat(IndexFormat::UInt32);
  gpuMesh_.setCullRun(kCullRunTriangles);
}

void WaterSurface::setMaterial(std::shared_ptr<const WaterMaterial> material) {
  material_ = std::move(material);
}

float WaterSurface::heightAt(float x, float z) const { return heightAt(x, z, Time::time()); }

const WaterMaterial& WaterSurface::waterMaterial() const { return material_ ? *material_ : flatSea(); }

float WaterSurface::heightAt(float x, float z, float t) const {
  return transform()->position().y + waterMaterial().waves.height(x, z, t);
}

const WaterSurfaceMesh& WaterSurface::buildMesh(float t, glm::vec2 center) {
  const GerstnerWaves& waves = waterMaterial().waves;
  BuildKey key{t, mesh_.originFor(center), transform()->position().y, {}};
  if (built_ && built_->t == key.t && built_->origin == key.origin && built_->level == key.level &&
      built_->waves == waves.waves())
    return mesh_;
  mesh_.build(waves, t, center, key.level);
  key.waves = waves.waves();
  built_ = std::move(key);
  ++builds_;
  return mesh_;
}

int WaterSurface::itemQueue(int) const { return waterMaterial().color.a < 1.0f ? 3000 : 2000; }

void WaterSurface::drawItem(int, const DrawContext& context) {
  if (!drawMaterial_) return;
  const WaterMaterial& m = waterMaterial();
  drawMaterial_->setColor(m.color);
  drawMaterial_->setRenderQueue(itemQueue(0));
  // The world-space patch under this camera, at the time heightAt reads.
  buildMesh(Time::time(), {context.cameraPosition.x, context.cameraPosition.z});
  if (uploaded_ != builds_) {
    gpuMesh_.setVertices(mesh_.positions());
    gpuMesh_.setNormals(mesh_.normals());
    uploaded_ = builds_;
  }
  if (gpuMesh_.triangles().size() != mesh_.indices().size()) gpuMesh_.setTriangles(mesh_.indices());
  const Bounds& box = gpuMesh_.bounds();
  // A little more than the bend, for the rounding of the two ways of reaching it.
  gpuMesh_.setCullDrop(
      deepestBend(*drawMaterial_, {box.min().x, box.min().z}, {box.max().x, box.max().z}) * 1.01f + 0.01f);
  gfx::drawMesh(gpuMesh_, 0, *drawMaterial_, glm::mat4(1.0f), context);
}

}  // namespace engine
