// The builder's deletion of one cell, shared by the builder scene and headless grids.
#include "game/Blocks/IBuilderServices.h"

#include "game/Blocks/BlocksEngine.h"

namespace game {

void IBuilderServices::delBlock(BlocksEngine& grid, IPoint coor) {
  if (grid.isOutRang(coor)) return;
  // The deletion hook may delete further cells; the block stays alive until it is done.
  BlockPtr block = grid.getBlockRef(coor);
  if (!block) return;
  block->onBuilderModeDeleted();
  block->clear(true);
  if (grid.getBlock(coor) == block.get()) grid.setBlock(coor, nullptr);
}

}  // namespace game
