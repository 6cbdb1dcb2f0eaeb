// The empty cell of the sea scene and the ship's air storage: a gas that fluids and
// particles move into. Not a fluid, so fluid rules treat it as free space.
#pragma once
#include "game/Blocks/GasBlocks/GasBlock.h"

namespace game {

class Air : public GasBlock {
 public:
  static constexpr int kId = 0;
  static BlockType& type();
  Air(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  // The gas rules, then conductivity from pressure.
  void update(BlocksEngine& engine) override;
};

}  // namespace game
