/*
 * Gives a ship body a vertical push at one float point and turns it back upright. Initialized sets
 * the float point and tonnage, start finds the body, and fixedUpdate moves the point to world
 * space and applies the result of floatForce there. update works apart from the force, on the
 * transform's rotation alone.
 */
#include "game/Pooler/Career/LowBuoyancy.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// The limit shrinks with depth but stays positive: 5 at height 0, 0.18 at -0.241, where it meets
// the constant. Far under, at pY -1 with water at 0, c is 0.18 and the force is the tonnage plus
// 0.36 of the weight, so depth adds no further push.
float LowBuoyancy::floatForce(float pY, float waterHeight, float tonnage, float g, float m) {
  const float h = waterHeight - pY;
  const float lim = pY >= -0.241f ? 5.0f + 20.0f * std::min(pY, 0.0f) : 0.1800003f;
  const float c = h > 0.0f ? std::min(h, lim) : std::max(h, -lim);
  const float t = tonnage > 0.0f && pY > 0.0f ? 0.0f : tonnage;
  // The clamp at zero means the force never pulls down harder than the weight.
  const float lift = std::max(0.0f, t - g * m * (2.0f * c + 1.0f));
  return g * m + lift;
}

void LowBuoyancy::Initialized(float t, glm::vec3 weightCenter, float) {
  l_floatCenter = glm::vec3(weightCenter.x, 0.0f, weightCenter.z);
  tonnage = t;
}

void LowBuoyancy::start() {
  rigidbody = gameObject()->getComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigidbody.get()) body->setDrag(1.0f);
}

void LowBuoyancy::fixedUpdate() {
  engine::Rigidbody* body = rigidbody.get();
  if (!body) return;
  const engine::PhysicsWorld* world = engine::PhysicsWorld::current();
  const float g = world ? world->gravity().y : -9.81f;
  floatCenter = transform()->transformPoint(l_floatCenter);
  body->addForceAtPosition(
      glm::vec3(0.0f, floatForce(floatCenter.y, waterHeight, tonnage, g, body->mass()), 0.0f), floatCenter);
}

void LowBuoyancy::update() {
  engine::Transform* t = transform();
  const glm::vec3 e = t->eulerAngles();
  if (e.x == 0.0f && e.z == 0.0f) return;
  const glm::quat now = t->rotation();
  glm::quat level = engine::Transform::eulerToQuat(glm::vec3(0.0f, e.y, 0.0f));
  if (glm::dot(now, level) < 0.0f) level = -level;  // the short way round
  // A 0.02 s frame closes a tenth of the tilt; from 0.2 s on, the clamp levels it in one frame
  // without overshoot.
  const float k = std::clamp(5.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
  t->setRotation(glm::normalize(glm::lerp(now, level, k)));
}

}  // namespace game
