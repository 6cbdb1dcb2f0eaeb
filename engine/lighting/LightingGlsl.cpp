/*
 * Supplies the shared lighting code as GLSL text and fills its uniforms from packed lights and the
 * current Environment. A fragment shader pastes in source(), and upload() then sets the values on
 * the linked program, which has to be bound because glUniform calls act on the program in use. The
 * short upload() gathers the lights on each call, while the long one takes a finished list that
 * several draws can share.
 */
#include "engine/lighting/LightingGlsl.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/lighting/Environment.h"
#include "engine/lighting/LightSet.h"

namespace engine {

// MAX_LIGHTS in the text is a plain literal and has to stay equal to LightSet::kMaxLights, because
// upload() sends up to that many array elements and the loops read as many. The local fall-off is
// (1 - (dist / range)^2)^2: at half the range that is 0.75 squared, about 0.56, and at the range
// it is 0.
const char* LightingGlsl::source() {
  return R"GLSL(
#define MAX_LIGHTS 8
uniform int u_lightCount;
uniform int u_directionalCount;             // the first lights are the directional ones
uniform vec4 u_lightPosition[MAX_LIGHTS];   // xyz position, w type: 0 directional, 1 point, 2 spot
uniform vec4 u_lightDirection[MAX_LIGHTS];  // xyz where it shines, w range
uniform vec4 u_lightRadiance[MAX_LIGHTS];   // rgb colour x intensity
uniform vec2 u_lightCone[MAX_LIGHTS];       // cos outer, cos inner
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec4 u_fog;         // start, end, enabled, unused
uniform vec3 u_fogColor;
uniform vec4 u_depth;       // surface height, darkening per metre, min brightness, enabled

// The leading directional lights in a loop of their own: a software GL runs both sides of a
// branch, and the fall-off of the local lights is most of the cost of a pixel.
vec3 applyLights(vec3 albedo, vec3 worldPos, vec3 normal) {
  vec3 n = normalize(normal);
  vec3 sum = u_ambient;
  int i = 0;
  for (; i < u_directionalCount; ++i)
    sum += u_lightRadiance[i].rgb * max(dot(n, -u_lightDirection[i].xyz), 0.0);
  for (; i < u_lightCount; ++i) {
    int type = int(u_lightPosition[i].w + 0.5);
    vec3 toLight;
    float fade = 1.0;
    if (type == 0) {
      toLight = -u_lightDirection[i].xyz;
    } else {
      vec3 d = u_lightPosition[i].xyz - worldPos;
      float dist = length(d);
      toLight = d / max(dist, 1e-4);
      // Smooth fall-off that reaches zero exactly at the range.
      float r = clamp(1.0 - pow(dist / max(u_lightDirection[i].w, 1e-4), 2.0), 0.0, 1.0);
      fade = r * r;
      if (type == 2)
        fade *= smoothstep(u_lightCone[i].x, u_lightCone[i].y,
                           dot(-toLight, u_lightDirection[i].xyz));
    }
    sum += u_lightRadiance[i].rgb * max(dot(n, toLight), 0.0) * fade;
  }
  return albedo * sum;
}

vec3 applyUnderwater(vec3 color, vec3 worldPos) {
  if (u_depth.w > 0.5 && worldPos.y < u_depth.x)
    color *= max(u_depth.z, exp(-(u_depth.x - worldPos.y) * u_depth.y));
  if (u_fog.z > 0.5) {
    float dist = length(worldPos - u_eye);
    float f = u_fog.y > u_fog.x ? clamp((dist - u_fog.x) / (u_fog.y - u_fog.x), 0.0, 1.0)
                                : step(u_fog.y, dist);
    color = mix(color, u_fogColor, f);
  }
  return color;
}
)GLSL";
}

void LightingGlsl::upload(unsigned program, glm::vec3 eye) { upload(program, eye, LightSet::gather(eye)); }

void LightingGlsl::upload(unsigned program, glm::vec3 eye, const std::vector<PackedLight>& lights) {
  const GLuint p = program;
  const Environment& env = Environment::current();
  glm::vec4 position[LightSet::kMaxLights], direction[LightSet::kMaxLights];
  glm::vec4 radiance[LightSet::kMaxLights];
  glm::vec2 cone[LightSet::kMaxLights];
  // The arrays above hold kMaxLights entries, so a longer list from the caller is cut here.
  const int count = std::min(static_cast<int>(lights.size()), LightSet::kMaxLights);
  for (int i = 0; i < count; ++i) {
    const PackedLight& l = lights[static_cast<size_t>(i)];
    // The shader compares this number with 0 and 2, so the order of the LightType enumerators is
    // part of the contract with the GLSL text.
    position[i] = glm::vec4(l.position, static_cast<float>(static_cast<int>(l.type)));
    direction[i] = glm::vec4(l.direction, l.range);
    radiance[i] = glm::vec4(l.radiance, 1.0f);
    cone[i] = glm::vec2(l.cosOuter, l.cosInner);
  }
  // Counts the unbroken run of directional lights at the front. One that comes after a local light
  // is not counted, but the shader's second loop still handles it through its type test.
  int directional = 0;
  while (directional < count && lights[static_cast<size_t>(directional)].type == LightType::Directional)
    ++directional;
  // A uniform that the linked program does not use has location -1, which glUniform ignores, so a
  // shader may call just one of the two functions.
  glUniform1i(glGetUniformLocation(p, "u_lightCount"), count);
  glUniform1i(glGetUniformLocation(p, "u_directionalCount"), directional);
  // With no lights the arrays are uninitialised and are not sent; the zero counts keep both shader
  // loops from reading them.
  if (count > 0) {
    glUniform4fv(glGetUniformLocation(p, "u_lightPosition"), count, &position[0].x);
    glUniform4fv(glGetUniformLocation(p, "u_lightDirection"), count, &direction[0].x);
    glUniform4fv(glGetUniformLocation(p, "u_lightRadiance"), count, &radiance[0].x);
    glUniform2fv(glGetUniformLocation(p, "u_lightCone"), count, &cone[0].x);
  }
  glUniform3fv(glGetUniformLocation(p, "u_ambient"), 1, &env.ambient.x);
  glUniform3fv(glGetUniformLocation(p, "u_eye"), 1, &eye.x);
  // The on/off flags travel as 1 or 0 in a float, and the shader tests them against 0.5.
  glUniform4f(glGetUniformLocation(p, "u_fog"), env.fogStart, env.fogEnd, env.fog ? 1.0f : 0.0f, 0);
  glUniform3fv(glGetUniformLocation(p, "u_fogColor"), 1, &env.fogColor.x);
  glUniform4f(glGetUniformLocation(p, "u_depth"), env.surfaceHeight, env.darkeningPerMetre, env.minBrightness,
              env.depthDarkening ? 1.0f : 0.0f);
}

}  // namespace engine
