// Canvas: the root of a UI tree, drawn over the 3D cameras in screen space. Its RectTransform
// covers the screen at the scale its CanvasScaler picks; world space under it is screen pixels.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
 public:
  // Higher sorting orders draw later (on top) and are hit first.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  float scaleFactor() const { return scaleFactor_; }
  RectTransform* rectTransform() const;
  // Root canvases only; a canvas nested in another draws as part of its parent.
  bool isRootCanvas() const;

  // Sizes the root rect to the screen (called by the UI system each frame).
  void fitScreen(glm::vec2 screenSize);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
};

// Gives a GameObject a RectTransform if it has a plain Transform.
RectTransform* ensureRectTransform(GameObject* object);

}  // namespace engine::ui
