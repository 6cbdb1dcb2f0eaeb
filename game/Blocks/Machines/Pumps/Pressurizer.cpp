// The pressurizer's switching and setting; it acts on nothing.
#include "game/Blocks/Machines/Pumps/Pressurizer.h"

#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

void Pressurizer::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  onSettingValueChange();
}

void Pressurizer::onSettingValueChange() {
  addPress = static_cast<float>(currentSettingValue);
  isFollowSettingValue = currentSettingValue != 0;
}

void Pressurizer::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  if (isFollowSettingValue) {
    isWork = voltage > LogicGate::StandardVoltage;
    return;
  }
  addPress = voltage;
  isWork = true;
}

}  // namespace game
