// Constant source rules.
#include "game/Blocks/Machines/Sensors/FunctionGenerator.h"

#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

// Emits a fixed level from one side for as long as isWork is set. Taps, presses and incoming
// signals change isWork, and update acts on it at the next tick. The level is worked out only at
// play start and on a setting change, so both hooks must refresh outputValue.
std::vector<SyntInfo> FunctionGenerator::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 1}, {"silicon", 2}, {"steel", 1}}, 1);
}

void FunctionGenerator::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  functionGeneratorRule(engine);
}

void FunctionGenerator::functionGeneratorRule(BlocksEngine& engine) {
  if (!isWork) {
    setSpriteRect(kSpriteOff);
    return;
  }
  SignalNet::put(engine, this, getRelativeDirPoint(kOutputSide), outputValue);
  setSpriteRect(kSpriteOn);
}

void FunctionGenerator::onWorldModeClick() {
  MachineType::onWorldModeClick();
  isWork = !isWork;
}

void FunctionGenerator::onPreesButtonClick(bool isClick) {
  // A press toggles and the release is ignored, so the state outlasts the button.
  if (isClick) isWork = !isWork;
}

void FunctionGenerator::onReciverWe(float value, int putterDir, Block* /*putter*/) {
  // Signals from the output side are ignored, so whatever the generator feeds cannot switch it.
  if (putterDir == getRelativeDir(kOutputSide)) return;
  isWork = value > LogicGate::StandardVoltage;
}

void FunctionGenerator::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // A setting of 3 gives 3.9.
  outputValue = static_cast<float>(currentSettingValue) + kFraction;
}

void FunctionGenerator::onSettingValueChange() {
  MachineType::onSettingValueChange();
  outputValue = static_cast<float>(currentSettingValue) + kFraction;
}

}  // namespace game
