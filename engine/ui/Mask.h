// Mask: clips the drawing and the raycasts of its children to its own rectangle (a scroll view's
// viewport). showMaskGraphic false hides the mask's own Graphic but keeps the clipping.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void setShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
  // The clip rectangle in screen pixels.
  Rect clipRect() const;

  void awake() override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
