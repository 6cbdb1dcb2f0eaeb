// Alarm rules: sound selection, the blink cycle and the relayed level.
#include "game/Blocks/Machines/Sensors/Alarm.h"

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

// Turns the strongest input since the last update into sound and a blinking picture. onReciverWe
// records the input and relays the level of the current blink phase; update then runs
// checkStateRule, which advances the phase, and clears the input. The alarm therefore falls silent
// unless it is driven again before each update.
std::vector<SyntInfo> Alarm::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}, {"circuitBoard", 1}, {"semiconductor", 1}}, 1);
}

void Alarm::initSound() {
  // A setting read from a file may lie outside the selector's range.
  selectedSound = std::clamp(currentSettingValue, 0, kSounds - 1);
  const Sound& sound = kSoundTable[selectedSound];
  // Alarms share the clips, so a sound is loaded only while its slot is empty.
  if (!audioClipArr[selectedSound]) audioClipArr[selectedSound] = engine::AudioClips::load(sound.path);
  soundOutputMaxStack = sound.periods;
}

void Alarm::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  initSound();
}

void Alarm::onSettingValueChange() {
  MachineType::onSettingValueChange();
  initSound();
}

void Alarm::onReciverWe(float value, int /*putterDir*/, Block* putter) {
  // Only a level above the one already held passes, which stops a relayed signal from circling
  // between neighbours. The negated tests also reject NaN.
  if (!(value > 0.0f) || !(value > voltage) || !grid) return;
  voltage = value;
  outPutVoltage = isOutputHightVoltage ? LogicGate::StandardHeightVoltage : LogicGate::StandardLowVoltage;
  SignalNet::putAround(*grid, this, coor, outPutVoltage, putter);
}

void Alarm::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  checkStateRule(engine);
  voltage = 0.0f;
}

void Alarm::checkStateRule(BlocksEngine& /*engine*/) {
  if (!(voltage > LogicGate::StandardVoltage)) {
    setSpriteRect(kSpriteSilent);
    sea().stopSound();
    outputStack = kRestStack;
    isOutputHightVoltage = false;
    return;
  }
  if (const auto& clip = audioClipArr[std::clamp(selectedSound, 0, kSounds - 1)]) sea().playSound(clip, true);
  ++outputStack;
  // The longer period must be tested first, or the low branch would catch every count above it.
  // With periods 6 and 4 the rest count 200 becomes 201, giving high and a reset to 0; counts 1 to
  // 4 stay high, 5 and 6 are low, and 7 starts again.
  if (outputStack > soundOutputMaxStack[0]) {
    isOutputHightVoltage = true;
    setSpriteRect(kSpriteHigh);
    outputStack = 0;
  } else if (outputStack > soundOutputMaxStack[1]) {
    isOutputHightVoltage = false;
    setSpriteRect(kSpriteLow);
  }
}

void Alarm::onWorldModeDestroy() {
  // The base keeps the air meter right (the alarm holds air like any solid).
  MachineType::onWorldModeDestroy();
  sea().stopSound();
}

}  // namespace game
