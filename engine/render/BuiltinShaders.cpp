// The built-in shaders, one row each. They share one vertex stage; lighting reads the global
// values "_LightDirection" (the way the light travels), "_LightColor" and "_AmbientColor".
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform mat3 u_NormalMatrix;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
  vNormal = u_NormalMatrix * aNormal;
  vUV = aUV;
  vColor = aColor;
  gl_Position = u_ViewProj * (u_Model * vec4(aPosition, 1.0));
}
)";

const char* kFragmentHead = R"(#version 330 core
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;
vec3 lighting() {
  vec3 n = normalize(vNormal);
  float d = max(dot(n, -normalize(_LightDirection.xyz)), 0.0);
  return _AmbientColor.rgb + _LightColor.rgb * d;
}
)";

struct BuiltinShader {
  const char* name;
  const char* fragmentBody;
  RenderState state;
};

const RenderState kOpaque{};
const RenderState kBlended{.blend = true, .zWrite = false, .cull = CullMode::Off, .queue = 3000};

const BuiltinShader kBuiltins[] = {
    {.name = "Unlit/Color",
     .fragmentBody = "void main() { fragColor = _Color; }",
     .state = kOpaque},
    {.name = "Lit/VertexColor",
     .fragmentBody = R"(void main() {
  vec4 base = _Color * vColor * texture(_MainTex, vUV);
  fragColor = vec4(base.rgb * lighting(), base.a);
})",
     .state = kOpaque},
    {.name = "Emission",
     .fragmentBody = R"(uniform vec4 _EmissionColor;
void main() {
  vec4 base = _Color * vColor * texture(_MainTex, vUV);
  fragColor = vec4(base.rgb * lighting() + _EmissionColor.rgb, base.a);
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
};

const std::vector<ShaderDefault> kDefaults = {
    {"_Color", glm::vec4(1.0f)},
    {"_LightDirection", glm::vec4(0.3f, -1.0f, 0.5f, 0.0f)},
    {"_LightColor", glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)},
    {"_AmbientColor", glm::vec4(0.2f, 0.2f, 0.2f, 1.0f)},
    {"_EmissionColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)},
};

}  // namespace

std::shared_ptr<Shader> Shader::find(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  for (const BuiltinShader& b : kBuiltins) {
    if (name != b.name) continue;
    auto s = fromSource(b.name, kVertex, std::string(kFragmentHead) + b.fragmentBody, b.state, kDefaults);
    made.emplace(b.name, s);
    return s;
  }
  Log::error("no shader named '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace engine
