// The editor's selection of scene objects: an ordered list with an active object, a global
// multi-select switch, and a change event that names the objects that left the selection.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace engine::handles {

class Selection {
 public:
  using Objects = std::vector<Handle<GameObject>>;
  using Listener = std::function<void(const Objects& unselected)>;

  // Taps add to and take from the selection instead of replacing it.
  static inline bool multiSelect = false;

  // The active object: the one the handles sit on; null with an empty selection.
  GameObject* activeObject() const;
  Transform* activeTransform() const;
  // Null clears the selection; otherwise the selection becomes exactly that object.
  void setActiveObject(GameObject* object);

  // The live selected objects in order (destroyed ones drop out).
  Objects objects() const;
  std::vector<GameObject*> objectArray() const;
  // Replaces the list; the active object stays when it is still listed, else the first.
  void setObjects(Objects objects);
  void clear() { setObjects({}); }
  bool contains(const GameObject* object) const;
  bool empty() const { return objectArray().empty(); }

  // Listeners run after every change; one added during a change first runs on the next.
  void subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  void changed(const Objects& before);

  Objects objects_;
  Handle<GameObject> active_;
  std::vector<Listener> listeners_;
};

}  // namespace engine::handles
