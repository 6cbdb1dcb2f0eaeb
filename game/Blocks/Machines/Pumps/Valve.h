// The valve: when open, liquid falls and gas rises through it (facing up or down), or a
// fluid passes sideways into air (facing right or left); no power.
#pragma once
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class Valve : public RotationBlock {
 public:
  Valve(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  bool isCanBind() const override { return true; }
  void onWorldModeClick() override;
  void onPoolerModeInitFinish() override;
  std::vector<int> getBindArr() const override;
  void onPreesButtonClick(bool isClick) override;

  void valveRule();
  void checkStateRule();

  bool isTurnOn = false;
  bool isStateChanged = false;  // the sprite needs refreshing
};

}  // namespace game
