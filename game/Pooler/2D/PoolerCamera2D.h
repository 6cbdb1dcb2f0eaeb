// PoolerCamera2D: the sea scene's 2D view camera: the mouse wheel zooms (orthographic size within
// 0.5..15.8), the right mouse button or two fingers drag the view. It rests while the 3D view
// is the main view.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class PoolerCamera2D : public engine::Component {
 public:
  static constexpr float kDragFactor = -0.01f;  // world units per screen pixel, against the drag

  engine::Handle<engine::Camera> mainCamera;
  float scrollSpeed = 1.0f;
  float minOrthoSize = 0.5f;
  float maxOrthoSize = 15.8f;
  float currentSize = 0.0f;
  glm::vec3 lastPonitPos{0.0f};  // (0, 0, 0) while no drag is under way

  bool IsScrolling() const;

  void start() override;
  void update() override;

 private:
  void zoom();
  void drag();
};

}  // namespace game
