/*
 * Two process-wide registries, keyed by name, that document building consults. One maps a
 * component type name to its factory and field reader, the other maps a transform member to the
 * function that reads it into an object. Both maps are function-local statics built on first use,
 * so registering from another file's static initialiser works whatever the initialisation order.
 */
#include "engine/scene/ComponentTypes.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::map<std::string, ComponentTypes::Type, std::less<>>& types() {
  static std::map<std::string, ComponentTypes::Type, std::less<>> t;
  return t;
}

// {"pos": [x, y, z], "rot": [x, y, z] Euler degrees, "scale": [x, y, z]}, all local.
void readTransform(GameObject& object, FieldReader& r) {
  Transform* t = object.transform();
  glm::vec3 v;
  if (r.read("pos", v)) t->setLocalPosition(v);
  if (r.read("rot", v)) t->setLocalEulerAngles(v);
  if (r.read("scale", v)) t->setLocalScale(v);
}

std::map<std::string, TransformReaders::Reader, std::less<>>& transformReaders() {
  static std::map<std::string, TransformReaders::Reader, std::less<>> m{{"transform", readTransform}};
  return m;
}
}  // namespace

void ComponentTypes::add(std::string name, Factory make, Reader read) {
  auto& t = types();
  if (t.contains(name))
    Log::warning("component type '" + name + "' registered again; the new one replaces it");
  // The key is copied first because the next line moves name into the Type; map key and Type::name
  // both keep the text.
  std::string key = name;
  t[key] = Type{std::move(name), std::move(make), std::move(read)};
}

const ComponentTypes::Type* ComponentTypes::find(std::string_view name) {
  auto& t = types();
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

void TransformReaders::add(std::string member, Reader read) {
  transformReaders()[std::move(member)] = std::move(read);
}

const TransformReaders::Reader* TransformReaders::find(std::string_view member) {
  auto& m = transformReaders();
  auto it = m.find(member);
  return it == m.end() ? nullptr : &it->second;
}

}  // namespace engine
