// Electric cooler: while switched on and powered it draws heat out of its own cell down to
// the temperature set; neighbours cool through conduction.
#pragma once
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace game {

class Refrigerator : public SolidBlock {
 public:
  Refrigerator(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  bool isCanBind() const override { return true; }
  int isCanSettingValue() const override { return 3; }
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override;
  std::string getSettingValueName() const override { return "temperature"; }
  std::array<int, 2> getSettingValueRank() const override { return {-200, 500}; }
  std::vector<int> getBindArr() const override;
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }

  void refrigeratorRule(BlocksEngine& engine);

  bool isWork = false;
  float comsume = 1.0f;  // power per degree of the setting
};

}  // namespace game
