// The inert edge cell ringing the simulated area: it runs no rules and starts no heat
// exchange, though its neighbours still exchange heat with it.
#pragma once
#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

class Border : public Block {
 public:
  static constexpr int kId = 1;
  Border(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override;
  void update(BlocksEngine& /*engine*/) override {}
  void threadUpdate(BlocksEngine& /*engine*/) override {}
  float getMass() const override { return 0; }
  bool isCollider() const override { return true; }

 protected:
  void describeType(BlockType& type) const override;  // no price
};

}  // namespace game
