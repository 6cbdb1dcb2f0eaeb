// Weak handles: {index, generation} into one slot table of live objects. A handle to an object
// that has been deleted reads as null, and a reused slot never revives an old handle.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

struct HandleId {
  uint32_t index = 0;  // 0 is the null slot
  uint32_t generation = 0;
  bool isNull() const { return index == 0; }
  friend bool operator==(HandleId, HandleId) = default;
};

// Main-thread table of every live Object. Slots are recycled with a bumped generation.
class ObjectRegistry {
 public:
  static HandleId add(Object* object);
  static void remove(HandleId id);
  static Object* get(HandleId id);
  static size_t liveCount();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object);  // defined below once Object is complete
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : id_(other.id()) {}

  T* get() const { return static_cast<T*>(ObjectRegistry::get(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  HandleId id() const { return id_; }
  void reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  HandleId id_;
};

}  // namespace engine
