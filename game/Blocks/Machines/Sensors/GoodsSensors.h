// Sensors of what stands next to them: the phase of the block they face, and whether two
// of their neighbours hold the same kind of block. Both push the high or the low level.
#pragma once
#include "game/Blocks/Machines/Sensors/ReadingSensor.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

// High when the block on relative side 1 is of the phase the setting selects: 0 air,
// 1 solid, 2 liquid or mushy, 3 gas (not air), 4 particle.
class GoodsSensor : public ReadingSensor<MachineType<GoodsSensor, MachineBlock<RotationBlock>>> {
 public:
  static constexpr int kReadSide = 1;
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = sensorSpec(1550.0f);
    s.settingStep = 0;
    s.settingRange = {0, 4};
    s.settingName = "detect pstate";
    return s;
  }();
  GoodsSensor(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : ReadingSensor(id, parentObject, blockObject, kSpec) {}
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  // The phase test of a neighbour for a selector value (any other value: low).
  static bool matches(const Block& n, int settingPstate);

  int settingPstate = 0;

 protected:
  std::optional<float> reading(BlocksEngine& engine) override;
  int excludedSide() const override { return getRelativeDir(kReadSide); }
  void copySetting() override { settingPstate = currentSettingValue; }
};

// High when the block on relative side 0 and the one on relative side targetDir (setting
// + 1: right, back or left) are of the same type. Its picture shows the compared side.
class AdvGoodsSensor : public ReadingSensor<MachineType<AdvGoodsSensor, MachineBlock<RotationBlock>>> {
 public:
  static constexpr int kReadSide = 0;
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = sensorSpec(1550.0f);
    s.settingStep = 0;
    s.settingRange = {0, 2};
    s.settingName = "direction";
    s.look = {.tiles = 3};
    return s;
  }();
  AdvGoodsSensor(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : ReadingSensor(id, parentObject, blockObject, kSpec) {}
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onBuilderModeCreated() override;

  int targetDir = 1;

 protected:
  std::optional<float> reading(BlocksEngine& engine) override;
  int excludedSide() const override { return getRelativeDir(kReadSide); }
  // A setting read from a file may lie outside 0 ... 2: it is clamped before it picks a side
  // and a picture.
  void copySetting() override;
};

}  // namespace game
