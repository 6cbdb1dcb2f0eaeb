// A two-way pass switch: while on, the value last received on its left (relative side 3)
// goes out of its right (1) and the one from its right out of its left, each less 0.01. A
// value from its front or back switches it (on above 500); taps and bound HUD presses toggle.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class SwitchGate : public MachineType<SwitchGate, MachineBlock<RotationBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  static constexpr MachineSpec kSpec{.density = 15.1f,
                                     .redCrack = false,
                                     .moltenName = "copperLiquid",
                                     .meltingPoint = 1357.0f,
                                     .maxPress = 1120.0f,
                                     .binds = {BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteOn)}};

  SwitchGate(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;
  void onWorldModeClick() override;
  void onPreesButtonClick(bool isClick) override;
  void onPoolerModeInitFinish() override;

  virtual void switchGateRule(BlocksEngine& engine);

  bool isWork = false;
  float leftValue = 0.0f;
  float rightValue = 0.0f;
};

}  // namespace game
