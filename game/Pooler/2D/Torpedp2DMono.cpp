/*
 * Moves by elapsed time, so at speed 7 the run from x 0 to the end takes about 29 seconds at any
 * frame rate.
 */
#include "game/Pooler/2D/Torpedp2DMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Torpedp2DMono::update() {
  engine::Transform* t = transform();
  glm::vec3 p = t->localPosition();
  p.x -= speed * engine::Time::deltaTime();
  p.z = kFrontZ;
  t->setLocalPosition(p);
  if (p.x <= kEndX) engine::destroy(gameObject());
}

}  // namespace game
