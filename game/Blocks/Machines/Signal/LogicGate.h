// Signal levels every machine family compares with: a value above StandardVoltage is on;
// buttons, gates and detectors push the high or the low level.
#pragma once

namespace game {

class LogicGate {
 public:
  static constexpr float StandardVoltage = 500.0f;
  static constexpr float StandardHeightVoltage = 1001.0f;
  static constexpr float StandardLowVoltage = 301.0f;
};

}  // namespace game
