// Ammunition boxes: the shell box feeds turret cores, the depth-charge box the thrower
// cores, one piece per request; an empty box shows so and weighs less.
#pragma once
#include "game/Blocks/SolidBlocks/LargeBlock.h"

namespace game {

class TurretShell : public LargeBlock {
 public:
  TurretShell(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool giveOneShell(BlocksEngine& engine, Block* taker) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  void onLargeBlockInitFinish() override { startSprite = tileIndex(getOffset()); }

  void setShellTexture(int stage);

  int shellCount = 12;
  int startSprite = 0;
};

class DepthCharge : public SolidBlock {
 public:
  DepthCharge(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool giveOneDepthCharge(BlocksEngine& engine, Block* taker) override;

  int shellCount = 3;
  int startSprite = 0;
};

}  // namespace game
