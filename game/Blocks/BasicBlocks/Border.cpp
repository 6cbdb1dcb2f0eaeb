// Border constants: the Block defaults at no price.
#include "game/Blocks/BasicBlocks/Border.h"

#include "game/Blocks/BlockIdTable.h"

namespace game {

BlockType& Border::type() {
  static BlockType& t = []() -> BlockType& {
    BlockType& r = builtInBlockType(kId);
    r.price = 0;
    return r;
  }();
  return t;
}

Border::Border(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Block(id, parentObject, blockObject) {
  initBlock(type());
}

BlockPtr Border::clone(BlocksEngine* parentObject, IBlockRegistry&, CellObjectId blockObject) const {
  return std::make_shared<Border>(blockId, parentObject, blockObject);
}

}  // namespace game
