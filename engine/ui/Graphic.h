// Graphic: the base of everything a canvas draws (Image, Text). It owns a colour, takes part in
// raycasts when raycastTarget is set, and emits quads in its local space for the batcher.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color() const { return color_; }
  void setColor(glm::vec4 c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // A Selectable's transition tint, multiplied into the colour.
  glm::vec4 tint() const { return tint_; }
  void setTint(glm::vec4 t) { tint_ = t; }
  glm::vec4 drawColor() const { return color_ * tint_; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  virtual UiTextureRef texture() const { return {}; }
  // Appends this graphic's quads, in local space.
  virtual void populate(UiMeshBuilder& out) = 0;
  // True when the screen point lies on this graphic (its rect; masks are the raycaster's job).
  virtual bool hitTest(glm::vec2 screen) const;

  void awake() override;

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
