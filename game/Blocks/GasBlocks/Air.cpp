// Air constants and its pressure-dependent conductivity.
#include "game/Blocks/GasBlocks/Air.h"

#include <algorithm>

#include "game/Blocks/BlockIdTable.h"

namespace game {

BlockType& Air::type() {
  static BlockType& t = [] () -> BlockType& {
    BlockType& r = builtInBlockType(kId);
    r.price = 0;
    return r;
  }();
  return t;
}

Air::Air(int id, BlocksEngine* parentObject, CellObjectId blockObject) : GasBlock(id, parentObject, blockObject) {
  m_isFluid = false;
  canStoreInTag = 0;
  density = 0.0129f;
  transmissivity = 21.0f;
  heatCapacity = 1012.0f;
  max_storeAir = 1000.0f;
  initBlock(type());
}

BlockPtr Air::clone(BlocksEngine* parentObject, IBlockRegistry&, CellObjectId blockObject) const {
  return std::make_shared<Air>(blockId, parentObject, blockObject);
}

void Air::update(BlocksEngine& engine) {
  GasBlock::update(engine);
  transmissivity = std::clamp(press * 0.21f, 0.001f, 22.0f);
}

}  // namespace game
