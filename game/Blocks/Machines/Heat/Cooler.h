// Copper heat conductor: no rule of its own, its conductivity carries heat between its
// neighbours in the heat exchange.
#pragma once
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class Cooler : public RotationBlock {
 public:
  Cooler(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
};

}  // namespace game
