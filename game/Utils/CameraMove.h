// CameraMove: mouse-wheel zoom and axis-key panning of the 2D orthographic camera.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game::Vornak {

class CameraMove : public engine::Component {
 public:
  float moveSpeed = 5.0f;  // world units per second at full axis
  float scrollSpeed = 1.0f;
  float minOrthoSize = 0.5f;
  float maxOrthoSize = 15.8f;
  bool enableDebug = false;
  engine::Handle<engine::Camera> mainCamera;
  float currentSize = 0.0f;  // the size last set

  bool IsScrolling() const;
  void HandleMovement();
  // The start of a 2D camera control: without a camera it says so and switches itself off;
  // otherwise the camera's size is the size to zoom from.
  static bool adoptCamera(engine::Component& control, const engine::Camera* camera, float& currentSize);

  void start() override;
  void update() override;
};

}  // namespace game::Vornak
