// The NOT gate, which also holds the signal levels every block compares with: a value above
// StandardVoltage is on; buttons, gates and detectors push the high or the low level. It
// takes its input from its left side (relative side 3) and pushes out of its right (1).
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class LogicGate : public MachineType<LogicGate, MachineBlock<RotationBlock>> {
 public:
  static constexpr float StandardVoltage = 500.0f;
  static constexpr float StandardHeightVoltage = 1001.0f;
  static constexpr float StandardLowVoltage = 301.0f;

  static constexpr MachineSpec kSpec{.density = 2.9f,
                                     .transmissivity = 7.32f,
                                     .moltenName = "copperLiquid",
                                     .meltingPoint = 1357.0f,
                                     .maxPress = 1120.0f,
                                     .look = {.tiles = 4}};

  LogicGate(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;

  void checkStateRule(BlocksEngine& engine);

  float voltage = 0.0f;
  float voltage1 = 0.0f;
  int inputStack = 0;
};

}  // namespace game
