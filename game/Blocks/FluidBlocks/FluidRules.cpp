// Phase links by name and by saved id.
#include "game/Blocks/FluidBlocks/FluidRules.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Utils/IUtils.h"

namespace game::fluid {

// Resolves phase links from a name, a saved id or a stored id, with null or -1 standing for no
// link.
Block* resolveLink(IBlockRegistry& manager, std::string_view name) {
  if (name.empty() || name == "null") return nullptr;
  return manager.getBlockByName(name);
}

int readLinkId(const Block::JsonData& data, const std::string& key) {
  const int id = IUtils::getJsonValue2Int(data, key, -1);
  return id < 0 ? -1 : id;
}

}  // namespace game::fluid

namespace game {

// Looked up anew through the owner's grid, so a cell whose grid is null gets no prototype.
Block* PhaseLink::get(const PreBlock& owner) const {
  if (id < 0 || !owner.grid) return nullptr;
  return owner.grid->getBlocksManager().getBlockById(id);
}

}  // namespace game
