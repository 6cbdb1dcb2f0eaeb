// The lights one draw sees, flattened for the shader: every directional light first, then the
// point and spot lights nearest the camera, up to kMaxLights.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/lighting/Light.h"

namespace engine {

struct PackedLight {
  LightType type = LightType::Point;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // where the light shines (directional and spot)
  glm::vec3 radiance{1.0f};               // colour times intensity
  float range = 10.0f;
  float cosOuter = -1.0f;  // spot: cosine of the half cone angle
  float cosInner = -1.0f;  // spot: full strength inside this cosine
};

class LightSet {
 public:
  static constexpr int kMaxLights = 8;

  // Packs Light::enabledLights() as seen from `eye`; lights of zero strength are left out.
  static std::vector<PackedLight> gather(glm::vec3 eye, int maxLights = kMaxLights);
  static PackedLight pack(const Light& light);
};

}  // namespace engine
