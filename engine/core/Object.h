// Base of everything that can be destroyed and referred to by handle: game objects and components.
#pragma once
#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  HandleId handleId() const { return id_; }
  // True once destroy() was called; the object still exists until the end of the frame.
  bool isDestroying() const { return destroying_; }

 protected:
  bool destroying_ = false;
  friend class Runtime;

 private:
  HandleId id_;
};

template <class T>
Handle<T>::Handle(T* object) : id_(object ? static_cast<const Object*>(object)->handleId() : HandleId{}) {}

}  // namespace engine
