// Electric heaters: while switched on and powered they pour heat into the cell above,
// up to the temperature set; the fine-steel heater stands a hotter furnace.
#pragma once
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace game {

class ElectorHeater : public SolidBlock {
 public:
  ElectorHeater(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  bool isCanBind() const override { return true; }
  int isCanSettingValue() const override { return 3; }
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override;
  std::string getSettingValueName() const override { return "power"; }
  std::array<int, 2> getSettingValueRank() const override { return {0, 1300}; }
  std::vector<int> getBindArr() const override;
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }

  void electorHeaterRule(BlocksEngine& engine);

  bool isWork = false;
  float comsume = 1.0f;  // power per unit of the setting (scaled by 0.3)
};

class AdvElectorHeater : public ElectorHeater {
 public:
  using ElectorHeater::ElectorHeater;

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  std::array<int, 2> getSettingValueRank() const override { return {0, 3000}; }
};

}  // namespace game
