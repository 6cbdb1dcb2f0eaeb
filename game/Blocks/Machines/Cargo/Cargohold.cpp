// Cargo holds: recipes and the wooden hold's pictures.
#include "game/Blocks/Machines/Cargo/Cargohold.h"

namespace game {

std::vector<SyntInfo> Cargohold::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}}, 1);
}

WoodCargohold::WoodCargohold(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Wood(id, parentObject, blockObject, Wood::kWoodId) {
  if (id >= 0 && id < kBuiltInBlockCount) builtInBlockType(id).thumbnailColor = kSheet.thumbnailColor;
  createBlockObject();  // the base's construction drew no sheet of this type
}

void WoodCargohold::createBlockObject() {
  Wood::createBlockObject();
  if (isMod()) return;
  BlockType& type = typeRow();
  auto sheet = MachineSprites::sheet(type.blockName, kSheet);
  if (type.sprites == sheet) return;
  type.sprites = std::move(sheet);
  if (IBlockCellLayer* layer = cellLayer()) layer->setSprite(blockObject, type.sprites.get(), 0);
}

std::vector<SyntInfo> WoodCargohold::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"wood", 4}}, 4);
}

}  // namespace game
