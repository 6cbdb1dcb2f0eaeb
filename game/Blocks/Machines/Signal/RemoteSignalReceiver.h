// Reads, on every tick, the remote value of the block `distance` cells ahead of its front
// and pushes it, less 0.01, to its three other neighbours.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class RemoteSignalReceiver : public MachineType<RemoteSignalReceiver, MachineBlock<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{.density = 5.4f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .maxPress = 1550.0f,
                                     .settingStep = 0,
                                     .settingRange = {1, 20},
                                     .settingName = "Receive distance",
                                     .settingValue = 1,
                                     .look = {.tiles = 1}};

  RemoteSignalReceiver(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                       const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onPoolerModeInitFinish() override;
  void onSettingValueChange() override { distance = currentSettingValue; }

  void receiveMeRule(BlocksEngine& engine);
  // The cell `distance` cells ahead of the front.
  IPoint targetCoor() const;

  float nt = 0.0f;
  int distance = 1;
};

}  // namespace game
