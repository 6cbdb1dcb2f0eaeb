// Cargo holds: recipes and the wooden hold's colour.
#include "game/Blocks/Machines/Cargo/Cargohold.h"

namespace game {

// Gives the two holds their recipes, steel 1 for the plain one and wood 4 for the wooden one, and
// sets the wooden hold's thumbnail colour.
std::vector<SyntInfo> Cargohold::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}}, 1);
}

WoodCargohold::WoodCargohold(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Wood(id, parentObject, blockObject, Wood::kWoodId) {}

// Wood writes the type first; the other way round its own values could replace the colour.
void WoodCargohold::describeType(BlockType& type) const {
  Wood::describeType(type);
  type.thumbnailColor = kThumbnailColor;
}

std::vector<SyntInfo> WoodCargohold::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"wood", 4}}, 4);
}

}  // namespace game
