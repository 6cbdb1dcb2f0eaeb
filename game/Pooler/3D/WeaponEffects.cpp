/*
 * Creates weapon and effect objects from templates and computes the ballistic arc. An arc needs
 * setUp() first, which fixes the start, heading and elevation; each step() then advances its time
 * and returns a pose computed from the start, not from the previous pose.
 */
#include "game/Pooler/3D/WeaponEffects.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

constexpr float kEffectLife = 5.0f;

}  // namespace

engine::GameObject* makeWeaponObject(const char* path, bool (*hasWeapon)(const engine::GameObject&)) {
  engine::GameObject* made = engine::instantiate(path);
  if (made && hasWeapon(*made)) return made;
  Log::input().warn(std::string("no weapon template \"") + path + "\": nothing is launched");
  // Reached with an object only when it lacks the component; destroying it keeps a useless object
  // out of the scene.
  if (made) engine::destroy(made);
  return nullptr;
}

engine::GameObject* showWeaponEffect(const std::string& path, glm::vec3 at) {
  // Checking for the file first lets a missing effect pass silently, unlike a missing weapon,
  // which is logged.
  if (path.empty() || engine::Resources::fileFor(path, engine::ResourceKind::Json).empty()) return nullptr;
  engine::GameObject* effect = engine::instantiate(path);
  if (!effect) return nullptr;
  effect->transform()->setPosition(at);
  // Removal is already scheduled on return, so callers must not keep the raw pointer beyond that
  // time.
  engine::destroy(effect, kEffectLife);
  return effect;
}

void weaponGone(engine::Transform* weapon) {
  if (SubCamera* camera = SubCamera::instance.get()) camera->onFollowTransformDestory(weapon);
}

void ComputedArc::setUp(const engine::Transform& launcher, float startSpeed) {
  startPosition = launcher.position();
  startEulrAngle = launcher.eulerAngles();
  v0 = startSpeed;
  v02 = v0 * v0;
  t = 0;
  const glm::vec3 forward = launcher.forward();
  const glm::vec3 flat(forward.x, 0, forward.z);
  const float flatLength = glm::length(flat);
  if (flatLength < 1e-6f) {
    // Straight up or down: no heading to keep, and no elevation to measure.
    convertQ = glm::quat(1, 0, 0, 0);
    radian = 0;
    return;
  }
  convertQ = glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
  // Rounding can push the cosine of a level launcher slightly above 1, where acos gives NaN; the
  // clamp prevents it. A forward of (0, 0.5, 0.866) gives 30 degrees.
  radian = std::acos(std::clamp(glm::dot(forward, flat) / (glm::length(forward) * flatLength), -1.0f, 1.0f));
}

ComputedArc::Pose ComputedArc::step() {
  t += kStep;
  v1 = v0 * std::cos(radian);
  v2 = v0 * std::sin(radian) - g * t;
  x = t * v0 * std::cos(radian);
  y = t * v0 * std::sin(radian) - 0.5f * g * t * t;
  speedAngle = glm::degrees(std::atan(v2 / v1));
  // Distance travelled goes on z and height on y before the heading turns them. With v0 = 10, g =
  // 1 and a level launch, the first step gives x = 0.4 and y = -0.0008.
  return {startPosition + convertQ * glm::vec3(0, y, x), {-speedAngle, startEulrAngle.y, startEulrAngle.z}};
}

}  // namespace game
