/*
 * Finds the light on its own object at start, then copies the run's light level and colour into it
 * every frame.
 */
#include "game/Pooler/3D/FollowLight.h"

#include "engine/core/GameObject.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

void FollowLight::start() { pointLight = gameObject()->getComponent<engine::Light>(); }

void FollowLight::update() {
  engine::Light* light = pointLight.get();
  if (!light) return;
  const MainSubmarineRun& sub = MainSubmarine::run();
  light->setEnabled(sub.lightLevel > 1);
  light->setColor(glm::vec3(sub.lightColor));
}

}  // namespace game
