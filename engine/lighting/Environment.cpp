/*
 * Works out, on the CPU, the fog share and underwater dimming of a point from one shared settings
 * object.
 */
#include "engine/lighting/Environment.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Environment::fogFactor(float distance) const {
  if (!fog) return 0.0f;
  // An empty or reversed range becomes a hard step at fogEnd, which also keeps the division below
  // from meeting zero.
  if (fogEnd <= fogStart) return distance >= fogEnd ? 1.0f : 0.0f;
  return std::clamp((distance - fogStart) / (fogEnd - fogStart), 0.0f, 1.0f);
}

float Environment::depthFactor(float y) const {
  if (!depthDarkening || y >= surfaceHeight) return 1.0f;
  return std::max(minBrightness, std::exp(-(surfaceHeight - y) * darkeningPerMetre));
}

Environment& Environment::current() {
  static Environment environment;
  return environment;
}

}  // namespace engine
