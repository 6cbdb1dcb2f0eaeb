// Steam turbine: moves gas from inlet to outlet and turns what it gave up into shaft power.
#include "game/Blocks/Machines/Engines/SteamTurbine.h"

#include <cmath>

namespace game {

std::vector<SyntInfo> SteamTurbine::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 18}, {"gearSet", 9}, {"shaft", 6}}, 18);
}

glm::vec4 SteamTurbine::getThumbnailColor(const JsonData& blockData) const {
  if (auto offset = savedOffset(blockData)) {
    if (offset->y == 2) return {0.647f, 0.647f, 0.647f, 1};
    if (*offset == IPoint{1, 0}) return {1, 1, 0, 1};
  }
  return MachineType::getThumbnailColor(blockData);
}

void SteamTurbine::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  if (isOrigin()) steamTurbineRule(engine);
  if (getIsBroken()) putMeAt(kOutput, 0.0f);
}

void SteamTurbine::steamTurbineRule(BlocksEngine& engine) {
  // Starting from zero lets a tick without gas ease the shaft down instead of repeating the last
  // gain.
  output = 0.0f;
  const IPoint inletAt = machineCell(kInlet), outletAt = machineCell(kOutlet);
  // Both cells lie outside the machine's body and may fall off the grid, so the range is checked
  // before the lookup.
  Block* outlet = engine.isOutRang(outletAt) ? nullptr : engine.getBlock(outletAt);
  Block* inlet = engine.isOutRang(inletAt) ? nullptr : engine.getBlock(inletAt);
  if (outlet && outlet->isAir() && inlet) {
    if (inlet->equalPState(PState::gas) && !inlet->isAir()) {
      // Both values must be read before the reset below, since the work is computed from what the
      // gas gave up. At pressure 300 and 125 degrees that is 100 * 10 plus 100 * heat capacity *
      // density.
      const float t = inlet->getTemperature(), p = inlet->getPress();
      inlet->setTemperature(25.0f);
      inlet->setPress(100.0f);
      output = std::fabs(p - 200.0f) * 10.0f + (t - 25.0f) * inlet->heatCapacity * inlet->getDensity();
      inlet->moveTo(outletAt);
    } else if (inlet->equalPState(PState::liquild) || inlet->equalPState(PState::mushy)) {
      // Liquids and mushy matter pass through without yielding work, which keeps the inlet from
      // clogging.
      inlet->moveTo(outletAt);
    }
  }
  // Closes one hundredth of the gap each tick: from rest towards 10000 it gives 100, then 199.
  lastOutput = std::fabs(lastOutput + (output - lastOutput) * 0.01f);
  putMeAt(kOutput, lastOutput * getEfficiency());
}

}  // namespace game
