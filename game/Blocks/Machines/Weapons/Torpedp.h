// Torpedo racks: hand out one torpedo at a time to the ship's tubes; the rack's pictures
// and weight step down as it empties.
#pragma once
#include "game/Blocks/SolidBlocks/LargeBlock.h"

namespace game {

class Torpedp : public LargeBlock {
 public:
  Torpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  int getSyntIconSpriteIndex() const override { return 60; }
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
  Torpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject, int count);
  // The picture stage reached when a torpedo leaves a rack holding `before` (0: none).
  virtual int stageAfterHandOut(int before) const;
};

class SmallTorpedp : public Torpedp {
 public:
  SmallTorpedp(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  int getSyntIconSpriteIndex() const override { return 10; }
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

 protected:
  int stageAfterHandOut(int before) const override { return before == 1 ? 1 : 0; }
};

}  // namespace game
