// RotationRS: one joint stage of a part in play: a base turned by joystick 1's x and a head
// turned by its y while the part is selected. Either piece may be absent. The turret aim steers
// the two pieces through setHeadAngle / setBaseAngle, which hold the joystick off that piece
// for a frame.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RotationJoint.h"

namespace game {

class RotationRS : public RotationJoint {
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

  void start() override;
  void update() override;

  // Steer toward `angle` degrees from the rest angle, at half the piece's speed.
  void setHeadAngle(float angle);
  void setBaseAngle(float angle);
  void headRotate();
  void baseRotate();

 private:
  Piece head();
  Piece base();
};

}  // namespace game
