// Transfer and selector moves.
#include "game/Blocks/Machines/Transport/Transfer.h"

#include <algorithm>

namespace game {

// Moves one block per call from side 3 to side 1 through sideToSide. The selector adds a filter
// that compares the block with a sample beside it. The setting picks the sample's side through
// setTargetDir, which runs again after creation, loading into play and each setting change.
std::vector<SyntInfo> Transfer::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}, {"smallElectorEngine", 1}}, 1);
}

bool Transfer::transferMethod(BlocksEngine& /*engine*/) { return sideToSide(kFromSide, kToSide); }

std::vector<SyntInfo> Selector::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"transfer", 1}, {"advGoodsSensor", 1}}, 1);
}

void Selector::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  setTargetDir(currentSettingValue + 1);
}

void Selector::onBuilderModeCreated() {
  MachineType::onBuilderModeCreated();
  setTargetDir(currentSettingValue + 1);
}

void Selector::setTargetDir(int d) {
  // Setting 0 gives 1 and setting 1 gives 2; values beyond are clamped to the nearer end.
  targetDir = std::clamp(d, 1, 2);
  updateSprite();
}

bool Selector::transferMethod(BlocksEngine& /*engine*/) {
  return sideToSide(Transfer::kFromSide, Transfer::kToSide, [](const PoweredMover& self, const Block& b) {
    const Block* sample = self.getRelativeNeighborBlock(static_cast<const Selector&>(self).sampleSide());
    // With no sample in place nothing matches, so nothing is passed.
    return sample && sample->equalBlock(b);
  });
}

// A running selector with its sample at the back shows 2 x 1 + 1 = 3, one of the two lit tiles.
void Selector::updateSprite() { setSpriteRect(2 * (targetDir == 2 ? 1 : 0) + (isRun ? 1 : 0)); }

}  // namespace game
