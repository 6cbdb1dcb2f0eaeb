// The side propeller pushes the submarine sideways with the last shaft power it received,
// times its intact cells; the sign of the power chooses the side.
#pragma once
#include "game/Blocks/Machines/FrameAnimation.h"
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class SidePropeller : public MachineType<SidePropeller, MachineBlock<LargeBlock>> {
 public:
  static constexpr IPoint kSize{3, 3};
  static constexpr MachineSpec kSpec{
      .density = 3.5f,
      .transmissivity = 7.2f,
      .maxStoreAir = 0.0f,
      .redCrack = false,
      .thumbnailColor = {0.5f, 0.5f, 0.5f, 1},
      .maxPress = 1750.0f,
      .size = kSize,
      .iconSprite = 18,
      .look = {.tiles = 19},
  };
  static constexpr int kPictures = 2;

  SidePropeller(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  glm::vec4 getThumbnailColor(const JsonData& blockData) const override;
  float getSideForce() const override { return getMe * 0.01f; }
  bool frameUpdate() override;
  void onWorldModeDestroy() override;
  void onReciverMe(float me, int putterDir, Block* putter) override;
  bool isCanReceiveMe(Block* /*putter*/) const override { return true; }
  void onPoolerModeInitFinish() override;

  float getMe = 0.0f;
  FrameAnimation animation;
};

}  // namespace game
