// Scene: a loaded set of root objects. The Runtime owns scenes; a scene owns its roots.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* root(int index) const;
  std::vector<GameObject*> roots() const;
  // "root/child/grandchild"; inactive objects are found too.
  GameObject* find(std::string_view path) const;
  // First object of the whole scene with this name, depth-first.
  GameObject* findByName(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Runtime;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
