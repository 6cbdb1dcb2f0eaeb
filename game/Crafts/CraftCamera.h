// CraftCamera: the career ship list's map camera (orthographic, looking along +z at the map
// plane). A press on an icon taps it; holding the primary button drags the map, the camera
// moving (pointer - lastPonitPos) x orthographicSize x -0.005 per pixel. Nothing happens while the
// pointer is over the user interface or its ray hits nothing.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game::Vornak {

class CraftCamera : public engine::Component {
 public:
  static constexpr const char* kIconTag = "preload ship";
  static constexpr float kPanPerPixel = -0.005f;

  glm::vec2 lastPonitPos{0.0f};  // zero while no drag runs
  glm::vec3 lastMapPos{0.0f};
  engine::Handle<engine::Camera> camera;

  // The hit point of the ray through the pointer; false when it hits nothing or the pointer is
  // over the user interface.
  bool getMouseVector(glm::vec3& point);
  void moveMap(glm::vec2 pointer);

  void start() override;
  void update() override;
};

}  // namespace game::Vornak
