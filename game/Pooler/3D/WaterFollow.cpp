/*
 * Copies the submarine's x and z into this object's local position every update and holds its
 * height; without a submarine it stays put.
 */
#include "game/Pooler/3D/WaterFollow.h"

#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

void WaterFollow::start() {
  // A transform assigned beforehand wins over the global submarine.
  if (!selfSubTrans)
    if (MainSubmarine* sub = MainSubmarine::instance.get()) selfSubTrans = sub->transform();
}

void WaterFollow::update() {
  if (const engine::Transform* sub = selfSubTrans.get()) {
    const glm::vec3 p = sub->position();
    transform()->setLocalPosition({p.x, kSurfaceY, p.z});
  }
}

}  // namespace game
