// Cranes: strokes, the pushed column, the advanced crane's target from a signal.
#include "game/Blocks/Machines/Transport/Crane.h"

#include <cmath>

#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Transport/BlockMover.h"

namespace game {

namespace {
// A signal value as a number of cells: truncated hundreds, held to a range an int holds
// (values off that range or not numbers would be undefined to convert).
int cellsOf(float value) {
  if (!std::isfinite(value)) return 0;
  // The clamp comes before the cast and the truncation goes towards zero: 1250 gives 12 and -250
  // gives -2. NaN has to be caught above, as a clamp would let it through.
  return static_cast<int>(std::clamp(value / 100.0f, -1.0e6f, 1.0e6f));
}
Block* blockAt(BlocksEngine& engine, IPoint c) { return engine.isOutRang(c) ? nullptr : engine.getBlock(c); }
}  // namespace

// ---- shared ---------------------------------------------------------------------------------

void CraneBase::update(BlocksEngine& engine) {
  MachineBlock::update(engine);
  // The matter rules may have retired the crane, and a retired crane must not move anything.
  if (m_isNeedDelete) return;
  craneRule(engine);
}

void CraneBase::onReciverWe(float value, int putterDir, Block* putter) {
  if (putter && putterDir == getRelativeDir(0) && putter->getCoor().isNeighborBlock(coor)) return;
  onCraneSignal(value, putter);
}

void CraneBase::onCraneSignal(float value, Block* /*putter*/) {
  // Switching off in mid-stroke keeps offset and isMoveForward, so the next switch-on resumes the
  // same stroke where it stopped.
  isTurnOn = isWork = value > LogicGate::StandardVoltage;
}

void CraneBase::onWorldModeClick() {
  isTurnOn = !isTurnOn;
  isWork = isTurnOn;
}

void CraneBase::endStroke(bool nextForward) {
  isMoveForward = nextForward;
  isWork = isTurnOn = false;
}

bool CraneBase::moveSelf(int dir) {
  if (!BlockMover::move(*this, coor.getDirPoint(dir))) return false;
  if (dir == Dir::up) limitMoved = true;
  return true;
}

// ---- push crane -----------------------------------------------------------------------------

std::vector<SyntInfo> PushCrane::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 5}, {"smallElectorEngine", 5}}, 5);
}

void PushCrane::craneRule(BlocksEngine& /*engine*/) {
  if (!isWork) return;
  distance = currentSettingValue;
  // The flag costs the crane one call: it is cleared here and the stroke goes on at the next one.
  if (limitMoved) {
    limitMoved = false;
    return;
  }
  // With a setting of 3, three unblocked steps take offset from 0 to 3 and the following call ends
  // the stroke. The next switch-on steps back to 0 and ends in the same way.
  if (isMoveForward) {
    // A setting lowered during a stroke ends it too.
    if (offset >= distance) return endStroke(false);
    const int front = getRelativeDir(0);
    Block* f = getNeighborBlock(front);
    if (!f) return;
    // The shoved block goes first. Its swap brings the yielding occupant of the far cell next to
    // the crane, which then swaps with that occupant in turn.
    if (f->equalPState(PState::solid)) {
      Block* f2 = f->getNeighborBlock(front);
      if (!BlockMover::isYielding(f2) || !BlockMover::move(*f, f2->getCoor())) return;
    } else if (!BlockMover::isYielding(f)) {
      return;
    }
    if (moveSelf(front)) ++offset;
    return;
  }
  if (offset <= 0) return endStroke(true);
  const int back = getRelativeDir(2);
  // Nothing is pulled along on the way back: the shoved block stays where the outward stroke left
  // it.
  if (BlockMover::isYielding(getNeighborBlock(back)) && moveSelf(back)) --offset;
}

// ---- column cranes --------------------------------------------------------------------------

int ColumnCrane::fillMoveArr(BlocksEngine& engine) {
  clearMoveArr();
  const int front = getRelativeDir(0);
  IPoint c = coor;
  // The walk stops at the first cell that is off the grid or holds no movable solid. With count 3
  // and two solids ahead, blockLong is 2 and forwardBlock the third cell; with count 0,
  // forwardBlock is the cell right in front. A count above Max_Count would overrun moveArr.
  for (int i = 0; i < count; ++i) {
    c = c.getDirPoint(front);
    Block* b = blockAt(engine, c);
    if (!BlockMover::isMovableSolid(b)) {
      forwardBlock = c;
      return blockLong;
    }
    moveArr[blockLong++] = b;
  }
  forwardBlock = c.getDirPoint(front);
  return blockLong;
}

