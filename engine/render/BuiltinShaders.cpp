// The built-in shaders, one row each. They share one vertex stage. Lit shaders take the Light
// components and the Environment (LightingGlsl); with no light on, they fall back to the global
// values "_LightDirection" (the way the light travels), "_LightColor" and "_AmbientColor".
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/lighting/LightingGlsl.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// The shared vertex stage; a row may bend the world position (its `worldBend` runs on `world`
// after the model transform, with the uniforms it declares in `vertexUniforms`).
std::string vertexSource(const char* vertexUniforms, const char* worldBend) {
  return std::string(R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform mat3 u_NormalMatrix;
)") + vertexUniforms +
         R"(out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
  vNormal = u_NormalMatrix * aNormal;
  vUV = aUV;
  vColor = aColor;
  vec4 world = u_Model * vec4(aPosition, 1.0);
)" + worldBend +
         R"(  vWorldPos = world.xyz;
  gl_Position = u_ViewProj * world;
}
)";
}

const char* kFragmentHead = R"(#version 330 core
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in vec3 vWorldPos;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
)";

// After LightingGlsl: the Light components while any is on, else the global light, on `albedo`
// with normal `n`.
const char* kLitHelpers = R"(
uniform int u_useLights;
vec3 litColor(vec3 albedo, vec3 n) {
  if (u_useLights != 0) return applyLights(albedo, vWorldPos, n);
  float d = max(dot(normalize(n), -normalize(_LightDirection.xyz)), 0.0);
  return albedo * (_AmbientColor.rgb + _LightColor.rgb * d);
}
)";

struct BuiltinShader {
  const char* name;
  const char* fragmentBody;
  RenderState state;
  const char* vertexUniforms = "";
  const char* worldBend = "";
};

const RenderState kOpaque{};
const RenderState kBlended{.blend = true, .zWrite = false, .cull = CullMode::Off, .queue = 3000};

const BuiltinShader kBuiltins[] = {
    {.name = "Unlit/Color", .fragmentBody = "void main() { fragColor = _Color; }", .state = kOpaque},
    {.name = "Lit/VertexColor",
     .fragmentBody = R"(void main() {
  vec4 base = _Color * vColor * texture(_MainTex, vUV);
  fragColor = vec4(applyUnderwater(litColor(base.rgb, vNormal), vWorldPos), base.a);
})",
     .state = kOpaque},
    {.name = "Emission",
     .fragmentBody = R"(uniform vec4 _EmissionColor;
void main() {
  vec4 base = _Color * vColor * texture(_MainTex, vUV);
  fragColor = vec4(applyUnderwater(litColor(base.rgb, vNormal) + _EmissionColor.rgb, vWorldPos), base.a);
})",
     .state = kOpaque},
    {.name = "Transparent",
     .fragmentBody = "void main() { fragColor = _Color * vColor * texture(_MainTex, vUV); }",
     .state = {.blend = true, .zWrite = false, .cull = CullMode::Back, .queue = 3000}},
    {.name = "Sprite",
     .fragmentBody = R"(void main() {
  vec4 c = texture(_MainTex, vUV) * vColor * _Color;
  if (c.a < 0.004) discard;
  fragColor = c;
})",
     .state = kBlended},
    // The sprite's shape filled with its tint: how cells show temperature or pressure.
    {.name = "Heatmap",
     .fragmentBody = R"(void main() {
  float a = texture(_MainTex, vUV).a * vColor.a * _Color.a;
  if (a < 0.004) discard;
  fragColor = vec4(vColor.rgb * _Color.rgb, a);
})",
     .state = kBlended},
    // The sea, seen from above and from below: the back face is lit as the underside, in
    // "_UnderColor" once that is set (alpha above 0).
    {.name = "Water",
     .fragmentBody = R"(uniform vec4 _UnderColor;
void main() {
  vec4 base = (gl_FrontFacing || _UnderColor.a == 0.0 ? _Color : _UnderColor) * vColor;
  vec3 n = gl_FrontFacing ? vNormal : -vNormal;
  fragColor = vec4(applyUnderwater(litColor(base.rgb, n), vWorldPos), base.a);
})",
     .state = kBlended,
     // Past 300 units from "_PlayerPos" (set when w is not 0) the surface sinks by 1/9 of the
     // extra distance, so the sea bends away as on a planet.
     .vertexUniforms = "uniform vec4 _PlayerPos;\n",
     .worldBend =
         "  if (_PlayerPos.w != 0.0) world.y -= max(length(world.xz - _PlayerPos.xz) - 300.0, 0.0) / 9.0;\n"},
};

const std::vector<ShaderDefault> kDefaults = {
    {"_Color", glm::vec4(1.0f)},
    {"_LightDirection", glm::vec4(0.3f, -1.0f, 0.5f, 0.0f)},
    {"_LightColor", glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)},
    {"_AmbientColor", glm::vec4(0.2f, 0.2f, 0.2f, 1.0f)},
    {"_EmissionColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)},
    {"_PlayerPos", glm::vec4(0.0f)},
    {"_UnderColor", glm::vec4(0.0f)},
};

}  // namespace

std::shared_ptr<Shader> Shader::find(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  for (const BuiltinShader& b : kBuiltins) {
    if (name != b.name) continue;
    std::string fragment = std::string(kFragmentHead) + LightingGlsl::source() + kLitHelpers + b.fragmentBody;
    auto s = fromSource(b.name, vertexSource(b.vertexUniforms, b.worldBend), std::move(fragment), b.state,
                        kDefaults);
    made.emplace(b.name, s);
    return s;
  }
  Log::error("no shader named '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace engine
