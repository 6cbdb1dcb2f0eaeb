// A gear set shares the shaft power it receives among its accepting neighbours, once
// between two of its own ticks. The share divides by the neighbours found the time before,
// so the first distribution of a play gives each the full power.
#pragma once
#include "game/Blocks/Machines/FrameAnimation.h"
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class GearSet : public MachineType<GearSet, MachineBlock<SolidBlock>> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 13.1f,
      .redCrack = false,
      .thumbnailColor = {0.4286f, 0.4286f, 0.4286f, 1},
      .look = {.tiles = 2},
  };
  static constexpr int kPictures = 2;

  GearSet(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override {
    return SyntInfo::single(*this, manager, {{"steel", 3}}, 2);
  }
  void onReciverMe(float me, int putterDir, Block* putter) override;
  bool isCanReceiveMe(Block* /*putter*/) const override { return true; }
  void update(BlocksEngine& engine) override;
  bool frameUpdate() override;
  void onWorldModeDestroy() override;

  bool isReceiveMe = false;
  int connectCount = 1;
  float speed = 0.0f;
  float targetSpeed = 0.0f;
  FrameAnimation animation;
};

}  // namespace game
