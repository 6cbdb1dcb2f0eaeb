// Phase test and neighbour comparison.
#include "game/Blocks/Machines/Sensors/GoodsSensors.h"

#include <algorithm>

#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {
namespace {

// Turns yes-or-no tests on neighbouring blocks into the high or low signal level. GoodsSensor
// tests the phase of one neighbour, AdvGoodsSensor compares two for the same type. Both give an
// empty reading, not a low one, when a neighbour they need is absent.
float level(bool high) { return high ? LogicGate::StandardHeightVoltage : LogicGate::StandardLowVoltage; }

}  // namespace

std::vector<SyntInfo> GoodsSensor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 2}, {"steel", 1}, {"semiconductor", 2}}, 1);
}

bool GoodsSensor::matches(const Block& n, int settingPstate) {
  // Block id 0 is air. It has its own selector, so setting 3 leaves it out and means a gas other
  // than air.
  const bool air = n.blockId == 0;
  switch (settingPstate) {
    case 0: return air;
    case 1: return n.equalPState(PState::solid);
    case 2: return n.isLiquidOrMushy();
    case 3: return !air && n.equalPState(PState::gas);
    case 4: return n.equalPState(PState::particle);
    default: return false;
  }
}

std::optional<float> GoodsSensor::reading(BlocksEngine& engine) {
  const Block* n = neighbour(engine, excludedSide());
  if (!n) return std::nullopt;
  return level(matches(*n, settingPstate));
}

std::vector<SyntInfo> AdvGoodsSensor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"goodsSensor", 2}, {"circuitBoard", 2}, {"steel", 1}}, 1);
}

void AdvGoodsSensor::copySetting() {
  const int side = std::clamp(currentSettingValue, 0, 2);
  // Sides 1 to 3 never meet the front side 0, so the front is not compared with itself. A setting
  // of 5 is clamped to 2, giving side 3 and picture 2.
  targetDir = side + 1;
  setSpriteRect(side);
}

void AdvGoodsSensor::onBuilderModeCreated() {
  ReadingSensor::onBuilderModeCreated();
  copySetting();
}

std::optional<float> AdvGoodsSensor::reading(BlocksEngine& engine) {
  const Block* front = neighbour(engine, getRelativeDir(kReadSide));
  const Block* other = neighbour(engine, getRelativeDir(targetDir));
  if (!front || !other) return std::nullopt;
  return level(front->equalBlock(*other));
}

}  // namespace game
