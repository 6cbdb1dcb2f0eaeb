// The two-input gates: inputs, the input-clearing count and the seven rules.
#include "game/Blocks/Machines/Signal/AndGate.h"

#include "game/Blocks/Machines/Signal/GateMath.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

namespace {
// Neighbours store values in two inputs between ticks; each tick a rule combines them into
// voltage, which is pushed out on one side. AND is built into the class, while the other six rules
// are free functions that fill voltage and return whether they produced a result. The logic rules
// output the standard high or low level, the arithmetic ones a number.
constexpr float level(bool on) {
  return on ? LogicGate::StandardHeightVoltage : LogicGate::StandardLowVoltage;
}
// The comparison is strict, so a value exactly at the standard voltage counts as low.
bool high(float v) { return v > LogicGate::StandardVoltage; }
}  // namespace

std::vector<SyntInfo> AndGate::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"semiconductor", 3}, {"silicon", 1}}, 2);
}

void AndGate::onReciverWe(float value, int putterDir, Block* /*putter*/) {
  // Input sides turn with the gate: relative side 0 feeds the first input and side 2 the second,
  // and values from the other sides are ignored. A later value on the same side replaces the
  // earlier one.
  if (putterDir == getRelativeDir(0))
    voltage1 = value;
  else if (putterDir == getRelativeDir(2))
    voltage2 = value;
}

void AndGate::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  logicGateRule(engine);
  // Counted after the rule, so this tick's output is formed before the count can clear the inputs.
  GateMath::countInputTick(inputStack, voltage1, voltage2);
}

void AndGate::logicGateRule(BlocksEngine& engine) {
  voltage = level(high(voltage1) && high(voltage2));
  pushOutput(engine);
}

void AndGate::pushOutput(BlocksEngine& engine) {
  SignalNet::put(engine, this, getRelativeDirPoint(1), voltage);
}

namespace gate_rules {

bool orRule(AndGate& g) {
  g.voltage = level(high(g.voltage1) || high(g.voltage2));
  return true;
}
bool addRule(AndGate& g) {
  g.voltage = GateMath::out(GateMath::add(GateMath::t(g.voltage1), GateMath::t(g.voltage2)));
  return true;
}
bool decRule(AndGate& g) {
  // Order matters here, as in division and remainder: the first input is the left operand, so 7
  // and 3 give a difference of 4.
  g.voltage = GateMath::out(GateMath::sub(GateMath::t(g.voltage1), GateMath::t(g.voltage2)));
  return true;
}
bool mulRule(AndGate& g) {
  g.voltage = GateMath::out(GateMath::mul(GateMath::t(g.voltage1), GateMath::t(g.voltage2)));
  return true;
}
bool divRule(AndGate& g) {
  // A second input of exactly 0 returns before voltage is written, leaving the previous result in
  // place.
  if (g.voltage2 == 0.0f) return false;
  g.voltage = GateMath::out(GateMath::div(GateMath::t(g.voltage1), GateMath::t(g.voltage2)));
  return true;
}
bool remainderRule(AndGate& g) {
  if (g.voltage2 == 0.0f) return false;
  g.voltage = GateMath::out(GateMath::rem(GateMath::t(g.voltage1), GateMath::t(g.voltage2)));
  return true;
}

}  // namespace gate_rules

}  // namespace game
