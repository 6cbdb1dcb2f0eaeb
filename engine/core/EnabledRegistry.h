// A list of the live (active and enabled) components of one type, kept by the components'
// onEnable / onDisable, so systems find them without walking scenes. Main thread only.
#pragma once
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledRegistry {
 public:
  static const std::vector<T*>& all() { return list(); }
  static void add(T* item) { list().push_back(item); }
  static void remove(T* item) { std::erase(list(), item); }

 private:
  static std::vector<T*>& list() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace engine
