// GameObject: a named node of the scene tree. It owns its components (the Transform first) and
// its children; the Scene owns the roots. Hold Handle<GameObject> across frames, never a pointer.
#pragma once
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an object under `parent`, or as a root of the active scene when parent is null.
  static GameObject* create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Scene* scene() const { return scene_; }
  Transform* transform() const { return transform_; }

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(INT_MAX); }  // clamped to the last place
  void setAsFirstSibling() { setSiblingIndex(0); }
  // Moves this object under `parent` (null: scene root). With worldPositionStays the world pose is
  // kept. Returns false, with an error, when refused (see Runtime::treeLocked).
  bool setParent(GameObject* parent, bool worldPositionStays = true);
  bool isChildOf(const GameObject* ancestor) const;  // true for itself too
  // Direct child by name, or a path of names separated by '/' ("Canvas/radar rect/mode").
  // Inactive objects are found too.
  GameObject* find(std::string_view path) const;
  // Depth-first search of the subtree (not including this object) by name.
  GameObject* findInChildren(std::string_view name) const;
  // Path from the scene root, "a/b/c".
  std::string path() const;

  // --- components ---
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  Component* addComponentPtr(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    attach(std::move(component));
    return raw;
  }
  // Replaces the Transform with a subclass (RectTransform), keeping the local pose.
  template <class T>
  T* replaceTransform() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    swapTransform(std::move(owned));
    return raw;
  }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then the subtree depth-first. Inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const GameObject& o) {
      found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const GameObject& o) {
      for (auto* t : o.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (includeInactive || o->activeInHierarchy())
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  friend class Scene;
  friend class Transform;
  explicit GameObject(std::string name);

  void attach(std::unique_ptr<Component> component);
  void swapTransform(std::unique_ptr<Transform> replacement);
  std::unique_ptr<GameObject> detach();  // from parent or scene roots
  void adopt(std::unique_ptr<GameObject> child, int index = -1);
  void setSceneRecursive(Scene* scene);
  // Visits this object and its subtree while fn returns true; skips inactive subtrees unless asked.
  template <class Fn>
  bool visit(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!fn(*this)) return false;
    for (auto& c : children_)
      if (!c->visit(includeInactive, fn)) return false;
    return true;
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
