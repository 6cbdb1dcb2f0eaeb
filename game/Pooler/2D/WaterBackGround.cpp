// The 2D sea line from the 3D sea.
#include "game/Pooler/2D/WaterBackGround.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

// Linear and not clamped: with 3D range -2..2 and 2D range -8..8, y 1 gives -8 + 3/4 * 16 = 4, and
// heights outside the range run on past the ends.
float WaterBackGround::MapWater3DTo2D(float y) {
  const WaterBackGroundRun& r = run();
  // Scales with the range's values; the tiny floor keeps it above zero when both ends are 0, which
  // would otherwise divide by zero.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(r.a3DTop), std::fabs(r.a3DBottom)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  if (std::fabs(r.a3DTop - r.a3DBottom) < tolerance) return r.a2DBottom;
  return r.a2DBottom + (y - r.a3DBottom) / (r.a3DTop - r.a3DBottom) * (r.a2DTop - r.a2DBottom);
}

void WaterBackGround::start() { run().transform_ = transform(); }

void WaterBackGround::update() {
  engine::Transform* t = transform();
  const MainSubmarine* sub = MainSubmarine::instance.get();
  glm::vec3 local{0, 0, 10};
  float roll = 0;
  if (sub) roll = sub->transform()->localEulerAngles().z;
  // Deeper than this, local.y stays 0 and the water line sits at kHalfHeight.
  if (MainSubmarine::run().deep <= 100) {
    glm::vec3 sea{0, MainSubmarine::run().seaLevel, 0};
    if (sub) {
      const glm::vec3 p = sub->transform()->position();
      // Measured in the submarine's own space, straight above or below it, so depth and tilt are
      // both included.
      sea = sub->transform()->inverseTransformPoint({p.x, MainSubmarine::run().seaLevel, p.z});
    }
    local.y = MapWater3DTo2D(sea.y) - kHalfHeight;
  }
  t->setLocalPosition(local);
  run().waterLevelY = local.y + kHalfHeight;
  // The position was set anew above, so the turns do not add up from frame to frame.
  rotateAround({0, 0, 0}, {0, 0, 1}, -roll);
}

void WaterBackGround::rotateAround(glm::vec3 centre, glm::vec3 axis, float angle) {
  engine::Transform* t = transform();
  const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::normalize(axis));
  t->setPosition(centre + turn * (t->position() - centre));
  t->setRotation(turn);
}

}  // namespace game
