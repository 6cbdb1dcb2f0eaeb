// Advanced and vacuum pumps.
#include "game/Blocks/Machines/Pumps/AdvPump.h"

#include <algorithm>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ISeaServices.h"

namespace game {

// Carries fluid and gas pressure from the neighbour on side 2 to the one on side 0, one step per
// pumpRule call. What is already held goes first: stored pressure, then the held block; the source
// is used only when no block is held. Pumps of the same type fill each other's storage directly,
// so a line needs no free cells between them. The held block lies in no cell, so each way of
// leaving play has to place it, retire it or, as here, cut its link to the grid.
AdvPump::~AdvPump() {
  if (storageWater) storageWater->grid = nullptr;
}

std::vector<SyntInfo> AdvPump::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"pump", 1}, {"fineSteel", 1}}, 1);
}

std::vector<SyntInfo> VacuumPump::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"advPump", 1}, {"steel", 1}}, 1);
}

// ---- the held block ---------------------------------------------------------------------

void AdvPump::pushInWater(BlockPtr block) {
  // At most one block is held; while one is, a second is not taken.
  if (!storageWater) storageWater = std::move(block);
}

void AdvPump::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  if (!storageWater) return;
  // Moved out first, so the pump no longer owns the block while a neighbour is being found for it.
  BlockPtr held = std::move(storageWater);
  // Back into the first neighbour that takes it: air first, then a fluid as a child.
  if (grid) {
    for (int side : {0, 2, 1, 3})
      if (Block* n = getRelativeNeighborBlock(side); n && n->isAir()) {
        grid->placeBlock(n->coor, std::move(held));
        return;
      }
    for (int side : {0, 2, 1, 3})
      if (Block* n = getRelativeNeighborBlock(side); n && n->isFluid() && n->addCompressChild(held)) return;
  }
  // Reached when there is no grid or no neighbour took the block.
  held->clear(true);
}

void AdvPump::clear(bool destroy) {
  if (BlockPtr held = std::move(storageWater)) held->clear(true);
  MachineType::clear(destroy);
}

AdvPump* AdvPump::sameTypeAt(Block& b) const {
  // The cast alone would also accept a vacuum pump, which derives from AdvPump; equalBlock keeps
  // the two types apart.
  return b.equalBlock(*this) ? dynamic_cast<AdvPump*>(&b) : nullptr;
}

bool AdvPump::pumpCompressMethod(BlocksEngine& engine, Block& source, Block& target, bool isFormAdvPump) {
  if (!isFormAdvPump) return Pump::pumpCompressMethod(engine, source, target);
  // On refusal the block stays held, and a later step can try again.
  if (!storageWater || !target.addCompressChild(storageWater)) return false;
  storageWater.reset();
  return true;
}

void AdvPump::pumpTransferMethod(BlocksEngine& engine, Block& source, AdvPump* next, bool isFormAdvPump) {
  // A full pump in front stops the transfer, and the fluid waits where it is.
  if (!next || next->storageWater) return;
  if (isFormAdvPump) {
    next->storageWater = std::move(storageWater);
    return;
  }
  const IPoint from = source.coor;
  // The reference keeps the block alive once its cell turns to air. The check below makes sure the
  // grid still has this very block at that place.
  BlockPtr moved = engine.getBlockRef(from);
  if (moved.get() != &source) return;
  next->storageWater = std::move(moved);
  leaveAir(engine, from);
}

// ---- the step ---------------------------------------------------------------------------

void AdvPump::pumpRule(BlocksEngine& engine) {
  if (!isWork) {
    setSpriteRect(0);
    return;
  }
  Block* source = getRelativeNeighborBlock(2);
  Block* target = getRelativeNeighborBlock(0);
  if (!source || !target) return;
  const float head = headOf(*source, *target);
  // Above 500 the whole head is charged, not just the excess: a head of 400 costs 5, one of 600
  // costs 5 + 600 * dpressComsume.
  comsume = 5.0f + (head > 500.0f ? head * dpressComsume : 0.0f);
  // Any positive grant runs the whole step.
  if (engine.sea().requireElectric(*this, comsume) > 0.0f) {
    releaseAirMethod(*target);
    if (storageWater) {
      if (target->isAir())
        engine.placeBlock(target->coor, std::move(storageWater));
      else if (target->isFluid())
        pumpCompressMethod(engine, *storageWater, *target, true);
      else if (AdvPump* next = sameTypeAt(*target))
        pumpTransferMethod(engine, *storageWater, next, true);
    } else if (source->isFluid()) {
      if (target->isAir())
        source->moveTo(target->coor);
      else if (target->isFluid())
        pumpCompressMethod(engine, *source, *target, false);
      else if (AdvPump* next = sameTypeAt(*target))
        pumpTransferMethod(engine, *source, next, false);
    } else if (source->isAir()) {
      if (target->isAir() || target->isFluid())
        outputAirMethod(*source, *target);
      else if (sameTypeAt(*target))
        inputAirMethod(*source, *target);
    }
  }
  setSpriteRect(1);
}

// ---- gas pressure -----------------------------------------------------------------------

void AdvPump::releaseAirMethod(Block& target) {
  // If the target is neither air, fluid nor a pump of the same type, the pressure stays held for a
  // later step.
  if (!(storageAirPress > 0.0f)) return;
  if (target.isAir() || target.isFluid())
    target.addPress(storageAirPress);
  else if (AdvPump* next = sameTypeAt(target))
    next->storageAirPress = storageAirPress;
  else
    return;
  // Released once: a stopped line upstream must not go on making pressure here.
  storageAirPress = 0.0f;
}

void AdvPump::inputAirMethod(Block& /*source*/, Block& /*target*/) {}
void AdvPump::outputAirMethod(Block& /*source*/, Block& /*target*/) {}

void VacuumPump::inputAirMethod(Block& source, Block& target) {
  // Read before the source is lowered, since the amount passed on depends on the old pressure: 25
  // leaves 15 and passes 10, while 4 leaves 0 and passes 4.
  const float p = source.getPress();
  source.setPress(std::max(p - kPressPerTick, 0.0f));
  if (AdvPump* next = sameTypeAt(target)) next->storageAirPress = std::min(p, kPressPerTick);
}

void VacuumPump::outputAirMethod(Block& source, Block& target) {
  // Same split as in inputAirMethod, but the amount is added to the target cell's own pressure
  // instead of being stored in a pump.
  const float p = source.getPress();
  source.setPress(std::max(p - kPressPerTick, 0.0f));
  target.addPress(std::min(p, kPressPerTick));
}

}  // namespace game
