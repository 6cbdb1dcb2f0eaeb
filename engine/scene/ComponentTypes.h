// Component types that documents can name: a factory and a field reader per type name.
//
//   ComponentTypes::add<Spinner>("Spinner", [](Spinner& s, FieldReader& r) {
//     r.read("speed", s.speed);
//     r.ref("target", s.target);
//   });
//
// Object transforms are read by member name through TransformReaders: "transform" is built in,
// and UI code adds "rect" for its RectTransform.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/FieldReader.h"

namespace engine {

class ComponentTypes {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Reader = std::function<void(Component&, FieldReader&)>;
  struct Type {
    std::string name;
    Factory make;
    Reader read;  // may be empty: then every field is unknown
  };

  // A later registration of the same name replaces the earlier one, with a warning.
  static void add(std::string name, Factory make, Reader read);
  template <class T>
  static void add(std::string name, std::function<void(T&, FieldReader&)> read = {}) {
    add(
        std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
        read ? Reader([read](Component& c, FieldReader& r) { read(static_cast<T&>(c), r); }) : Reader());
  }
  static const Type* find(std::string_view name);
};

class TransformReaders {
 public:
  // Reads the object's member `member` (an object) into its transform; may replace the transform.
  using Reader = std::function<void(GameObject&, FieldReader&)>;
  static void add(std::string member, Reader read);
  static const Reader* find(std::string_view member);
};

}  // namespace engine
