// The drill core takes shaft power for the 3D drill: the drill claims the first listed
// core nobody has claimed and turns at its speed.
#pragma once
#include <memory>
#include <vector>

#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class DrillCore : public MachineType<DrillCore, MachineBlock<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 13.1f,
      .thumbnailColor = {0.4286f, 0.4286f, 0.4286f, 1},
      .look = {.tiles = 4},
  };

  // The ship's drill cores in play-start order. A core that left the grid stays listed
  // (marked deleted) while it lives; weak, so a freed core reads null.
  static inline std::vector<std::weak_ptr<DrillCore>> drillCores;

  DrillCore(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override {
    return SyntInfo::single(*this, manager, {{"fineSteel", 1}, {"shaft", 1}}, 1);
  }
  void onRegister() override;
  void onReciverMe(float me, int /*putterDir*/, Block* /*putter*/) override { speed = me; }
  bool isCanReceiveMe(Block* /*putter*/) const override { return true; }
  void onPoolerModeInitFinish() override;
  void setDir(int dir) override;

  // The 3D drill's speed.
  float getSpeed() const { return speed / 100.0f; }

  float speed = 0.0f;
  bool isAttachDrillRS = false;

 private:
  // Picture 1 while facing down or left, else 0.
  void showFacing();
  bool listed_ = false;
};

}  // namespace game
