// Rotation2RS: a joint of two stages, each a base and a head like RotationRS; stage N turns
// while joystick N of the part panel is held and the part is selected. Every piece is set on
// the template.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RotationJoint.h"

namespace game {

class Rotation2RS : public RotationJoint {
 public:
  // Template data, grouped by kind and ordered by stage.
  engine::Handle<engine::Transform> base1Transform, head1Transform, base2Transform, head2Transform;
  float base1Speed = 0, head1Speed = 0, base2Speed = 0, head2Speed = 0;
  glm::vec3 base1Axis{0.0f}, head1Axis{0.0f}, base2Axis{0.0f}, head2Axis{0.0f};
  Limit base1RotateLimit, head1RotateLimit, base2RotateLimit, head2RotateLimit;

  engine::Handle<SelectorRS> selectorRS;
  glm::vec3 head1EulerAngles{0.0f}, base1EulerAngles{0.0f}, head2EulerAngles{0.0f}, base2EulerAngles{0.0f};
  float startHead1Angles = 0, startBase1Angles = 0, startHead2Angles = 0, startBase2Angles = 0;
  engine::Handle<Vornak::IJoystick> joystick1, joystick2;
  bool enableHead1Contron = false, enableBase1Contron = false, enableHead2Contron = false,
       enableBase2Contron = false;

  Rotation2RS() : RotationJoint(2) {}

 protected:
  Piece head(int stage) override;
  Piece base(int stage) override;
  engine::Handle<Vornak::IJoystick>& joystick(int stage) override;
  engine::Handle<SelectorRS>& selector() override { return selectorRS; }
};

}  // namespace game
