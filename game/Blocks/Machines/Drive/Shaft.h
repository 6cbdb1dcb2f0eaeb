// A shaft passes shaft power straight through: what arrives on one side leaves on the
// opposite side, whatever way the shaft faces. It lies either upright or across.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class Shaft : public MachineType<Shaft, MachineBlock<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 13.1f,
      .maxStoreAir = 0.0f,
      .thumbnailColor = {0.4286f, 0.4286f, 0.4286f, 1},
      .look = {.tiles = 4},
  };

  Shaft(int id, BlocksEngine* parentObject, CellObjectId blockObject) : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override {
    return SyntInfo::single(*this, manager, {{"steel", 1}}, 1);
  }
  void onReciverMe(float me, int putterDir, Block* putter) override;
  // Only from its two ends (its relative sides 1 and 3).
  bool isCanReceiveMe(Block* putter) const override;
  void onWorldModeDestroy() override;
  // Upright (0) and across (1) only.
  void onRotateButtonClick() override;
  void setDir(int dir) override;
};

// Shaft power 0 into the four neighbours of a cell leaving the grid, so that the chain it
// fed stops.
void putMeZeroAround(Block& block);

}  // namespace game
