// Powered movers' shared tick.
#include "game/Blocks/Machines/Transport/PoweredMover.h"

#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Machines/Transport/BlockMover.h"

namespace game {

void PoweredMover::update(BlocksEngine& engine) {
  SwitchedMachine::update(engine);
  if (m_isNeedDelete) return;
  transferRule(engine);
  // Must come after transferRule, since the picture depends on the isRun it sets.
  updateSprite();
}

void PoweredMover::transferRule(BlocksEngine& engine) {
  // The order matters: a mover that is switched off does not ask for electricity at all.
  if (!isWork || !PoolGrant::electricThreshold(sea(), *this, comsume)) {
    isRun = false;
    return;
  }
  isRun = transferMethod(engine);
}

bool PoweredMover::sideToSide(int from, int to, bool (*accept)(const PoweredMover&, const Block&)) {
  Block* b = getRelativeNeighborBlock(from);
  // A null `accept` takes every block that is not air; a given one can refuse the block before the
  // target cell is looked at.
  if (!b || b->isAir() || (accept && !accept(*this, *b))) return false;
  const Block* target = getRelativeNeighborBlock(to);
  if (!BlockMover::isFree(target)) return false;
  return BlockMover::move(*b, target->getCoor());
}

}  // namespace game
