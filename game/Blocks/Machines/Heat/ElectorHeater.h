// Electric heaters: while switched on and powered they pour heat into the cell above, up to
// the temperature set; the fine-steel heater stands a hotter furnace.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

// Holds the switch state and tuning of the heaters, whose work is done once per update by
// electorHeaterRule. Signals, clicks, the bound button and the start-up bind all write the same
// isWork flag, so the latest of them wins. The rule then asks for power in proportion to the
// setting and passes heat upwards while the heater's own temperature is below that setting.
class ElectorHeater : public MachineType<ElectorHeater, MachineBlock<SolidBlock>> {
 public:
  static constexpr MachineSpec kSpec{.density = 10.3f,
                                     .redCrack = false,
                                     .maxPress = 1750.0f,
                                     .binds = {BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
                                     .settingStep = 3,
                                     .settingRange = {0, 1300},
                                     .settingName = "power",
                                     .settingValue = 1000,
                                     .look = {.tiles = 2, .litTiles = litTile(1)}};

  ElectorHeater(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  // A click toggles the state, whereas the bound button below sets it to the value it is given, so
  // it overrides an earlier click.
  void onWorldModeClick() override { isWork = !isWork; }
  void onPoolerModeInitFinish() override;
  void onPreesButtonClick(bool isClick) override { isWork = isClick; }

  void electorHeaterRule(BlocksEngine& engine);

  bool isWork = false;
  // At the default setting of 1000 the demand is 1.0 x 1000 x 0.3 = 300 per tick; a full grant
  // becomes 300 x 100 = 30000 units of heat for the block above.
  float comsume = 1.0f;  // power per unit of the setting (scaled by 0.3)
};

class AdvElectorHeater : public MachineType<AdvElectorHeater, ElectorHeater> {
 public:
  // Starts from a copy of the basic heater's spec, so a change there to density, binds, step or
  // default setting reaches this one too. With a melting point of 2700 the rule's cut-off lies at
  // 0.9 x 2700 = 2430, below the top setting of 3000.
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = ElectorHeater::kSpec;
    s.moltenName = "fineSteelLiquid";
    s.meltingPoint = 2700.0f;
    s.settingRange = {0, 3000};
    return s;
  }();

  AdvElectorHeater(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                   const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
};

}  // namespace game
