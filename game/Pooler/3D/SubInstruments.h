// The HUD instruments the submarine body feeds each physics step (radar, gyro, depth gauge).
// The HUD sets `instance` while it lives; without one the body feeds nothing.
#pragma once
#include <glm/vec2.hpp>

namespace game {

class SubInstruments {
 public:
  static inline SubInstruments* instance = nullptr;
  virtual ~SubInstruments() = default;
  // Heading in degrees, 0..360.
  virtual void setAngle(float /*angle*/) {}
  virtual void setSpeed(float /*speed*/) {}
  // World position (x, z).
  virtual void setLocation(glm::vec2 /*location*/) {}
  virtual void setDepth(float /*deep*/, float /*verticalSpeed*/) {}
};

}  // namespace game
