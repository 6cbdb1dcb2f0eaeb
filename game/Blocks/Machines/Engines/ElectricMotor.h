// The electric motors: their maximum power is the settings value and they draw a hundredth
// of it per tick at full throttle, delivering in proportion to what the batteries grant.
#pragma once
#include "game/Blocks/Machines/Engines/ThrottleEngine.h"

namespace game {

class ElectricMotor : public ThrottleEngine {
 public:
  using ThrottleEngine::ThrottleEngine;

  void update(BlocksEngine& engine) override;
  void onSettingValueChange() override;
  void onPoolerModeInitFinish() override;

  // The origin's tick: draw, ease, put.
  virtual void putMeRule();

  float comsume = 0.0f;

 protected:
  // The origin worked this tick (true) or stood (false).
  virtual void showWorking(bool /*working*/) {}
  // Every intact cell after the origin's rule.
  virtual void afterRule() {}
  // Every cell of a broken motor, after putting 0.
  virtual void onBrokenTick() {}
  void applySettingValue();
};

}  // namespace game
