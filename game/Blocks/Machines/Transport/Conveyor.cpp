// Conveyors: sense of travel, row limit, straight and corner moves.
#include "game/Blocks/Machines/Transport/Conveyor.h"

#include "game/Blocks/Machines/Transport/BlockMover.h"

namespace game {

namespace {
// One step of a corner's path: the block in `from` (none or air: the next try) moves to
// `to` when that is free. Nothing when the block is there but blocked.
enum class Try { Empty, Moved, Blocked };
Try tryMove(Block* from, Block* to) {
  if (!from || from->isAir()) return Try::Empty;
  if (!BlockMover::isFree(to)) return Try::Blocked;
  return BlockMover::move(*from, to->getCoor()) ? Try::Moved : Try::Blocked;
}
}  // namespace

ConveyorBase::ConveyorBase(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                           const MachineSpec& spec)
    : PoweredMover(id, parentObject, blockObject, spec) {
  currentBindId = BindId::OnAtStart;
}

void ConveyorBase::onPoolerModeInitFinish() {
  PoweredMover::onPoolerModeInitFinish();
  updateTransferDir();
}

void ConveyorBase::onBuilderModeCreated() {
  PoweredMover::onBuilderModeCreated();
  updateTransferDir();
}

void ConveyorBase::updateTransferDir() {
  transferDir = currentSettingValue == 1 ? 2 : 0;
  setSpriteRect(spriteIndex + transferDir);
}

void ConveyorBase::updateSprite() {
  if (!isRun) return;
  spriteIndex = spriteIndex == 0 ? 1 : 0;
  setSpriteRect(transferDir + spriteIndex);
}

std::vector<SyntInfo> Conveyor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 10}, {"smallElectorEngine", 5}}, 10);
}

void Conveyor::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  coorY = ((coor.y % 2) + 2) % 2;
}

void Conveyor::update(BlocksEngine& engine) {
  const bool skip = carriesUpwards() && coorY == moveLimit;
  if (skip) {
    SolidBlock::update(engine);  // the cell's own matter rules still run
  } else {
    MachineType::update(engine);
  }
  moveLimit = moveLimit == 0 ? 1 : 0;
}

bool Conveyor::transferMethod(BlocksEngine& /*engine*/) {
  Block* b = getRelativeNeighborBlock(0);
  if (!b || b->isAir()) return false;
  const Block* target = b->getNeighborBlock(getRelativeDir(transferDir + 1));
  if (!BlockMover::isFree(target)) return false;
  return BlockMover::move(*b, target->getCoor());
}

std::vector<SyntInfo> ConveyorCorner::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 10}, {"smallElectorEngine", 5}}, 10);
}

bool ConveyorCorner::transferMethod(BlocksEngine& engine) {
  const IPoint f = getRelativeDirPoint(0);
  const IPoint r = getRelativeDirPoint(1);
  const IPoint d = f.getDirPoint(getRelativeDir(1));
  // Setting 0 travels F -> D -> R -> on towards side 2; setting 1 R -> D -> F -> on towards side 3.
  const bool forward = transferDir == 0;
  const IPoint last = forward ? r : f;
  const IPoint first = forward ? f : r;
  const IPoint onwards = last.getDirPoint(getRelativeDir(forward ? 2 : 3));
  const std::pair<IPoint, IPoint> steps[] = {{last, onwards}, {d, last}, {first, d}};
  for (const auto& [from, to] : steps) {
    if (engine.isOutRang(from)) return false;
    Block* target = engine.isOutRang(to) ? nullptr : engine.getBlock(to);
    switch (tryMove(engine.getBlock(from), target)) {
      case Try::Empty: continue;
      case Try::Moved: return true;
      case Try::Blocked: return false;
    }
  }
  return false;
}

}  // namespace game
