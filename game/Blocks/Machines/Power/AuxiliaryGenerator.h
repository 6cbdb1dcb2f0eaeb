// The water-driven generator: the submarine's speed through the water turns it, it charges
// the batteries (a fifth as much above the sea line) and, where it forms part of the hull
// skin, brakes the submarine.
#pragma once
#include "game/Blocks/Machines/FrameAnimation.h"
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class AuxiliaryGenerator : public MachineType<AuxiliaryGenerator, MachineBlock<LargeBlock>> {
 public:
  static constexpr IPoint kSize{3, 1};
  static constexpr MachineSpec kSpec{
      .density = 3.5f,
      .transmissivity = 7.2f,
      .maxStoreAir = 0.0f,
      .redCrack = false,
      .thumbnailColor = {111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1},  // "6F6F6F"
      .maxPress = 1750.0f,
      .size = kSize,
      .iconSprite = 1,
      .look = {.tiles = 24},
  };
  static constexpr int kPictures = 8;

  AuxiliaryGenerator(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // The origin brakes with its speed while it lies on the hull skin.
  float getForce() const override;
  void update(BlocksEngine& engine) override;
  bool frameUpdate() override;
  void onWorldModeDestroy() override;
  void onPoolerModeInitFinish() override;

  // Every cell turns towards `value`, in the direction of the origin's output.
  void setSpeed(float value);

  FrameAnimation animation;
  int outPutDir = 1;
  float outputMe = 0.0f;
  float speed = 0.0f;
  float targetSpeed = 0.0f;
  bool canUse = false;

 private:
  void speedGenerationRule();
  void propellerRule();
  template <class F>
  void eachCell(F&& f);
};

}  // namespace game
