// LowBuoyancy: the simple float of a built parked ship, which has no gravity of its own. Each
// physics step a vertical force at one float point (the ship's weight centre at y 0) pulls it
// back to the water level; each frame its roll and pitch ease back to level.
//
// With g the vertical gravity (negative), m the body's mass, p.y the float point's height:
//   h = waterHeight - p.y; lim = p.y >= -0.241 ? 5 + 20 x min(p.y, 0) : 0.1800003
//   c = h > 0 ? min(h, lim) : max(h, -lim); T = tonnage > 0 and p.y > 0 ? 0 : tonnage
//   force = g x m + max(0, T - g x m x (2c + 1))
//     at the water level: tonnage upward; 0.5 above it: the weight alone (it falls).
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

namespace game {

class LowBuoyancy : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody> rigidbody;
  glm::vec3 floatCenter{0.0f};    // the float point in world space
  glm::vec3 l_floatCenter{0.0f};  // the float point in the ship's frame
  float tonnage = 0;
  float waterHeight = 0;  // the sea line

  // The vertical force at a float point at height pY on a body of mass m.
  static float floatForce(float pY, float waterHeight, float tonnage, float g, float m);

  // shipOffsetY is not used.
  void Initialized(float tonnage, glm::vec3 weightCenter, float shipOffsetY);

  void start() override;
  void fixedUpdate() override;  // buoyancy
  void update() override;       // stabilization
};

}  // namespace game
