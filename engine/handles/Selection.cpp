/*
 * Stores the selection as handles, so destroyed objects resolve to null and are skipped on
 * reading. Changes go through setObjects(), which replaces the list, settles the active object and
 * then tells the listeners.
 */
#include "engine/handles/Selection.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::handles {

GameObject* Selection::activeObject() const {
  // The active object may have been destroyed since the last change, in which case the first live
  // entry stands in.
  if (GameObject* a = active_.get(); a && contains(a)) return a;
  for (const Handle<GameObject>& o : objects_)
    if (GameObject* g = o.get()) return g;
  return nullptr;
}

Transform* Selection::activeTransform() const {
  GameObject* a = activeObject();
  return a ? a->transform() : nullptr;
}

void Selection::setActiveObject(GameObject* object) {
  Objects list;
  if (object) list.emplace_back(object);
  setObjects(std::move(list));
  active_ = object;
}

Selection::Objects Selection::objects() const {
  Objects live;
  for (const Handle<GameObject>& o : objects_)
    if (o) live.push_back(o);
  return live;
}

std::vector<GameObject*> Selection::objectArray() const {
  std::vector<GameObject*> live;
  for (const Handle<GameObject>& o : objects_)
    if (GameObject* g = o.get()) live.push_back(g);
  return live;
}

bool Selection::contains(const GameObject* object) const {
  return object && std::any_of(objects_.begin(), objects_.end(),
                               [object](const Handle<GameObject>& o) { return o.get() == object; });
}

void Selection::setObjects(Objects objects) {
  // Must be taken before the list is replaced, or changed() could not tell which objects left.
  Objects before = this->objects();
  objects.erase(
      std::remove_if(objects.begin(), objects.end(), [](const Handle<GameObject>& o) { return !o; }),
      objects.end());
  objects_ = std::move(objects);
  // Settled before the listeners run, so they already see the new active object.
  if (!contains(active_.get())) active_ = objects_.empty() ? Handle<GameObject>() : objects_.front();
  changed(before);
}

void Selection::changed(const Objects& before) {
  // Going from A, B to B, C reports only A.
  Objects unselected;
  for (const Handle<GameObject>& o : before)
    if (!contains(o.get())) unselected.push_back(o);
  // Fixing the count here keeps listeners added during the loop out of this round.
  const size_t n = listeners_.size();
  for (size_t i = 0; i < n; ++i) {
    const Listener listener = listeners_[i];  // a listener may subscribe another
    listener(unselected);
  }
}

}  // namespace engine::handles
