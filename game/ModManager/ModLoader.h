// The part of the mod loader that part code reads: each mod's asset bundle by folder name.
// Loading mods (folders, code modules) is the mod manager's own work and not here yet.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Resources.h"

namespace engine {
class GameObject;
}

namespace game {

// A mod's asset bundle: template documents by asset name.
class ModAssetBundle {
 public:
  void add(std::string name, engine::Json document) { templates_[std::move(name)] = std::move(document); }
  bool contains(std::string_view name) const { return templates_.find(name) != templates_.end(); }
  // Builds the named template under `parent`; null, with a log line, when the bundle lacks it.
  engine::GameObject* instantiate(std::string_view name, engine::GameObject* parent) const;

 private:
  std::map<std::string, engine::Json, std::less<>> templates_;
};

class ModLoader {
 public:
  // Mod folder name -> its asset bundle (null when the mod has none).
  static std::map<std::string, std::shared_ptr<const ModAssetBundle>> assetBundleDictionary;
};

}  // namespace game
