/*
 * Supplies the material for the underwater image pass, or null when the pass should not run.
 * awake() fills in a default shader and a generated distortion texture, material() builds the
 * material once, and imageMaterial() refreshes its inputs on every call that gets past the checks.
 */
#include "game/Pooler/3D/UnderwaterEffect.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/Underwater.h"

namespace game {

std::shared_ptr<engine::Texture2D> UnderwaterEffect::makeDistortionMap(int size) {
  auto map = std::make_shared<engine::Texture2D>(size, size);
  std::vector<engine::Color> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
  const float k = 2.0f * 3.14159265f / static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Whole periods across the tile, so it repeats without a seam.
      const float fx = static_cast<float>(x) * k, fy = static_cast<float>(y) * k;
      // The sine multipliers are whole numbers, which keeps the tile seamless; a fractional one
      // would break the edge. The amplitudes add up to 0.4, so both channels stay within 0.1 to
      // 0.9 and need no clamping.
      const float r = 0.5f + 0.25f * std::sin(fx * 2 + std::sin(fy * 3)) + 0.15f * std::sin(fy * 5);
      const float g = 0.5f + 0.25f * std::cos(fy * 2 + std::sin(fx * 3)) + 0.15f * std::cos(fx * 4);
      pixels[static_cast<size_t>(y * size + x)] = {r, g, 0.5f, 1.0f};
    }
  map->setPixels(pixels);
  map->setWrapMode(engine::WrapMode::Repeat);
  map->apply();
  return map;
}

void UnderwaterEffect::awake() {
  // Defaults go only into empty fields, so a shader or map assigned earlier is kept.
  if (!briSatConShader) briSatConShader = distortionShader();
  if (!distortionMap) distortionMap = makeDistortionMap();
}

std::shared_ptr<engine::Material> UnderwaterEffect::material() {
  // A failed attempt is not remembered, so a shader set later still works. Once built, the
  // material is kept even if briSatConShader changes.
  if (!briSatConMaterial_ && briSatConShader)
    briSatConMaterial_ = std::make_shared<engine::Material>(briSatConShader);
  return briSatConMaterial_;
}

std::shared_ptr<engine::Material> UnderwaterEffect::imageMaterial() {
  if (!GameSetting::renderUnderwaterEffect) return nullptr;
  const Underwater* look = gameObject()->getComponent<Underwater>();
  // Without an Underwater component on the same object, the setting alone decides.
  if (look && !look->isUnder) return nullptr;
  std::shared_ptr<engine::Material> m = material();
  if (!m) return nullptr;
  m->setTexture("_DistortionMap", distortionMap);
  m->setColor("_ColorMask", colorMask);
  m->setFloat("_Time", static_cast<float>(engine::Time::time()));
  return m;
}

}  // namespace game
