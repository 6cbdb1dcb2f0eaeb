// Eased engine output.
#include "game/Blocks/Machines/EasedOutput.h"

#include <cmath>

namespace game {

float EasedOutput::step(float throttle, float maxOutput, int direction) {
  float out = outPutAcc + lastOutputMe;
  if (std::fabs(out) < 1.0f) out = 0.0f;
  outputMe = out;
  // Fast from rest, slower once running.
  const float k = std::fabs(out) < 300.0f ? 0.3f : 0.1f;
  outPutAcc = k * (throttle * maxOutput * static_cast<float>(direction) - out);
  lastOutputMe = out;
  return out;
}

void EasedOutput::idle() {
  outputMe = 0.0f;
  lastOutputMe = 0.0f;
}

}  // namespace game
