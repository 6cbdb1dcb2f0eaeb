// Levelling and surface gravity of an AI boat.
#include "game/Pooler/3D/SubStabilization.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Pooler/3D/Buoyancy.h"

namespace game {

void SubStabilization::fixedUpdate() {
  engine::Transform* t = transform();
  const glm::vec3 e = t->eulerAngles();
  if (e.x != 0 || e.z != 0) {
    // Keeps the current yaw, so levelling does not turn the boat.
    const glm::quat level = glm::quat(glm::radians(glm::vec3(0, e.y, 0)));
    // With a step of 0.02 s the blend is 5 * 0.02 = 0.1, so a small tilt of 10 degrees drops to
    // about 9. Blending shortens the quaternion, hence the normalize.
    t->setRotation(
        glm::normalize(glm::lerp(t->rotation(), level, lerpSpeed * engine::Time::fixedDeltaTime())));
  }
  if (!openGravityStabilization) return;
  seaLevel = Buoyancy::getWaterHeight(t->position());
  if (engine::Rigidbody* body = gameObject()->getComponent<engine::Rigidbody>())
    body->setUseGravity(t->localPosition().y > seaLevel);
}

}  // namespace game
