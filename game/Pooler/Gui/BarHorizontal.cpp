/*
 * Turns touch drags into a handle position and tells the listener after the handle has moved, so
 * getValue already gives the new ratio there. start has to run first, because it measures the
 * width and rectangle that dragging and the ratios depend on.
 */
#include "game/Pooler/Gui/BarHorizontal.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Pooler/Gui/HudTouch.h"
#include "game/Utils/Log/Log.h"

namespace game {

void BarHorizontal::start() {
  engine::ui::RectTransform* own = engine::ui::ensureRectTransform(gameObject());
  const glm::vec2 pos = own->anchoredPosition();
  width = own->width();
  startPos = originX(pos.x);
  rect = {startPos, pos.y, own->width(), own->height()};
  m_isReturnCenten = true;
}

void BarHorizontal::moveHandle(float x) {
  if (engine::ui::RectTransform* h = barRectTrans.get()) h->setAnchoredPosition({x, h->anchoredPosition().y});
}

void BarHorizontal::update() {
  const HudTouch::Drag d = HudTouch::drag(rect, isClickBar, 0, startPos);
  if (d.moved) {
    moveHandle(std::clamp(d.offset, 0.0f, width));
    onDrag(d.offset);
    notify();
  }
  if (d.released && m_isReturnCenten) {
    // With a width of 200 the handle goes to 100, and the listener then reads 0.5.
    moveHandle(width * 0.5f);
    notify();
  }
}

float BarHorizontal::handleRatio() {
  engine::ui::RectTransform* h = barRectTrans.get();
  // Before start the width is 0, and this gives 0 instead of dividing by it.
  return h && width != 0.0f ? h->anchoredPosition().x / width : 0.0f;
}

void BarHorizontalLeft::onDrag(float offset) {
  Log::input().debug("barX:" + std::to_string(offset) + ", rect:(" + std::to_string(rect.x) + ", " +
                     std::to_string(rect.y) + ", " + std::to_string(rect.z) + ", " + std::to_string(rect.w) +
                     "), isClickBar:" + (isClickBar ? "true" : "false"));
}

// On a canvas 1080 wide, an x of -300 starts the rectangle at 780.
float BarHorizontalRight::originX(float anchoredX) const { return HudTouch::canvasWidth() + anchoredX; }

}  // namespace game
