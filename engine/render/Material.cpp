/*
 * Resolves a property in two steps: the value set on the material, then the shader's default for
 * that id. The typed getters all go through lookup(), while find() sees only the material's own
 * values.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

// Gives null for an unknown shader name, so callers must check the result.
std::shared_ptr<Material> Material::create(std::string_view shaderName) {
  auto shader = Shader::find(shaderName);
  return shader ? std::make_shared<Material>(std::move(shader)) : nullptr;
}

int Material::renderQueue() const {
  // Negative means unset, so 0 is a queue a caller can set.
  if (queue_ >= 0) return queue_;
  return shader_ ? shader_->state().queue : 2000;
}

const PropertyValue* Material::find(int id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

const PropertyValue* Material::lookup(std::string_view name) const {
  int id = Shader::propertyToId(name);
  if (const PropertyValue* v = find(id)) return v;
  return shader_ ? shader_->defaultValue(id) : nullptr;
}

// A value of another kind set on the material hides the shader's default: after setVector on a
// name, getFloat gives 0.
float Material::getFloat(std::string_view name) const {
  const PropertyValue* v = lookup(name);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

glm::vec4 Material::getVector(std::string_view name) const {
  const PropertyValue* v = lookup(name);
  return v && std::holds_alternative<glm::vec4>(*v) ? std::get<glm::vec4>(*v) : glm::vec4(0.0f);
}

std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
  const PropertyValue* v = lookup(name);
  return v && std::holds_alternative<std::shared_ptr<Texture>>(*v) ? std::get<std::shared_ptr<Texture>>(*v)
                                                                   : nullptr;
}

}  // namespace engine
