// OneStageJoint: the fields and operations of a joint of one stage on joystick 1 of the part
// panel, a base turned by its x and a head turned by its y; either piece may be absent. RotationRS
// and ClawRS are this, the claw with a second jaw.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RotationJoint.h"

namespace game {

class OneStageJoint : public RotationJoint {
 public:
  // Template data: the pieces, degrees per second per unit of stick, axis selectors, limits.
  engine::Handle<engine::Transform> baseTransform;
  engine::Handle<engine::Transform> headTransform;
  float baseSpeed = 0;
  float headSpeed = 0;
  glm::vec3 baseAxis{0.0f};
  glm::vec3 headAxis{0.0f};
  Limit baseRotateLimit;
  Limit headRotateLimit;

  engine::Handle<SelectorRS> selectorRS;
  glm::vec3 headEulerAngles{0.0f};
  glm::vec3 baseEulerAngles{0.0f};
  float startHeadAngles = 0;
  float startBaseAngles = 0;
  engine::Handle<Vornak::IJoystick> joystick1;
  bool enableHeadContron = false;
  bool enableBaseContron = false;

  // Steer toward `angle` degrees from the rest angle, at half the piece's speed, holding the
  // stick off that piece for its next frame. Without a head, setHeadAngle does nothing.
  void setHeadAngle(float angle);
  void setBaseAngle(float angle);
  void headRotate() { headStageStep(1); }
  void baseRotate() { baseStep(base(1), joystick1); }

 protected:
  OneStageJoint() : RotationJoint(1) {}
  Piece head(int stage) override;
  Piece base(int stage) override;
  engine::Handle<Vornak::IJoystick>& joystick(int) override { return joystick1; }
  engine::Handle<SelectorRS>& selector() override { return selectorRS; }
};

}  // namespace game
