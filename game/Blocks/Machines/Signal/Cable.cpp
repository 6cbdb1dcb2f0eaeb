// Cable relay: acceptance test, relay to the other neighbours, decay per tick.
#include "game/Blocks/Machines/Signal/Cable.h"

#include <algorithm>

#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

std::vector<SyntInfo> Cable::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"copper", 1}}, 1);
}

void Cable::update(BlocksEngine& engine) {
  MachineType::update(engine);
  voltage = std::max(0.0f, voltage - kDecayPerTick);
}

void Cable::onReciverWe(float value, int /*putterDir*/, Block* putter) {
  if (!(value > 0.0f) || !(value > voltage) || !grid) return;
  voltage = value;
  SignalNet::putAround(*grid, this, coor, voltage - Voltage_Drop, putter);
}

void Cable::putWeMethod(Block* block, Block* putter) {
  if (!grid || !block || block == putter) return;
  SignalNet::put(*grid, this, block->coor, voltage - Voltage_Drop);
}

}  // namespace game
