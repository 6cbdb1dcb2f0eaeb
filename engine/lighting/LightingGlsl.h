// The lighting every lit shader shares, as GLSL to paste into a fragment shader, and the upload of
// its uniforms from LightSet and Environment. The formulas match Environment's CPU factors.
#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct PackedLight;

class LightingGlsl {
 public:
  // Declares the uniforms and defines
  //   vec3 applyLights(vec3 albedo, vec3 worldPos, vec3 normal)   ambient + every light
  //   vec3 applyUnderwater(vec3 color, vec3 worldPos)             depth darkening, then fog
  // (GLSL 3.30, no #version line).
  static const char* source();
  // Sets those uniforms on `program`, which must be in use, for a view from `eye`.
  static void upload(unsigned program, glm::vec3 eye);
  // The same with lights already gathered (once per camera, not per draw).
  static void upload(unsigned program, glm::vec3 eye, const std::vector<PackedLight>& lights);
};

}  // namespace engine
