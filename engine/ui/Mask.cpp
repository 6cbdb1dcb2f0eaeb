/*
 * Reads the clip area from the object's world rectangle on each call, falling back to an empty
 * one.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Rect Mask::clipRect() const {
  auto* rt = dynamic_cast<RectTransform*>(gameObject()->transform());
  return rt ? rt->worldRect() : Rect{};
}

void Mask::awake() { ensureRectTransform(gameObject()); }

}  // namespace engine::ui
