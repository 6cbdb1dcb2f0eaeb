/*
 * Turns the enabled lights into flat records for the shader: gather() skips dark ones, packs the
 * rest, sorts the local ones by reach and trims the list from its end.
 */
#include "engine/lighting/LightSet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

PackedLight LightSet::pack(const Light& light) {
  PackedLight p;
  p.type = light.type();
  const Transform* t = light.transform();
  p.position = t->position();
  p.direction = t->forward();
  p.radiance = light.color() * light.intensity();
  p.range = light.range();
  if (light.type() == LightType::Spot) {
    // A 30 degree light has a half angle of 15, so its edge fades between 12 and 15 degrees from
    // the axis.
    float half = glm::radians(light.spotAngle() * 0.5f);
    p.cosOuter = std::cos(half);
    // The edge softens over the outer fifth of the cone.
    p.cosInner = std::cos(half * 0.8f);
  }
  return p;
}

std::vector<PackedLight> LightSet::gather(glm::vec3 eye, int maxLights) {
  std::vector<PackedLight> directional, local;
  for (const Light* light : Light::enabledLights()) {
    if (light->intensity() <= 0.0f) continue;
    PackedLight p = pack(*light);
    if (p.type == LightType::Directional)
      directional.push_back(p);
    else if (p.range > 0.0f)
      local.push_back(p);
  }
  // Nearest by how far the eye is outside the light's reach.
  std::stable_sort(local.begin(), local.end(), [&](const PackedLight& a, const PackedLight& b) {
    // Distance minus range: a light 50 away with range 45 scores 5 and beats one 10 away with
    // range 2, which scores 8. Ties keep the enabled order.
    return glm::distance(eye, a.position) - a.range < glm::distance(eye, b.position) - b.range;
  });
  std::vector<PackedLight> out = std::move(directional);
  out.insert(out.end(), local.begin(), local.end());
  // Trimming drops the worst-scored local lights first; a negative limit counts as zero.
  if (static_cast<int>(out.size()) > maxLights) out.resize(static_cast<size_t>(std::max(maxLights, 0)));
  return out;
}

}  // namespace engine
