// Electric heaters.
#include "game/Blocks/Machines/Heat/ElectorHeater.h"

#include <cmath>

#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Utils/Log/Log.h"

namespace game {

std::vector<SyntInfo> ElectorHeater::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"winding", 2}, {"fineSteel", 1}, {"circuitBoard", 2}}, 1);
}

std::vector<SyntInfo> AdvElectorHeater::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"electorHeater", 1}, {"fineSteel", 1}, {"siliconCarbide", 2}}, 1);
}

void ElectorHeater::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  isWork = voltage > LogicGate::StandardVoltage;
}

void ElectorHeater::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  isWork = getCurrentBindId() == BindId::OnAtStart;
}

void ElectorHeater::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  electorHeaterRule(engine);
}

void ElectorHeater::electorHeaterRule(BlocksEngine& engine) {
  // Near its own melting point the heater stops drawing power; it stays switched on.
  if (!isWork || !(temperature < 0.9f * getMeltingPoint())) {
    setSpriteRect(0);
    return;
  }
  const float demand = std::fabs(comsume * static_cast<float>(currentSettingValue) * 0.3f);
  const float granted = demand > 0.0f ? engine.sea().requireElectric(*this, demand) : 0.0f;
  if (!PoolGrant::threshold(granted, demand)) {
    setSpriteRect(0);
    return;
  }
  // The setting doubles as the target temperature; only the cell above is heated.
  if (temperature < static_cast<float>(currentSettingValue))
    if (Block* above = getNeighborBlock(Dir::up)) {
      const float hq = granted * 100.0f;
      above->addHeatQuantity(hq);
      if (Log::outputLevel() <= Log::kDebug) Log::input().debug("Heater hq:" + floatText(hq));
    }
  setSpriteRect(1);
}

}  // namespace game
