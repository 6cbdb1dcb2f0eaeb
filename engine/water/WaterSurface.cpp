#include "engine/water/WaterSurface.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
const WaterMaterial& flatSea() {
  static const WaterMaterial flat;
  return flat;
}
}  // namespace

WaterSurface::WaterSurface(std::shared_ptr<const WaterMaterial> material, float size, int cells)
    : material_(std::move(material)), mesh_(size, cells) {}

void WaterSurface::setMaterial(std::shared_ptr<const WaterMaterial> material) {
  material_ = std::move(material);
}

float WaterSurface::heightAt(float x, float z) const { return heightAt(x, z, Time::time()); }

float WaterSurface::heightAt(float x, float z, float t) const {
  const WaterMaterial& m = material_ ? *material_ : flatSea();
  return transform()->position().y + m.waves.height(x, z, t);
}

const WaterSurfaceMesh& WaterSurface::buildMesh(float t, glm::vec2 center) {
  const WaterMaterial& m = material_ ? *material_ : flatSea();
  mesh_.build(m.waves, t, center, transform()->position().y);
  return mesh_;
}

}  // namespace engine
