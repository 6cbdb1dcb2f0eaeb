#include "game/ModManager/ModLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/DocumentBuilder.h"

namespace game {

std::map<std::string, std::shared_ptr<const ModAssetBundle>> ModLoader::assetBundleDictionary;

engine::GameObject* ModAssetBundle::instantiate(std::string_view name, engine::GameObject* parent) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    engine::Log::error("mod asset bundle has no asset " + std::string(name));
    return nullptr;
  }
  return engine::DocumentBuilder::buildTemplate(it->second, "mod asset " + std::string(name), parent);
}

}  // namespace game
