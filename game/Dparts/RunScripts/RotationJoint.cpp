// The joint rules: axis pick, limit clamp, joystick step and steering step.
#include "game/Dparts/RunScripts/RotationJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/IUtils.h"

namespace game {

// Moves joint pieces by reading one local Euler angle, changing it, limiting it and writing it
// back. start records each piece's rest angle and opens its gate; update then feeds held sticks
// through headStep and baseStep into stickStep. Steering takes the other path, through steer and
// setAngle, and closes the gate, so the next stick step only reopens it. Both paths share the
// fields behind a Piece, and start must run first, since steering targets count from the rest
// angle.
float RotationJoint::getVector3Component(glm::vec3 vector3, glm::vec3 axis) {
  if (axis.x == 1.0f) return vector3.x;
  if (axis.y == 1.0f) return vector3.y;
  if (axis.z == 1.0f) return vector3.z;
  return 0.0f;
}

float RotationJoint::rotatelimit(float angle, const Limit& limit) {
  // With limits of -60 and 60, an angle of 350 wraps to -10 and passes, while 100 comes back as
  // 60.
  if (limit.size() != 2) return angle;
  const float a = IUtils::angleRoundIn180(angle);
  if (a < limit[0]) return limit[0];
  if (a > limit[1]) return limit[1];
  return a;
}

void RotationJoint::setAngle(float angle, engine::Transform* rotateTransform, float startAngle,
                             const Limit& rotateLimit, glm::vec3 axis, float speed) const {
  if (!rotateTransform) return;
  const glm::vec3 e = rotateTransform->localEulerAngles();
  const float target = rotatelimit(angle + startAngle, rotateLimit);
  float c = IUtils::angleRoundIn180(getVector3Component(e, axis));
  // The difference is taken round the circle: from 170 to -170 it is 20, so the piece turns
  // forward across the seam and not back through 340 degrees.
  const float d = IUtils::reviseAngleIn360(target - c);
  if (d > 0.2f) {
    const float step = d > 1.0f ? speed : speed * 0.2f;
    c += (d > 180.0f ? -1.0f : 1.0f) * step * engine::Time::deltaTime();
  } else if (d > 0.1f) {
    c = target;
  }
  // The stepped angle is limited again, so a long frame cannot carry the piece past a bound; the
  // other two angles keep the values read.
  rotateTransform->setLocalEulerAngles(compose(e, axis, rotatelimit(c, rotateLimit)));
}

std::optional<float> RotationJoint::stickStep(engine::Transform* piece, bool& gate, glm::vec3& euler,
                                              glm::vec3 axis, const Limit& limit, float delta) {
  if (!piece) return std::nullopt;
  if (!gate) {
    gate = true;
    return std::nullopt;
  }
  euler = piece->localEulerAngles();
  // The read angle may be 350 for -10: with limits of -30 and 30, a delta of 3 gives 353, which is
  // written as -7.
  const float n = rotatelimit(getVector3Component(euler, axis) + delta, limit);
  piece->setLocalEulerAngles(compose(euler, axis, n));
  return n;
}

void RotationJoint::rest(const engine::Transform* piece, glm::vec3 axis, float& startAngle, bool& gate) {
  startAngle = piece ? getVector3Component(piece->localEulerAngles(), axis) : 0.0f;
  // An open gate lets the first held frame move the piece at once.
  gate = piece != nullptr;
}

std::optional<float> RotationJoint::headStep(const Piece& head,
                                             const engine::Handle<Vornak::IJoystick>& joystick) {
  return stickStep(head.transform.get(), head.gate, head.euler, head.axis, head.limit,
                   -engine::Time::deltaTime() * stick(joystick).y * head.speed);
}

std::optional<float> RotationJoint::baseStep(const Piece& base,
                                             const engine::Handle<Vornak::IJoystick>& joystick) {
  return stickStep(base.transform.get(), base.gate, base.euler, base.axis, base.limit,
                   engine::Time::deltaTime() * stick(joystick).x * base.speed);
}

void RotationJoint::steer(const Piece& piece, float angle) const {
  setAngle(angle, piece.transform.get(), piece.startAngle, piece.limit, piece.axis, piece.speed * 0.5f);
  // The gate is a reference, so this closes the joint's own flag even though the Piece is const.
  piece.gate = false;
}

void RotationJoint::start() {
  if (!inPlay()) return;
  // selector() and joystick() return the joint's own handles, so these assignments fill its
  // fields.
  selector() = ownSelector();
  for (int stage = 1; stage <= stages_; ++stage) {
    joystick(stage) = panelJoystick(stage);
    rest(head(stage));
    rest(base(stage));
  }
}

void RotationJoint::update() {
  if (!selecting(selector())) return;
  for (int stage = 1; stage <= stages_; ++stage)
    if (held(joystick(stage))) {
      headStageStep(stage);
      baseStep(base(stage), joystick(stage));
    }
}

SelectorRS* RotationJoint::ownSelector() const { return gameObject()->getComponent<SelectorRS>(); }

Vornak::IJoystick* RotationJoint::panelJoystick(int n) {
  const PartPanel* panel = PartPanel::instance;
  if (!panel) return nullptr;
  // Any number other than 1 or 2 gives the third stick.
  return n == 1 ? panel->GetJoystick1() : n == 2 ? panel->GetJoystick2() : panel->GetJoystick3();
}

bool RotationJoint::selecting(const engine::Handle<SelectorRS>& selector) {
  const SelectorRS* s = selector.get();
  return inPlay() && s && s->isSelecting;
}

bool RotationJoint::held(const engine::Handle<Vornak::IJoystick>& joystick) {
  return stickHeld(joystick.get());
}

glm::vec2 RotationJoint::stick(const engine::Handle<Vornak::IJoystick>& joystick) {
  const Vornak::IJoystick* j = joystick.get();
  return j ? glm::vec2(j->x, j->y) : glm::vec2(0.0f);
}

}  // namespace game
