// Propellers turn the shaft power that reaches their receive cell into forward thrust.
// Every cell eases towards the last power put and winds down without it; a propeller only
// pushes when open water lies to the right of at least one of its cells.
#pragma once
#include "game/Blocks/Machines/FrameAnimation.h"
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Propeller : public MachineType<Propeller, MachineBlock<LargeBlock>> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 3.5f,
      .transmissivity = 7.2f,
      .maxStoreAir = 0.0f,
      .redCrack = false,
      .thumbnailColor = {0, 0, 0, 0},
      .maxPress = 1750.0f,
      .size = {3, 5},
      .iconSprite = 60,
      .look = {.tiles = 61},
  };
  static constexpr int kPictures = 4;

  Propeller(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : Propeller(id, parentObject, blockObject, kSpec, {0, 2}, 0.004f) {}
  Propeller(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec,
            IPoint receivePoint, float thrustPerSpeed);

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // The hub cells are grey in thumbnails, the blades clear.
  glm::vec4 getThumbnailColor(const JsonData& blockData) const override;
  // speed x thrust factor while the origin may push.
  float getForce() const override;
  void update(BlocksEngine& engine) override;
  bool frameUpdate() override;
  void onWorldModeDestroy() override;
  void onReciverMe(float me, int putterDir, Block* putter) override;
  bool isCanReceiveMe(Block* /*putter*/) const override { return true; }
  void onPoolerModeInitFinish() override;

  IPoint receivePoint;
  float speed = 0.0f;
  float targetSpeed = 0.0f;
  int outPutDir = 1;
  bool canUse = false;
  FrameAnimation animation;

 protected:
  // The saved cell is drawn grey.
  virtual bool isHubCell(IPoint offset) const { return offset.x == 1 || offset.y == 2; }

 private:
  float thrustPerSpeed_;
};

class SmallPropeller : public MachineType<SmallPropeller, Propeller> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = Propeller::kSpec;
    s.size = {3, 3};
    s.iconSprite = 36;
    s.look.tiles = 37;
    return s;
  }();

  SmallPropeller(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec, {0, 1}, 0.005f) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

 protected:
  bool isHubCell(IPoint offset) const override {
    return offset.x == 1 || offset.y == 1 || Propeller::isHubCell(offset);
  }
};

}  // namespace game
