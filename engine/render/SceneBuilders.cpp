/*
 * Maps names to scene-building functions in one shared table, sorted by name, so names() lists
 * them alphabetically.
 */
#include "engine/render/SceneBuilders.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on the first call, so registrations made during static initialisation find it ready;
// std::less<> allows lookup by string_view without a temporary string.
std::map<std::string, SceneBuilders::Builder, std::less<>>& table() {
  static std::map<std::string, SceneBuilders::Builder, std::less<>> t;
  return t;
}
}  // namespace

void SceneBuilders::add(std::string name, Builder builder) {
  if (table().count(name)) Log::warning("scene builder '" + name + "' registered twice; the last one wins");
  table()[std::move(name)] = std::move(builder);
}

const SceneBuilders::Builder* SceneBuilders::find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneBuilders::names() {
  std::vector<std::string> out;
  for (auto& [n, b] : table()) out.push_back(n);
  return out;
}

}  // namespace engine
