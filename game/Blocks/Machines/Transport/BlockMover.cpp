// Moves of the item movers.
#include "game/Blocks/Machines/Transport/BlockMover.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"

namespace game {

namespace {
bool inside(IPoint c, IPoint size) { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; }
}  // namespace

bool BlockMover::canCarry(const Block& b, IPoint to) {
  if (!b.grid || b.isNeedDelete()) return false;
  const IPoint size = b.grid->getMapSize();
  if (!inside(to, size)) return false;
  // `to` minus the cell's offset is where the origin would land: a cell with offset x = 2 carried
  // to x = 1 would put it at x = -1, so the move is refused.
  if (const auto* large = dynamic_cast<const LargeBlock*>(&b)) return inside(to - large->getOffset(), size);
  return true;
}

bool BlockMover::move(Block& b, IPoint to) {
  if (!canCarry(b, to)) return false;
  const IPoint from = b.getCoor();
  b.moveTo(to);
  // Success is read from the coordinate, so a moveTo that left the block in place reports false.
  return b.getCoor() != from;
}

}  // namespace game
