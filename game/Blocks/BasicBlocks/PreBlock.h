// Identity of a grid cell: type id, cell coordinate, density, and the grid it lives in.
#pragma once
#include <memory>

#include "game/Utils/IPoint.h"
#include "game/Utils/IRect.h"

namespace game {

class Block;
class BlocksEngine;
using BlockPtr = std::shared_ptr<Block>;

class PreBlock {
 public:
  explicit PreBlock(int id) : blockId(id) {}
  virtual ~PreBlock() = default;
  PreBlock(const PreBlock&) = delete;
  PreBlock& operator=(const PreBlock&) = delete;

  virtual float getDensity() const { return density; }

  // The cell next to coor in direction dir (4 and above fold by -4); null outside the grid
  // (logged) or when there is no grid.
  Block* getNeighborBlock(int dir) const;

  int blockId = 0;
  IPoint coor;
  float density = 1.0f;
  // The grid that made this block; null for prototypes.
  BlocksEngine* grid = nullptr;
};

}  // namespace game
