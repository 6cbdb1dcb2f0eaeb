// What the sea's weapons share: the effects they leave and the computed arc of the gun shell and
// the thrown depth charge.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The weapon's object built from its template, and its component T; null (nothing left
// behind, a log line) when the template does not load or lacks T.
engine::GameObject* makeWeaponObject(const char* path, bool (*hasWeapon)(const engine::GameObject&));
template <class T>
T* makeWeapon(const char* path) {
  engine::GameObject* made =
      makeWeaponObject(path, [](const engine::GameObject& o) { return o.getComponent<T>() != nullptr; });
  return made ? made->getComponent<T>() : nullptr;
}

// An effect template at a world position, removed after 5 s; nothing for an empty or missing
// template.
engine::GameObject* showWeaponEffect(const std::string& path, glm::vec3 at);
// Tells the sea camera that a weapon is going away (it returns to the submarine when it was
// following it).
void weaponGone(engine::Transform* weapon);

// A ballistic arc from a launcher: speed v0 along the launcher's forward, gravity g, stepped by
// 0.04 s of arc time per physics step. The elevation is the unsigned angle between the forward
// and its horizontal part, so a launcher pointing down throws upwards just as far.
//   each step: t += 0.04;  x = t v0 cos r;  y = t v0 sin r - g t^2 / 2
//              position = startPosition + convertQ (0, y, x);  pitch = -atan(v2 / v1)
struct ComputedArc {
  static constexpr float kStep = 0.04f;

  float v0 = 0, v02 = 0, radian = 0, g = 1, v1 = 0, v2 = 0, x = 0, y = 0, t = 0, speedAngle = 0;
  glm::vec3 startPosition{0.0f}, startEulrAngle{0.0f};
  glm::quat convertQ{1, 0, 0, 0};  // the launcher's horizontal heading

  void setUp(const engine::Transform& launcher, float startSpeed);
  struct Pose {
    glm::vec3 position, localEulerAngles;
  };
  Pose step();
};

}  // namespace game
