// Copper heat conductor.
#include "game/Blocks/Machines/Heat/Cooler.h"

#include "game/Blocks/BlockIdTable.h"

namespace game {

// Sets up the copper conductor's physical values and makes further blocks of the same id through
// clone(), which runs the solid setup before the rotation setup.
Cooler::Cooler(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : RotationBlock(id, parentObject, blockObject) {
  density = 8.9f;
  transmissivity = 23.2f;
  max_storeAir = 0.0f;
  // Guards the table lookup: an id outside 0 ... kBuiltInBlockCount-1 has no row to fill, so it
  // gets just the three values above.
  if (id >= 0 && id < kBuiltInBlockCount) {
    BlockType& row = builtInBlockType(id);
    row.thumbnailColor = {0.5803f, 0.2627f, 0.0862f, 1.0f};
    initBlock(row);
  }
}

BlockPtr Cooler::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<Cooler>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "copperLiquid", 1357.0f, 1120.0f);
  b->initRotationBlock();
  return b;
}

}  // namespace game
