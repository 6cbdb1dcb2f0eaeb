// Sends every value it receives, less 0.01, into the cell `distance` cells ahead of its
// front, when that cell is inside the hull or its skin.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class RemoteSignalTransmitter : public MachineType<RemoteSignalTransmitter, MachineBlock<RotationBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  static constexpr MachineSpec kSpec{.density = 5.4f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .maxPress = 1550.0f,
                                     .settingStep = 0,
                                     .settingRange = {1, 20},
                                     .settingName = "Transmit distance",
                                     .settingValue = 1,
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteOn)}};

  RemoteSignalTransmitter(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                          const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;
  float getRomaoteMe() const override { return voltage; }
  void onPoolerModeInitFinish() override;
  void onSettingValueChange() override { distance = currentSettingValue; }

  // The cell `distance` cells ahead of the front.
  IPoint targetCoor() const;

  int distance = 1;
  float voltage = 0.0f;
};

}  // namespace game
