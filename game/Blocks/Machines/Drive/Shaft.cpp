// Shaft transmission and its two facings.
#include "game/Blocks/Machines/Drive/Shaft.h"

namespace game {

// Hands power on from within the receiving call, to the cell opposite the giver, and stores no
// value in the shaft; a shaft leaving the grid therefore has to put 0 around itself.
void putMeZeroAround(Block& block) {
  if (!block.grid) return;
  for (int d = 0; d < 4; ++d) block.grid->putMe(&block, block.coor.getDirPoint(d), 0.0f);
}

void Shaft::onReciverMe(float me, int putterDir, Block* /*putter*/) {
  if (putterDir < 0 || !grid) return;  // put into its own cell: no far side
  grid->putMe(this, coor.getDirPoint(MachineGeometry::opposite(putterDir)), me);
}

bool Shaft::isCanReceiveMe(Block* putter) const {
  if (!putter) return false;
  const int side = coor.relativeDir(putter->coor);
  return side == getRelativeDir(1) || side == getRelativeDir(3);
}

void Shaft::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  putMeZeroAround(*this);
}

void Shaft::onRotateButtonClick() {
  setDir(dir == 0 ? 1 : 0);
  lastPlaceDir = dir;
}

// Folds d onto 0 or 1. In C++ -1 % 2 is -1, so 2 is added before the second remainder: -1 gives 1.
void Shaft::setDir(int d) { MachineType::setDir(((d % 2) + 2) % 2); }

}  // namespace game
