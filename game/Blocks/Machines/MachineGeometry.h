// Where a machine's sides, cells and pictures are: relative sides of a facing, mirrored
// offsets of a flipped large block and the sprite index of a cell in a frame.
#pragma once
#include "game/Utils/IPoint.h"

namespace game {

class MachineGeometry {
 public:
  // A side named in the block's own frame (0 front, 1 right, 2 back, 3 left) as a grid
  // direction (0 up, 1 right, 2 down, 3 left) for the given facing.
  static constexpr int toGridDir(int relativeSide, int facing) {
    return ((relativeSide + facing) % 4 + 4) % 4;
  }
  static constexpr int opposite(int dir) { return ((dir + 2) % 4 + 4) % 4; }
  // An offset relative to the origin as it lies when the block is mirrored left-right:
  // (w, r) becomes (-1, r).
  static constexpr IPoint mirrored(IPoint offset, IPoint size, bool flip) {
    return flip ? IPoint{size.x - 1 - offset.x, offset.y} : offset;
  }
  // Sprite of a cell: rows are counted from the top, each frame adds w x h.
  static constexpr int spriteIndex(IPoint offset, IPoint size, int frame = 0) {
    return offset.x + size.x * (size.y - 1 - offset.y) + frame * size.x * size.y;
  }
};

}  // namespace game
