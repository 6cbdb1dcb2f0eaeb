// The 2D sea line from the 3D sea.
#include "game/Pooler/2D/WaterBackGround.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

engine::Handle<engine::Transform> WaterBackGround::transform_;
float WaterBackGround::waterLevelY = 0;
float WaterBackGround::a2DTop = 5;
float WaterBackGround::a2DBottom = -5;
float WaterBackGround::a3DTop = 5;
float WaterBackGround::a3DBottom = -5;

void WaterBackGround::resetStatics() {
  waterLevelY = 0;
  a2DTop = a3DTop = 5;
  a2DBottom = a3DBottom = -5;
}

float WaterBackGround::MapWater3DTo2D(float y) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a3DTop), std::fabs(a3DBottom)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  if (std::fabs(a3DTop - a3DBottom) < tolerance) return a2DBottom;
  return a2DBottom + (y - a3DBottom) / (a3DTop - a3DBottom) * (a2DTop - a2DBottom);
}

void WaterBackGround::start() { transform_ = transform(); }

void WaterBackGround::update() {
  engine::Transform* t = transform();
  const MainSubmarine* sub = MainSubmarine::instance.get();
  glm::vec3 local{0, 0, 10};
  float roll = 0;
  if (sub) roll = sub->transform()->localEulerAngles().z;
  if (MainSubmarine::deep <= 100) {
    glm::vec3 sea{0, MainSubmarine::seaLevel, 0};
    if (sub) {
      const glm::vec3 p = sub->transform()->position();
      sea = sub->transform()->inverseTransformPoint({p.x, MainSubmarine::seaLevel, p.z});
    }
    local.y = MapWater3DTo2D(sea.y) - kHalfHeight;
  }
  t->setLocalPosition(local);
  waterLevelY = local.y + kHalfHeight;
  rotateAround({0, 0, 0}, {0, 0, 1}, -roll);
}

void WaterBackGround::rotateAround(glm::vec3 centre, glm::vec3 axis, float angle) {
  engine::Transform* t = transform();
  const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::normalize(axis));
  t->setPosition(centre + turn * (t->position() - centre));
  t->setRotation(turn);
}

}  // namespace game
