// The pump.
#include "game/Blocks/Machines/Pumps/Pump.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Utils/IUtils.h"

namespace game {

// Moves at most one fluid block per tick from the cell behind to the cell in front. Signals, taps,
// buttons and the start bind only set isWork; update reads it and runs pumpRule, which settles
// power before anything moves. The flag is saved with the world, so a pump that was on comes back
// on after loading.
std::vector<SyntInfo> Pump::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"smallElectorEngine", 1}, {"steel", 1}, {"shaft", 1}}, 2);
}

void Pump::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  // A level exactly at the standard counts as off.
  isWork = voltage > LogicGate::StandardVoltage;
}

void Pump::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // Only turns the pump on; without this bind isWork keeps its value.
  if (getCurrentBindId() == BindId::OnAtStart) isWork = true;
}

Block::JsonWriter& Pump::onWorldModeSave(JsonWriter& writer) {
  MachineType::onWorldModeSave(writer);
  return IUtils::keyValue2Writer(writer, "isWork", isWork);
}

void Pump::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  MachineType::onWorldModeLoad(blockData, c);
  isWork = IUtils::getJsonValue2Bool(blockData, "isWork");
}

void Pump::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  pumpRule(engine);
}

void Pump::leaveAir(BlocksEngine& engine, IPoint cell) {
  if (const Block* air = engine.getBlocksManager().getBlockById(0)) engine.createBlockBase(cell, *air, false);
}

bool Pump::pumpCompressMethod(BlocksEngine& engine, Block& source, Block& target) {
  const IPoint from = source.coor;
  BlockPtr moved = engine.getBlockRef(from);
  // The grid must still hold `source` at its cell. Air is laid there only after the target has
  // accepted the block, so a refusal leaves the source where it was.
  if (moved.get() != &source || !target.addCompressChild(moved)) return false;
  leaveAir(engine, from);
  return true;
}

void Pump::pumpRule(BlocksEngine& engine) {
  if (!isWork) {
    setSpriteRect(0);
    return;
  }
  Block* source = getRelativeNeighborBlock(2);
  Block* target = getRelativeNeighborBlock(0);
  if (!source || !target) return;
  const float head = headOf(*source, *target);
  // A head of 600 asks for 600 * 0.02 = 12; a head of exactly 500, or a negative one, asks for
  // nothing.
  comsume = head > 500.0f ? head * dpressComsume : 0.0f;
  // Threshold rule; a pump with no head to overcome needs nothing and runs.
  const float granted = engine.sea().requireElectric(*this, comsume);
  if (comsume > 0.0f && !PoolGrant::threshold(granted, comsume)) {
    setSpriteRect(0);
    return;
  }
  if (source->isFluid()) {
    if (target->isAir())
      source->moveTo(target->coor);
    else if (target->isFluid())
      pumpCompressMethod(engine, *source, *target);
  }
  setSpriteRect(1);
}

}  // namespace game
