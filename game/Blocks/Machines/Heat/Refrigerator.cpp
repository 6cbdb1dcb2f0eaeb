// Electric cooler.
#include "game/Blocks/Machines/Heat/Refrigerator.h"

#include <cmath>

#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

// Cools its own cell with electricity, one step per update, as long as isWork is set. Signals, the
// start-up bind, clicks and the bound button all write that flag, and refrigeratorRule reads it
// after the base update has left the block alive.
std::vector<SyntInfo> Refrigerator::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 4}, {"chlorine", 5}, {"circuitBoard", 6}}, 1);
}

void Refrigerator::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  isWork = voltage > LogicGate::StandardVoltage;
}

void Refrigerator::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  isWork = getCurrentBindId() == BindId::OnAtStart;
}

void Refrigerator::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  refrigeratorRule(engine);
}

void Refrigerator::refrigeratorRule(BlocksEngine& engine) {
  if (!isWork) {
    setSpriteRect(0);
    return;
  }
  const float setting = static_cast<float>(currentSettingValue);
  // The setting may be negative, so its size counts: -200 asks for 200. A setting of 0 asks for
  // nothing, is granted nothing and leaves the machine on picture 1.
  const float demand = std::fabs(comsume * setting);
  const float granted = demand > 0.0f ? engine.sea().requireElectric(*this, demand) : 0.0f;
  // Any grant at all runs it.
  if (!(granted > 0.0f)) {
    setSpriteRect(1);
    return;
  }
  setSpriteRect(2);
  // Power has been drawn by now even if the cell is cold enough. A grant of 200 takes 200 x 100 /
  // 3, about 6667 units of heat, with no clamp at the setting.
  if (temperature > setting) addHeatQuantity(-granted * 100.0f / 3.0f);
}

}  // namespace game
