// Border constants: the Block defaults at no price.
#include "game/Blocks/BasicBlocks/Border.h"

#include "game/Blocks/BlockIdTable.h"

namespace game {

// Sets up the border block: each instance, cloned ones included, is initialised from the built-in
// record of id 1, and the type description is the base one with its price cleared.
void Border::describeType(BlockType& type) const {
  Block::describeType(type);
  // Comes after the base call, so the zero stands whatever price that call wrote.
  type.price = 0;
}

Border::Border(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Block(id, parentObject, blockObject) {
  // Looks up kId, not `id`, so the record is the border's even if another id is passed.
  initBlock(builtInBlockType(kId));
}

BlockPtr Border::clone(BlocksEngine* parentObject, IBlockRegistry&, CellObjectId blockObject) const {
  return std::make_shared<Border>(blockId, parentObject, blockObject);
}

}  // namespace game
