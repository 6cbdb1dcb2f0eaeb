// Two pressure machines kept registered for ships that still hold them: they switch and
// take a setting, but move nothing, draw no power and change no neighbour.
#pragma once
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class Pressurizer : public RotationBlock {
 public:
  Pressurizer(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  bool isCanBind() const override { return true; }
  int isCanSettingValue() const override { return 2; }
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override;
  std::string getSettingValueName() const override { return "press"; }
  std::array<int, 2> getSettingValueRank() const override { return {0, 50000}; }
  void onSettingValueChange() override;
  std::vector<int> getBindArr() const override { return {BindId::Custom1, BindId::Custom2}; }
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }

  bool isWork = false;
  bool isFollowSettingValue = false;
  float comsume = 0.06f;
  float addPress = 0.0f;  // target pressure
};

class PressGenerator : public RotationBlock {
 public:
  PressGenerator(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;

  float generationCoefficient = 0.01f;
  float minPress = 500.0f;
};

}  // namespace game
