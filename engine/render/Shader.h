// Shader programs and their named properties. A property is read, in order, from the material,
// then from the global shader values (setGlobal*), then from the shader's own default.
// Uniforms named "u_..." belong to the renderer (matrices, grid data) and are not properties.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Texture;
class Material;

using PropertyValue = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

enum class CullMode { Back, Off };

// How a shader draws: blending, depth writes, culling and its place in the draw order.
struct RenderState {
  bool blend = false;  // alpha blending (src alpha, one minus src alpha)
  bool zWrite = true;
  CullMode cull = CullMode::Back;
  int queue = 2000;  // 2000 opaque; 3000 and above transparent, drawn back to front
};

struct ShaderDefault {
  const char* property;
  PropertyValue value;
};

class Shader {
 public:
  // Built-in shaders: "Unlit/Color", "Lit/VertexColor", "Emission", "Transparent", "Sprite",
  // "Heatmap", "Water". Null, with a log line, for any other name.
  static std::shared_ptr<Shader> find(std::string_view name);
  static std::shared_ptr<Shader> fromSource(std::string name, std::string vertex, std::string fragment,
                                            RenderState state, std::vector<ShaderDefault> defaults = {});

  // Stable small ids for property names, so hot code avoids string lookups.
  static int propertyToId(std::string_view name);
  static const std::string& propertyName(int id);

  // --- global values every material reads when it does not set the property itself ---
  static void setGlobalFloat(std::string_view name, float v) { setGlobal(propertyToId(name), v); }
  static void setGlobalVector(std::string_view name, glm::vec4 v) { setGlobal(propertyToId(name), v); }
  static void setGlobalColor(std::string_view name, Color c) { setGlobal(propertyToId(name), c); }
  static void setGlobalTexture(std::string_view name, std::shared_ptr<Texture> t) {
    setGlobal(propertyToId(name), std::move(t));
  }
  static void setGlobal(int id, PropertyValue value);
  static const PropertyValue* global(int id);
  static float getGlobalFloat(std::string_view name);
  static glm::vec4 getGlobalVector(std::string_view name);
  static void clearGlobals();

  const std::string& name() const { return name_; }
  const RenderState& state() const { return state_; }
  const PropertyValue* defaultValue(int id) const;

  // --- GL side (needs a current context) ---
  // Compiles on first use in each context; false when it does not compile.
  bool use();
  int location(const char* uniform);             // of a "u_..." uniform, -1 when absent
  unsigned program() const { return program_; }  // the GL name in the current context, 0 before use
  // Sets every property uniform from the material, the globals or the defaults; property
  // `overrideId`, when given, takes `overrideValue` instead (a sprite's own texture).
  void applyProperties(const Material* material, int overrideId = -1,
                       const PropertyValue* overrideValue = nullptr);

 private:
  struct Uniform {
    int property;
    int location;
    unsigned type;
    int unit;
  };
  Shader() = default;
  bool compile();

  std::string name_, vertex_, fragment_;
  RenderState state_;
  std::vector<std::pair<int, PropertyValue>> defaults_;
  unsigned program_ = 0;
  uint64_t context_ = 0;
  bool failed_ = false;
  std::vector<Uniform> uniforms_;
};

}  // namespace engine
