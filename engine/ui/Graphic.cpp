/*
 * Looks up a graphic's rect transform and canvas through its game object on each call, keeping no
 * pointer to either; without a RectTransform, hitTest is false.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(gameObject()->transform());
}

Canvas* Graphic::canvas() const { return gameObject()->getComponentInParent<Canvas>(true); }

bool Graphic::hitTest(glm::vec2 screen) const {
  RectTransform* rt = rectTransform();
  return rt && rt->containsScreenPoint(screen);
}

void Graphic::awake() { ensureRectTransform(gameObject()); }

}  // namespace engine::ui
