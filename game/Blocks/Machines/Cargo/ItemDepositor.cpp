// Depositor and extractor ticks.
#include "game/Blocks/Machines/Cargo/ItemDepositor.h"

#include <algorithm>

#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Cargo/IDockStation.h"
#include "game/Blocks/Machines/PoolGrant.h"

namespace game {

namespace {
// Moves at most one block per tick between the cell in front and the docked station's store. Both
// machines run the same chain: update calls the base first, the rule step shows the picture and
// asks poweredAndDocked for a station, and transferMethod makes the exchange only after its checks
// have passed. isRun links the ticks: the power step writes it and the picture step of the next
// tick reads it.
constexpr int kFront = 0;

// Steps shared by both: switched on and powered (threshold rule) sets isRun; the station
// the submarine is docked at, or null.
IDockStation* poweredAndDocked(SwitchedMachine<RotationBlock>& self, ISeaServices& sea, float comsume) {
  // A machine switched off fails on isWork first, so the threshold call is not made for it.
  self.isRun = self.isWork && PoolGrant::electricThreshold(sea, self, comsume);
  return self.isRun ? sea.satyStation() : nullptr;
}
}  // namespace

std::vector<SyntInfo> ItemDepositor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 2}, {"steel", 1}, {"smallElectorEngine", 1}}, 1);
}

void ItemDepositor::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  depositRule(engine);
}

void ItemDepositor::depositRule(BlocksEngine& engine) {
  setSpriteRect(isRun ? 1 : 0);  // the state of the last tick
  if (IDockStation* station = poweredAndDocked(*this, sea(), comsume)) transferMethod(engine, *station);
}

void ItemDepositor::transferMethod(BlocksEngine& engine, IDockStation& station) {
  Block* b = getRelativeNeighborBlock(kFront);
  if (!b || b->isCanStoreInWarehouse() <= 0) return;
  // The id is copied now because b may no longer be valid once removeBlock has run.
  const int id = b->blockId;
  // Room is checked before the block is removed: addCargos clamps to the free room, so a full
  // store would swallow the block.
  if (station.isCanAddCargos(id, 1) <= 0) return;
  engine.removeBlock(b->getCoor());
  station.addCargos(id, 1);
}

std::vector<SyntInfo> ItemExtractor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 2}, {"steel", 1}, {"smallElectorEngine", 1}}, 1);
}

void ItemExtractor::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // The setting runs 0 to 2 and the sides 1 to 3: setting 1 gives side 2, shown as picture 1 idle
  // or 4 running.
  setTargetDir(currentSettingValue + 1);
}

void ItemExtractor::onBuilderModeCreated() {
  MachineType::onBuilderModeCreated();
  setTargetDir(currentSettingValue + 1);
}

void ItemExtractor::setTargetDir(int d) {
  targetDir = std::clamp(d, 1, 3);
  showSprite();
}

void ItemExtractor::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  extractRule(engine);
}

void ItemExtractor::extractRule(BlocksEngine& engine) {
  showSprite();  // the state of the last tick
  if (IDockStation* station = poweredAndDocked(*this, sea(), comsume)) transferMethod(engine, *station);
}

void ItemExtractor::transferMethod(BlocksEngine& engine, IDockStation& station) {
  const Block* front = getRelativeNeighborBlock(kFront);
  if (!front || !front->isAir()) return;
  const Block* sample = getRelativeNeighborBlock(targetDir);
  if (!sample || sample->isCanStoreInWarehouse() <= 0) return;
  // A fresh block of the sample's type: the registered prototype, not the sample's state.
  const Block* type = engine.getBlocksManager().getBlockById(sample->blockId);
  // removeCargos stops at 0 and returns nothing, so without this check an empty store would still
  // yield a block.
  if (!type || !station.IsContainCargo(sample->blockId, 1)) return;
  station.removeCargos(sample->blockId, 1);
  engine.createBlockBase(front->getCoor(), *type, true);
}

}  // namespace game