void ColumnCrane::clearMoveArr() {
  moveArr.fill(nullptr);
  blockLong = 0;
}

bool ColumnCrane::columnCanMove(int dir) const {
  // The whole column is checked before anything moves, so a large machine's cell that cannot be
  // carried holds everything back instead of tearing the column apart.
  for (int i = 0; i < blockLong; ++i)
    if (!BlockMover::canCarry(*moveArr[i], moveArr[i]->getCoor().getDirPoint(dir))) return false;
  return true;
}

bool ColumnCrane::blockMoveForward(BlocksEngine& /*engine*/) {
  const int front = getRelativeDir(0);
  // Farthest first, so each block swaps with the yielding occupant and not with the next solid.
  // That occupant passes down the column and ends up behind the crane once the crane has stepped.
  for (int i = blockLong - 1; i >= 0; --i)
    BlockMover::move(*moveArr[i], moveArr[i]->getCoor().getDirPoint(front));
  return true;
}

bool ColumnCrane::blockMoveBack(BlocksEngine& /*engine*/, int backDir) {
  // Nearest first, because the crane has just left a yielding occupant in the cell beside it; each
  // swap passes that occupant one place outwards.
  for (int i = 0; i < blockLong; ++i)
    BlockMover::move(*moveArr[i], moveArr[i]->getCoor().getDirPoint(backDir));
  return true;
}

bool ColumnCrane::extendStep(BlocksEngine& engine) {
  fillMoveArr(engine);
  const int front = getRelativeDir(0);
  const bool free = BlockMover::isYielding(blockAt(engine, forwardBlock)) && columnCanMove(front);
  if (free) {
    blockMoveForward(engine);
    if (moveSelf(front)) ++offset;
  }
  // The pointers are dropped at once, as the listed blocks may be gone by the next tick.
  clearMoveArr();
  return free;
}

bool ColumnCrane::retractStep(BlocksEngine& engine) {
  fillMoveArr(engine);
  const int back = getRelativeDir(2);
  backBlock = coor.getDirPoint(back);
  const bool free = BlockMover::isYielding(blockAt(engine, backBlock)) && columnCanMove(back);
  // Here the crane leads and the column follows; if the crane did not move, no cell has opened for
  // the blocks and offset must stay as it is.
  if (free && moveSelf(back)) {
    blockMoveBack(engine, back);
    --offset;
  }
  clearMoveArr();
  return free;
}

// ---- crane ----------------------------------------------------------------------------------

std::vector<SyntInfo> Crane::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 5}, {"smallElectorEngine", 5}}, 5);
}

void Crane::craneRule(BlocksEngine& engine) {
  if (!isWork) return;
  // Setting and count are read again on each working call, so a change takes effect in mid-stroke.
  distance = currentSettingValue;
  takeCount();
  if (limitMoved) {
    limitMoved = false;
    return;
  }
  if (isMoveForward) {
    if (offset >= distance) return endStroke(false);
    extendStep(engine);
    return;
  }
  if (offset <= 0) return endStroke(true);
  retractStep(engine);
}

// ---- advanced crane -------------------------------------------------------------------------

std::vector<SyntInfo> AdvCrane::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"crane", 1}, {"remoteSignalReceiver", 1}, {"circuitBoard", 1}},
                          1);
}

void AdvCrane::craneRule(BlocksEngine& engine) {
  // The source is kept as a coordinate, not a pointer, so whatever block stands there now is read.
  // With the cell empty or its block retired, the last target holds.
  if (receiveMeCoor)
    if (Block* source = blockAt(engine, *receiveMeCoor); source && !source->isNeedDelete())
      distance = cellsOf(source->getRomaoteMe());
  if (offset == distance) return;
  // The direction is chosen anew from the target, so a changed target turns the crane around
  // without finishing a stroke. A negative target draws it back past its starting cell.
  isMoveForward = offset < distance;
  takeCount();
  if (limitMoved) {
    limitMoved = false;
    return;
  }
  if (isMoveForward)
    extendStep(engine);
  else
    retractStep(engine);
}

void AdvCrane::onCraneSignal(float value, Block* putter) {
  const int target = cellsOf(value);
  // A signal that repeats the current target leaves the followed cell alone. A value of 730 sets
  // the target to 7 and makes the putter's cell the new source; without a putter, nothing is
  // followed.
  if (target != distance) {
    distance = target;
    if (putter)
      receiveMeCoor = putter->getCoor();
    else
      receiveMeCoor.reset();
  }
  isWork = isTurnOn;
}

}  // namespace game
