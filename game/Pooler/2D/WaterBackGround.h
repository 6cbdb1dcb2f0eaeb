// The water behind the 2D view of the ship. Its top edge is the 2D sea line: it follows the 3D
// sea around the submarine, mapped from the part assembly's height range onto the hull's, and
// tilts with the submarine's roll, so the hull's water ring floods at the right height.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Pooler/SeaRun.h"

namespace game {

class WaterBackGround : public engine::Component {
 public:
  static constexpr float kHalfHeight = 50.0f;  // the background is 100 units tall

  // The sea line and the ranges of the current run.
  static WaterBackGroundRun& run() { return SeaRun::current().water; }
  // A height of the 3D assembly mapped onto the 2D view (a2DBottom when the 3D range is empty).
  static float MapWater3DTo2D(float y);

  void start() override;
  void update() override;
  // Turns the background's position about centre by angle degrees about axis and sets its
  // rotation to that turn.
  void rotateAround(glm::vec3 centre, glm::vec3 axis, float angle);
};

}  // namespace game
