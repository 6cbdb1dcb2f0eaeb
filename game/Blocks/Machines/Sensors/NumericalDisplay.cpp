// Numerical display rules.
#include "game/Blocks/Machines/Sensors/NumericalDisplay.h"

#include <algorithm>

#include "game/Blocks/Machines/Sensors/SensorSprites.h"
#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/GateMath.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

// Shows one decimal digit of the strongest signal received since the last update. onReciverWe
// stores the signal and passes it sideways, so a row of displays can share one number, each
// showing the place its setting selects. After drawing, update clears the value, and a display
// without input shows 0.
std::vector<SyntInfo> NumericalDisplay::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 1}, {"steel", 1}, {"semiconductor", 2}}, 1);
}

void NumericalDisplay::describeType(BlockType& type) const {
  MachineType::describeType(type);
  type.sprites = SensorSprites::digitSheet();
}

// Place 0 is the units. If GateMath::t yields 347, place 1 divides once to 34 and returns 4;
// places beyond the number return 0.
int NumericalDisplay::digitOf(float value, int place) {
  int64_t n = GateMath::t(value);
  for (int i = std::clamp(place, 0, kHighestPlace); i > 0; --i) n /= 10;
  return static_cast<int>(n % 10);
}

void NumericalDisplay::onReciverWe(float value, int /*putterDir*/, Block* putter) {
  // Requiring a higher level than the stored one ends the passing back and forth between displays.
  if (!(value > 0.0f) || !(value > voltage) || !grid) return;
  voltage = value;
  for (int d : {Dir::right, Dir::left}) {
    const IPoint n = coor.getDirPoint(d);
    if (putter && putter->coor == n) continue;
    // Each step loses the cable drop, so displays further along the row receive a lower value.
    SignalNet::put(*grid, this, n, voltage - Cable::Voltage_Drop);
  }
}

void NumericalDisplay::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  showNumber = digitOf(voltage, currentSettingValue);
  setSpriteRect(showNumber);
  voltage = 0.0f;
}

void NumericalDisplay::onBuilderModeCreated() {
  MachineType::onBuilderModeCreated();
  if (!grid) return;
  const IPoint right = coor.getDirPoint(Dir::right);
  if (!SignalNet::inGrid(*grid, right)) return;
  // A display built to the left of another takes the next higher place, so building from right to
  // left gives 0, 1, 2. Past the highest place it starts again at 0.
  if (const auto* next = dynamic_cast<const NumericalDisplay*>(grid->getBlock(right)))
    setSettingValue(next->currentSettingValue >= kHighestPlace ? 0
                                                               : std::max(0, next->currentSettingValue + 1));
}

}  // namespace game
