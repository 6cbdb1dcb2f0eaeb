// Electric motors: scaled grant of the request, eased output.
#include "game/Blocks/Machines/Engines/ElectricMotor.h"

#include <cmath>

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Machines/PoolerEngineSound.h"

namespace game {

void ElectricMotor::update(BlocksEngine& engine) {
  ThrottleEngine::update(engine);
  if (m_isNeedDelete) return;
  if (getIsBroken()) {
    putOutput(0.0f);
    onBrokenTick();
    return;
  }
  // The rule returns at once in cells other than the origin, while afterRule() runs in each intact
  // cell, so per-cell visuals belong there.
  putMeRule();
  afterRule();
}

void ElectricMotor::putMeRule() {
  if (!isOrigin()) return;
  // The absolute value keeps the request positive in reverse; a zero throttle or direction
  // requests nothing.
  const float requested = std::fabs(comsume * powerBarValue * static_cast<float>(powerDirection));
  const float share = PoolGrant::electricScaled(sea(), *this, requested);
  if (share > 0.0f) {
    const float out = eased.step(powerBarValue, maxMeOutput, powerDirection);
    // A partial grant scales the delivered power, not the easing: with a share of 0.5 and an eased
    // output of 4000, 2000 is put before efficiency.
    putOutput(share * out * getEfficiency());
    PoolerEngineSound::electorEngineVolume += powerBarValue;
    showWorking(true);
    return;
  }
  eased.idle();
  putOutput(0.0f);
  showWorking(false);
}

void ElectricMotor::applySettingValue() {
  const float v = static_cast<float>(getCurrentSettingValue());
  maxMeOutput = v;
  comsume = v * 0.01f;
}

void ElectricMotor::onSettingValueChange() {
  applySettingValue();
  // Sets the step to a tenth of the remaining gap, so a new maximum is also approached gradually:
  // at throttle 0.5, maximum 5600 and output 800 it is 0.1 * (2800 - 800) = 200.
  eased.outPutAcc = 0.1f * (powerBarValue * maxMeOutput - eased.outputMe);
}

void ElectricMotor::onPoolerModeInitFinish() {
  ThrottleEngine::onPoolerModeInitFinish();
  applySettingValue();
}

}  // namespace game
