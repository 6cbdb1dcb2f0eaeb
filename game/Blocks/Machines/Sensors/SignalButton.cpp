// Toggle switch and momentary button.
#include "game/Blocks/Machines/Sensors/SignalButton.h"

#include "engine/audio/AudioClips.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

// A press changes only the stored state and plays the click; the neighbours and the picture follow
// at the next tick. The momentary button shares the level push and the click but runs its own
// tick, which also switches it off again.
std::vector<SyntInfo> SignalButton::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"switchGate", 1}, {"steel", 1}}, 1);
}

void SignalButton::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  audioClip = engine::AudioClips::load(kClickPath);
}

void SignalButton::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  buttonRule(engine);
  // Raised every tick so that checkStateRule, which returns early without it, sets the picture
  // even when no press came.
  isStateChanged = true;
  checkStateRule();
}

void SignalButton::buttonRule(BlocksEngine& engine) {
  voltage = isTurnOn ? LogicGate::StandardHeightVoltage : LogicGate::StandardLowVoltage;
  SignalNet::putAround(engine, this, coor, voltage, nullptr);
}

void SignalButton::checkStateRule() {
  if (!isStateChanged) return;
  setSpriteRect(isTurnOn ? kSpriteOn : kSpriteOff);
  isStateChanged = false;
}

void SignalButton::press() {
  isTurnOn = !isTurnOn;
  isStateChanged = true;
  playClick();
}

void SignalButton::playClick() {
  if (audioClip) sea().playSound(audioClip, false);
}

void RefailButton::update(BlocksEngine& engine) {
  // The solid rules of the base, not the switch's own tick.
  MachineBlock<SolidBlock>::update(engine);
  if (m_isNeedDelete) return;
  buttonRule(engine);
  setSpriteRect(isTurnOn ? kSpriteOn : kSpriteOff);
  if (!isTurnOn) return;
  // After a press the count goes 0, 1, 2 over two high ticks; the third still pushes high above,
  // then switches off, so the fourth pushes low.
  if (refailStack > 1)
    isTurnOn = false;
  else
    ++refailStack;
}

void RefailButton::press() {
  isTurnOn = true;
  isStateChanged = true;
  playClick();
  // Restarting the count lets a press while already on extend the pulse by three full ticks.
  refailStack = 0;
}

}  // namespace game
