// The empty cell of the sea scene and the ship's air storage: a gas that fluids and
// particles move into. Not a fluid, so fluid rules treat it as free space.
#pragma once
#include "game/Blocks/GasBlocks/GasBlock.h"

namespace game {

// Final: most cells of a ship are air, and its rule slots are GasBlock's own, so its main step
// calls them directly and skips the steps that have nothing to do.
class Air final : public GasBlock {
 public:
  static constexpr int kId = 0;
  Air(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override;
  // The gas rules, then conductivity from pressure.
  void update(BlocksEngine& engine) override;

 protected:
  void describeType(BlockType& type) const override;  // no price
};

}  // namespace game
