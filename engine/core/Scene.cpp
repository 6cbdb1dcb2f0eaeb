/*
 * Looks up the root objects a scene owns, by index, path or name. The two searches scan roots in
 * stored order and hand deeper levels to GameObject; a miss gives null.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defaulted here because destroying roots_ needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::root(int index) const {
  return index >= 0 && index < rootCount() ? roots_[index].get() : nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// Root names may repeat: for "a/b", a root "a" lacking "b" is passed over and the next "a" tried.
GameObject* Scene::find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* g = r->find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

GameObject* Scene::findByName(std::string_view name) const {
  for (auto& r : roots_) {
    if (r->name() == name) return r.get();
    if (GameObject* g = r->findInChildren(name)) return g;
  }
  return nullptr;
}

}  // namespace engine
