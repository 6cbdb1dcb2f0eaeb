// Neighbour lookup through the block's grid.
#include "game/Blocks/BasicBlocks/PreBlock.h"

#include "game/Blocks/BlocksEngine.h"

namespace game {

Block* PreBlock::getNeighborBlock(int dir) const {
  if (!grid) return nullptr;
  return grid->getBlock(coor.getDirPoint(dir));
}

}  // namespace game
