// Torpedo racks: hand out one torpedo at a time to the ship's tubes; the rack's pictures
// and weight step down as it empties.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Torpedp : public MachineType<Torpedp, MachineBlock<LargeBlock>> {
 public:
  // Four frames of 15 tiles (full, then three emptier stages) and the icon.
  static constexpr MachineSpec kSpec{.density = 18.0f,
                                     .thumbnailColor = {0.4686f, 0.4686f, 0.4686f, 1},
                                     .meltingPoint = 1430.0f,
                                     .maxPress = 1320.0f,
                                     .size = {5, 3},
                                     .iconSprite = 60};

  Torpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  // Saved cells of the first column show the warhead colour.
  glm::vec4 getThumbnailColor(const JsonData& blockData) const override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool giveOneTorpedp(Block* taker) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  void onLargeBlockInitFinish() override { startSprite = tileIndex(getOffset()); }

  // Every cell of the rack shows picture stage n, and the rack gets lighter.
  void setTorpedpTexture(int stage);

  int torpedpCount = 9;
  int startSprite = 0;

 protected:
  // The picture stage reached when a torpedo leaves a rack that held `before` (0: none).
  virtual int stageAfterHandOut(int before) const;
};

class SmallTorpedp : public MachineType<SmallTorpedp, Torpedp> {
 public:
  // Two frames of 5 tiles and the icon.
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = Torpedp::kSpec;
    s.size = {5, 1};
    s.iconSprite = 10;
    return s;
  }();

  SmallTorpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {
    torpedpCount = 3;
  }

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

 protected:
  int stageAfterHandOut(int before) const override { return before == 1 ? 1 : 0; }
};

}  // namespace game
