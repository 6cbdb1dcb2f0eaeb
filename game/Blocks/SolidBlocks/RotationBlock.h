// A one-cell solid with a facing: its sides are named in its own frame (0 is its up side)
// and turned into grid directions by its direction; the rotate button turns it clockwise.
#pragma once
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace game {

class RotationBlock : public SolidBlock {
 public:
  // The facing the builder gives the next placed rotatable block; -10 until the first turn.
  static inline int lastPlaceDir = -10;

  using SolidBlock::SolidBlock;

  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  // A newly placed rotatable block faces the way the player last turned one.
  void onBuilderModeCreated() override;
  void onRotateButtonClick() override;
  bool isCanRotate() const override { return true; }
  // The cell object goes back to the pool upright.
  void clear(bool destroy) override;
  // Facing 0 up, 1 right, 2 down, 3 left; the cell object turns clockwise with it.
  virtual void setDir(int dir);

  // Empty: the rotatable machines call it from their clone.
  void initRotationBlock() {}
  int getDir() const { return dir; }
  // A side named in the block's frame as a grid direction.
  int getRelativeDir(int d) const { return ((d + dir) % 4 + 4) % 4; }
  Block* getRelativeNeighborBlock(int d) const { return getNeighborBlock(getRelativeDir(d)); }
  IPoint getRelativeDirPoint(int d) const { return coor.getDirPoint(getRelativeDir(d)); }

  int8_t dir = 0;
};

}  // namespace game
