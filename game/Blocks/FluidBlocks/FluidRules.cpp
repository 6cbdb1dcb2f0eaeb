// Phase links by name and by saved id.
#include "game/Blocks/FluidBlocks/FluidRules.h"

#include "game/Blocks/IBlockRegistry.h"
#include "game/Utils/IUtils.h"

namespace game::fluid {

Block* resolveLink(IBlockRegistry& manager, std::string_view name) {
  if (name.empty() || name == "null") return nullptr;
  return manager.getBlockByName(name);
}

Block* readLink(const IBlockRegistry* manager, const Block::JsonData& data, const std::string& key) {
  const int id = IUtils::getJsonValue2Int(data, key, -1);
  if (id < 0 || !manager) return nullptr;
  return manager->getBlockById(id);
}

}  // namespace game::fluid
