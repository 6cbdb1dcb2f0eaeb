// Electric cooler: while switched on and powered it draws heat out of its own cell down to
// the temperature set; neighbours cool through conduction.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Refrigerator : public MachineType<Refrigerator, MachineBlock<SolidBlock>> {
 public:
  // Pictures: 0 off, 1 on without power, 2 cooling.
  static constexpr MachineSpec kSpec{.density = 10.3f,
                                     .redCrack = false,
                                     .maxPress = 1750.0f,
                                     .binds = {BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
                                     .settingStep = 3,
                                     .settingRange = {-200, 500},
                                     .settingName = "temperature",
                                     .settingValue = -200,
                                     .look = {.tiles = 3, .litTiles = litTile(2)}};

  Refrigerator(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override;
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }

  void refrigeratorRule(BlocksEngine& engine);

  bool isWork = false;
  float comsume = 1.0f;  // power per degree of the setting
};

}  // namespace game
