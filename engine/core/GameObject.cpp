/*
 * Keeps the object tree: a parent owns its children, a scene owns its roots, and the plain
 * pointers parent_ and scene_ lead back up. A move takes the object out of its owner's list with
 * detach() and hands it to adopt() or a scene's roots. When a change flips whether an object is
 * active in the hierarchy, the Runtime is told to refresh that subtree. The constructor puts the
 * transform at components_[0], and swapTransform() relies on that.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children go first (their destructors need nothing of ours), then components.
  children_.clear();
  // All components are reported before the first is destroyed. Each destructor reports again, so
  // componentGone() must bear a second call for the same component.
  if (Runtime* rt = Runtime::currentOrNull())
    for (auto& c : components_) rt->componentGone(c.get());
  components_.clear();
}

GameObject* GameObject::create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* raw = owned.get();
  if (parent) {
    parent->adopt(std::move(owned));
  } else {
    Runtime& rt = Runtime::current();
    // An object without a parent needs a scene to own it, so one is created if none is active.
    Scene* scene = rt.activeScene() ? rt.activeScene() : rt.createScene("Untitled");
    scene->roots_.push_back(std::move(owned));
    raw->setSceneRecursive(scene);
  }
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Compared before and after the change: under an inactive parent only the flag changes and the
  // runtime is not called.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  if (activeInHierarchy() != was)
    if (Runtime* rt = Runtime::currentOrNull()) rt->refreshTree(*this);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  if (Runtime* rt = Runtime::currentOrNull())
    if (parent_ && rt->refuseTreeChange(parent_, "reorder the children of '" + parent_->name_ + "'")) return;
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  if (from < 0) return;
  // A negative index means first and one past the end means last.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index counts in the list after removal: moving A of A B C to 2 leaves B C, then gives B C
  // A.
  list.insert(list.begin() + index, std::move(owned));
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

bool GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return true;
  // isChildOf() counts the object itself, so this also refuses an object as its own parent. Either
  // case would make a ring of owners cut off from the scene.
  if (newParent && newParent->isChildOf(this)) {
    Log::error("cannot parent '" + name_ + "' under its own descendant '" + newParent->name_ + "'");
    return false;
  }
  Runtime& rt = Runtime::current();
  const std::string what = "reparent '" + name_ + "'";
  // Both ends are asked before anything moves, so a refusal leaves the tree as it was.
  if (rt.refuseTreeChange(parent_, what) || rt.refuseTreeChange(newParent, what)) return false;

  // Read before detach(), because these values depend on the old parent.
  const bool wasActive = activeInHierarchy();
  const glm::vec3 pos = transform_->position();
  const glm::quat rot = transform_->rotation();
  const glm::vec3 scale = transform_->lossyScale();

  auto owned = detach();
  if (newParent) {
    newParent->adopt(std::move(owned));
  } else {
    Scene* scene = scene_ ? scene_ : rt.activeScene();
    scene->roots_.push_back(std::move(owned));
    setSceneRecursive(scene);
  }
  if (worldPositionStays) {
    transform_->setPosition(pos);
    transform_->setRotation(rot);
    // The local scale is the world scale divided by the parent's: 6 under a parent of 2 becomes 3.
    // A parent scale near zero can't be divided by, so the world value is used as it is.
    glm::vec3 ps = newParent ? newParent->transform_->lossyScale() : glm::vec3(1.0f);
    auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : a; };
    transform_->setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
  } else {
    transform_->dirty_ = false;
    transform_->markDirty();
  }
  // Done last, so that whatever the refresh sets off sees the object in its final place.
  if (activeInHierarchy() != wasActive) rt.refreshTree(*this);
  return true;
}

// The caller must give the result a new owner, or the object is destroyed with it. scene_ is left
// set, which lets setParent() keep a new root in its old scene.
std::unique_ptr<GameObject> GameObject::detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return owned;
}

void GameObject::adopt(std::unique_ptr<GameObject> child, int index) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  // The default of -1, like an index past the end, appends.
  if (index < 0 || index >= childCount())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  raw->setSceneRecursive(scene_);
  raw->transform_->dirty_ = false;
  raw->transform_->markDirty();
}

void GameObject::setSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->setSceneRecursive(scene);
}

GameObject* GameObject::find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    // The first child with the name wins and there is no going back: of two children "arm" where
    // only the second has "hand", "arm/hand" finds nothing.
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

// Goes depth first, so a match deep under the first child comes before a direct second child.
GameObject* GameObject::findInChildren(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (GameObject* g = c->findInChildren(name)) return g;
  }
  return nullptr;
}

// The path starts at the root and includes this object's name, as in "ship/deck/gun", while find()
// expects names starting below the object it is called on.
std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // Called last, when the component already knows its object and is in the list.
  if (Runtime* rt = Runtime::currentOrNull()) rt->componentAttached(raw);
}

void GameObject::swapTransform(std::unique_ptr<Transform> replacement) {
  replacement->gameObject_ = this;
  // Must come before the slot is overwritten, which destroys the old transform and leaves pointers
  // to it dangling.
  replacement->copyLocalFrom(*transform_);
  transform_ = replacement.get();
  components_[0] = std::move(replacement);
  transform_->dirty_ = false;
  transform_->markDirty();
}

}  // namespace engine
