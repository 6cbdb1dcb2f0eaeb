// Scenes made by C++ code, registered by name: what tools/snapshot renders until scenes load
// from data. A builder fills the runtime's active scene.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

class SceneBuilders {
 public:
  using Builder = std::function<void(Runtime&)>;
  // A second registration under the same name replaces the first, with a warning.
  static void add(std::string name, Builder builder);
  static const Builder* find(std::string_view name);
  static std::vector<std::string> names();
};

}  // namespace engine
