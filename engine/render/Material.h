// Material: a shader plus named property values (colour, float, vector, texture). Renderers
// share materials through shared_ptr; changing one changes every renderer that uses it.
#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/Shader.h"

namespace engine {

class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader);
  // Shorthand for a built-in shader by name ("Sprite", "Lit/VertexColor", ...).
  static std::shared_ptr<Material> create(std::string_view shaderName);
  std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  // The shader's queue unless set here.
  int renderQueue() const;
  void setRenderQueue(int queue) { queue_ = queue; }

  void setColor(std::string_view name, Color c) { set(Shader::propertyToId(name), c); }
  void setFloat(std::string_view name, float v) { set(Shader::propertyToId(name), v); }
  void setVector(std::string_view name, glm::vec4 v) { set(Shader::propertyToId(name), v); }
  void setTexture(std::string_view name, std::shared_ptr<Texture> t) {
    set(Shader::propertyToId(name), std::move(t));
  }
  void set(int id, PropertyValue value) { values_[id] = std::move(value); }

  // Unset or of another kind: from the shader's default, else zero / null.
  Color getColor(std::string_view name) const { return getVector(name); }
  float getFloat(std::string_view name) const;
  glm::vec4 getVector(std::string_view name) const;
  std::shared_ptr<Texture> getTexture(std::string_view name) const;
  bool hasProperty(std::string_view name) const { return values_.count(Shader::propertyToId(name)) > 0; }
  const PropertyValue* find(int id) const;

  // "_Color" and "_MainTex", the properties most shaders read.
  Color color() const { return getColor("_Color"); }
  void setColor(Color c) { setColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
  void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }

 private:
  const PropertyValue* lookup(std::string_view name) const;
  std::shared_ptr<Shader> shader_;
  std::unordered_map<int, PropertyValue> values_;
  int queue_ = -1;
};

}  // namespace engine
