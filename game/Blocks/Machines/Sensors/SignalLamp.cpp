// Signal lamp rules.
#include "game/Blocks/Machines/Sensors/SignalLamp.h"

#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

std::vector<SyntInfo> SignalLamp::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 1}, {"steel", 1}, {"semiconductor", 2}}, 1);
}

void SignalLamp::update(BlocksEngine& engine) {
  MachineType::update(engine);  // joins the wifi list at its first tick
  if (m_isNeedDelete) return;
  checkStateRule(engine);
}

void SignalLamp::checkStateRule(BlocksEngine& /*engine*/) {
  setSpriteRect(voltage > LogicGate::StandardVoltage ? kSpriteOn : kSpriteOff);
  voltage = 0.0f;
}

}  // namespace game
