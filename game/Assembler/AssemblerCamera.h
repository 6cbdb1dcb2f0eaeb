// AssemblerCamera: turns the camera rig (the object it sits on) about the centre of the
// selection with the on-screen stick, or on desktop builds with the right or middle mouse
// button; W/A/S/D and the wheel move it; a two-finger drag moves the camera itself.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/Utils/IJoystick.h"

namespace game {

class AssemblerCamera : public engine::Component {
 public:
  static float canvasW;  // reference width of "Canvas"

  engine::Handle<Vornak::IJoystick> joystick;
  engine::Handle<engine::Camera> camera3D;
  float speed = 1.0f;
  glm::vec3 lastPonitPos{0.0f};  // (0, 0, 0): no drag under way
  glm::vec3 center{0.0f};
  float horizontal = 0.0f, vertical = 0.0f;

  void start() override;
  void update() override;

  // The centre of the selected objects, the origin without a selection.
  static glm::vec3 selectionCenter();
  void moveX();
  void moveY();
};

}  // namespace game
