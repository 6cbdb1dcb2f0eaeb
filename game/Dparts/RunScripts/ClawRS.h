// ClawRS: the claw part in play: one joint stage on joystick 1 (base on x, first jaw on y) and a
// second jaw that mirrors the first on every joystick step of the head: the first jaw's other
// two Euler angles and its angle negated, so the jaws open and close together.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RotationJoint.h"

namespace game {

class ClawRS : public RotationJoint {
 public:
  // Template data; a claw with a head has both jaws.
  engine::Handle<engine::Transform> baseTransform;
  engine::Handle<engine::Transform> headTransform;
  engine::Handle<engine::Transform> head2Transform;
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

  void start() override;
  void update() override;
  void headRotate();
  void baseRotate();

 private:
  Piece head();
  Piece base();
};

}  // namespace game
