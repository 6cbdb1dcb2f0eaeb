// The single-input gates and the switch: NOT, comparator, two-way switch.
#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/ComparatorGate.h"
#include "game/Blocks/Machines/Signal/GateMath.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "game/Blocks/Machines/Signal/SwitchGate.h"

namespace game {

// ---- NOT --------------------------------------------------------------------------------

std::vector<SyntInfo> LogicGate::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"semiconductor", 3}, {"silicon", 1}}, 2);
}

// putterDir is a grid direction, so the gate's own side 3 is turned into one before comparing.
// Values from the other three sides are ignored.
void LogicGate::onReciverWe(float value, int putterDir, Block* /*putter*/) {
  if (putterDir == getRelativeDir(3)) voltage1 = value;
}

void LogicGate::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  // The rule must run before the count: on a clearing tick the reverse order would zero an input
  // that had just arrived before the gate had read it.
  checkStateRule(engine);
  GateMath::countInputTick(inputStack, voltage1);
}

void LogicGate::checkStateRule(BlocksEngine& engine) {
  // The comparison is strict, so an input of exactly 500 is still off and gives 1001. With no
  // input voltage1 is 0, so an unconnected gate also pushes 1001.
  voltage = voltage1 > StandardVoltage ? StandardLowVoltage : StandardHeightVoltage;
  SignalNet::put(engine, this, getRelativeDirPoint(1), voltage);
}

// ---- comparator -------------------------------------------------------------------------

std::vector<SyntInfo> ComparatorGate::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 1}, {"silicon", 2}, {"steel", 1}}, 1);
}

void ComparatorGate::onReciverWe(float value, int putterDir, Block* /*putter*/) {
  // Three sides share one field, so the last arrival wins, even when it is smaller. The output
  // side is left out so that a value coming back from there cannot become the gate's own input.
  if (putterDir != getRelativeDir(1)) voltage1 = value;
}

void ComparatorGate::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  checkStateRule(engine);
  GateMath::countInputTick(inputStack, voltage1);
}

void ComparatorGate::checkStateRule(BlocksEngine& engine) {
  comparatorValue = static_cast<float>(currentSettingValue);
  // Equality counts as not greater: with a setting of 400, an input of 400 gives 301 and 400.5
  // gives 1001.
  voltage = voltage1 > comparatorValue ? LogicGate::StandardHeightVoltage : LogicGate::StandardLowVoltage;
  SignalNet::put(engine, this, getRelativeDirPoint(1), voltage);
  setSpriteRect(voltage > LogicGate::StandardVoltage ? kSpriteOn : kSpriteOff);
}

// ---- switch -----------------------------------------------------------------------------

std::vector<SyntInfo> SwitchGate::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"cable", 2}, {"steel", 1}}, 2);
}

// Sides 3 and 1 carry the signal, while the front and back control the switch. A control value
// sets the state outright, so a 301 arriving there turns off a switch that was clicked on.
void SwitchGate::onReciverWe(float value, int putterDir, Block* /*putter*/) {
  if (putterDir == getRelativeDir(3))
    leftValue = value;
  else if (putterDir == getRelativeDir(1))
    rightValue = value;
  else
    isWork = value > LogicGate::StandardVoltage;
}

void SwitchGate::onWorldModeClick() {
  MachineType::onWorldModeClick();
  isWork = !isWork;
}

void SwitchGate::onPreesButtonClick(bool isClick) {
  // Only the call with isClick true toggles; reacting to both values would undo the change at
  // once.
  if (isClick) isWork = !isWork;
}

void SwitchGate::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  isWork = getCurrentBindId() == BindId::OnAtStart;
}

void SwitchGate::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  switchGateRule(engine);
}

void SwitchGate::switchGateRule(BlocksEngine& engine) {
  if (!isWork) {
    setSpriteRect(kSpriteOff);
    return;
  }
  // The sides cross over: what came in on side 3 leaves on side 1 and the reverse, so 1001 from
  // the left goes out as 1000.99. Both stored values are sent again on each tick while the switch
  // is on.
  SignalNet::put(engine, this, getRelativeDirPoint(1), leftValue - Cable::Voltage_Drop);
  SignalNet::put(engine, this, getRelativeDirPoint(3), rightValue - Cable::Voltage_Drop);
  setSpriteRect(kSpriteOn);
}

}  // namespace game
