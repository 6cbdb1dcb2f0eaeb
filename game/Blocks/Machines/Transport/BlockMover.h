// The moves every item mover makes: a swap of a block with the occupant of the next cell.
// A cell of a large machine is only carried where its origin stays inside the grid, so no
// moved cell ever points at an origin off the map.
#pragma once
#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

class BlockMover {
 public:
  // Air: what the powered movers put blocks into.
  static bool isFree(const Block* b) { return b && b->isAir(); }
  // A fluid, air or a particle: what cranes push their column into.
  static bool isYielding(const Block* b) {
    return b && (b->isAir() || b->isFluid() || b->equalPState(PState::particle));
  }
  // A solid that is not the border: what a crane's column is made of.
  static bool isMovableSolid(const Block* b) { return b && b->equalPState(PState::solid) && !b->isBorder(); }
  // The block may be carried into `to` (inside the grid; a large machine's cell keeps its
  // origin inside the grid).
  static bool canCarry(const Block& b, IPoint to);
  // Swaps b with the occupant of `to` when it may be carried there; true when it moved.
  static bool move(Block& b, IPoint to);
};

}  // namespace game
