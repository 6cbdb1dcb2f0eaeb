// Reads the members of one JSON object of a scene or template document into C++ fields, naming
// file and field in every complaint. Members nobody read are reported as unknown fields.
//
//   r.read("speed", speed);      number, bool, string, [x, y(, z(, w))] vectors, enums as numbers,
//                                arrays of these; absent leaves the field as it was
//   r.ref("target", target);     {"ref": "path"}: another object of the document, resolved once
//                                the whole document is built (Handle<GameObject> or a component)
//   r.refs("targets", list);     an array of {"ref": ...}
//   r.readWith<float>("range", [&](float v) { light.setRange(v); });   for fields behind setters
//   r.readEnum("type", type, kLightTypes);   an enum by name, from a table of {name, value}
//   r.readEach("waves", [&](FieldReader& w) { ... });   an array of objects, each with its own
//                                reader, so their unknown members are reported too
//
// Reference paths: "label" and "a/b" go down from the object holding the field, ".." goes up,
// "." is the object itself; "/Canvas/wave" starts at the document's root objects.
#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/JsonRead.h"
#include "engine/platform/Resources.h"

namespace engine {

class BuildContext;

// JSON value to C++ value; false when the JSON has another shape.
bool fromJson(const Json& j, bool& out);
bool fromJson(const Json& j, int& out);
bool fromJson(const Json& j, uint32_t& out);
bool fromJson(const Json& j, float& out);
bool fromJson(const Json& j, double& out);
bool fromJson(const Json& j, std::string& out);
bool fromJson(const Json& j, glm::vec2& out);
bool fromJson(const Json& j, glm::vec3& out);
bool fromJson(const Json& j, glm::vec4& out);
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
bool fromJson(const Json& j, E& out) {
  int v = 0;
  if (!fromJson(j, v)) return false;
  out = static_cast<E>(v);
  return true;
}
template <class T>
bool fromJson(const Json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> values(j.size());
  for (size_t i = 0; i < j.size(); ++i)
    if (!fromJson(j[i], values[i])) return false;
  out = std::move(values);
  return true;
}

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

class FieldReader {
 public:
  FieldReader(const Json& object, BuildContext& context, std::string where, GameObject* owner,
              Component* component = nullptr);

  template <class T>
  bool read(std::string_view key, T& out) {
    const Json* j = member(key);
    if (!j) return false;
    if (fromJson(*j, out)) return true;
    error(key, "value " + jsonPreview(*j) + " has the wrong type");
    return false;
  }

  // Reads `key` and hands the value to `set` when present and of the right type.
  template <class T, class Fn>
  bool readWith(std::string_view key, Fn&& set) {
    T value{};
    if (!read(key, value)) return false;
    set(value);
    return true;
  }

  template <class E>
  bool readEnum(std::string_view key, E& out, std::type_identity_t<std::span<const EnumName<E>>> names) {
    const Json* j = member(key);
    if (!j) return false;
    if (j->is_string())
      for (const EnumName<E>& n : names)
        if (n.name == j->get_ref<const std::string&>()) {
          out = n.value;
          return true;
        }
    std::string known;
    for (const EnumName<E>& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
    error(key, "value " + jsonPreview(*j) + " is not one of " + known);
    return false;
  }

  // Each element must be an object; the others are reported and left out. False when the member
  // is absent or not an array.
  bool readEach(std::string_view key, const std::function<void(FieldReader&)>& read);

  template <class T>
  bool ref(std::string_view key, Handle<T>& out) {
    const Json* j = member(key);
    if (!j || j->is_null()) return false;
    Handle<T>* slot = &out;
    return addRef(*j, std::string(key), [slot](GameObject* target) { return assign(target, *slot); });
  }

  template <class T>
  bool refs(std::string_view key, std::vector<Handle<T>>& out) {
    const Json* j = member(key);
    if (!j) return false;
    if (!j->is_array()) {
      error(key, "expected an array of {\"ref\": path}");
      return false;
    }
    out.assign(j->size(), Handle<T>());
    bool ok = true;
    for (size_t i = 0; i < j->size(); ++i) {
      Handle<T>* slot = &out[i];
      if (!(*j)[i].is_null())
        ok = addRef((*j)[i], std::string(key) + "[" + std::to_string(i) + "]",
                    [slot](GameObject* target) { return assign(target, *slot); }) &&
             ok;
    }
    return ok;
  }

  // The raw member, marked as read (for formats of one's own); null when absent.
  const Json* member(std::string_view key);
  bool has(std::string_view key) const;
  // "<file>: <where>.<field>: message" at error level.
  void error(std::string_view field, std::string_view message) const;
  // Reports each member not read and not in `ignored`.
  void reportUnknown(std::initializer_list<std::string_view> ignored = {}) const;

  GameObject* owner() const { return owner_; }
  BuildContext& context() const { return context_; }
  const std::string& where() const { return where_; }

 private:
  static bool assign(GameObject* target, Handle<GameObject>& slot) {
    slot = target;
    return true;
  }
  template <class T>
  static bool assign(GameObject* target, Handle<T>& slot) {
    T* c = target->getComponent<T>();
    slot = c;
    return c != nullptr;
  }
  bool addRef(const Json& j, std::string field, std::function<bool(GameObject*)> assign);

  const Json& object_;
  BuildContext& context_;
  std::string where_;
  GameObject* owner_;
  Handle<Component> component_;
  std::vector<std::string> read_;
};

}  // namespace engine
