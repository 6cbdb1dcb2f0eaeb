// Picking objects under the pointer for the editor's selection: a left click (press and release
// without moving away) that is over no UI and no handle casts a ray from the camera; the hit
// collider's object becomes the selection, or with multi-select joins it or leaves it. A click on
// nothing clears the selection. Each change is one undo step.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace engine::handles {

class TransformHandles;

class SceneInteraction : public Component {
 public:
  Handle<Camera> camera;
  Handle<TransformHandles> handles;  // a press on one of them is not a pick
  uint32_t layerMask = 0xffffffffu;
  float clickPixels = 6.0f;  // how far the pointer may move between press and release

  void update() override;
  void onDisable() override { pressed_ = false; }

  // The pick of a click at the screen point (pixels, origin bottom-left).
  void pickAt(glm::vec2 screen);

 private:
  bool pressed_ = false;
  glm::vec2 pressAt_{0.0f};
};

}  // namespace engine::handles
