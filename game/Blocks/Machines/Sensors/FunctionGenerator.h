// The constant source: while on, pushes its setting value (+ 0.9) out of its right side
// every tick. A tap, a press or a low signal on any other side switches it.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class FunctionGenerator : public MachineType<FunctionGenerator, MachineBlock<RotationBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  static constexpr int kOutputSide = 1;
  // Readers that truncate see the setting itself.
  static constexpr float kFraction = 0.9f;
  static constexpr MachineSpec kSpec{.density = 15.1f,
                                     .redCrack = false,
                                     .moltenName = "copperLiquid",
                                     .meltingPoint = 1357.0f,
                                     .maxPress = 1120.0f,
                                     .binds = {BindId::Custom1, BindId::Custom2},
                                     .settingStep = 2,
                                     .settingName = "output value",
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteOn)}};

  FunctionGenerator(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                    const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onWorldModeClick() override;
  void onPreesButtonClick(bool isClick) override;
  void onReciverWe(float value, int putterDir, Block* putter) override;
  void onPoolerModeInitFinish() override;
  void onSettingValueChange() override;
  float getRomaoteMe() const override { return outputValue; }

  virtual void functionGeneratorRule(BlocksEngine& engine);

  bool isWork = true;
  float outputValue = 0.0f;
};

}  // namespace game
