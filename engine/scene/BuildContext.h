// State of building one document (a scene or one template instance): its file for messages, its
// root objects, and the references to resolve once every object exists.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class BuildContext {
 public:
  explicit BuildContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  // "<file>: <where>: message" at error level.
  void error(std::string_view where, std::string_view message) const;

  void addRoot(GameObject* root) { roots_.emplace_back(root); }
  const std::vector<Handle<GameObject>>& roots() const { return roots_; }

  // `assign` gets the target and returns false when it lacks the wanted component.
  void addReference(GameObject* owner, Handle<Component> component, std::string path, std::string where,
                    std::function<bool(GameObject*)> assign);
  // After the tree is built: sets every reference, reporting the missing ones.
  void resolveReferences();
  // Object at `path` seen from `from` (see FieldReader.h for the path forms); null when none.
  GameObject* find(GameObject* from, std::string_view path) const;

 private:
  struct Reference {
    Handle<GameObject> owner;
    Handle<Component> component;
    std::string path;
    std::string where;
    std::function<bool(GameObject*)> assign;
  };
  std::string file_;
  std::vector<Handle<GameObject>> roots_;
  std::vector<Reference> references_;
};

}  // namespace engine
