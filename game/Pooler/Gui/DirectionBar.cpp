/*
 * Turns a vertical drag into one of three values. start caches the bar's height, base y and touch
 * rectangle, which update passes to HudTouch::drag each frame. The handle's own position is the
 * working state: a drag moves it, then value is read back from its y.
 */
#include "game/Pooler/Gui/DirectionBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Pooler/Gui/HudTouch.h"

namespace game {

void DirectionBar::start() {
  engine::ui::RectTransform* own = engine::ui::ensureRectTransform(gameObject());
  const glm::vec2 pos = own->anchoredPosition();
  hight = own->height();
  startPos = pos.y;
  rect = {pos.x + kRectOffsetX, pos.y, own->width(), own->height()};
}

float DirectionBar::handleY() {
  engine::ui::RectTransform* h = barRectTrans.get();
  return h ? h->anchoredPosition().y : 0.0f;
}

void DirectionBar::moveHandle(float y) {
  if (engine::ui::RectTransform* h = barRectTrans.get()) h->setAnchoredPosition({h->anchoredPosition().x, y});
}

void DirectionBar::setDirectionValue(int v) {
  value = v;
  if (v == 1)
    moveHandle(hight);
  else if (v == -1)
    moveHandle(0.0f);
  else if (v == 0)
    moveHandle(hight * 0.5f);
}

void DirectionBar::update() {
  const HudTouch::Drag d = HudTouch::drag(rect, isClickBar, 1, startPos);
  // With hight 100 the limits are 33 and 66: y 20 reads -1, y 50 reads 0, y 80 reads 1.
  const float low = hight * 0.33f, high = hight * 0.66f;
  if (d.moved) {
    moveHandle(std::clamp(d.offset, 0.0f, hight));
    const float y = handleY();
    value = y < low ? -1 : (y > high ? 1 : 0);
    if (call) call();
  }
  if (HudTouch::read().up) {
    // The listener runs before the snap, so during this call the handle is still where the drag
    // left it.
    if (d.released && call) call();
    // Snaps whether or not it was dragged.
    const float y = handleY();
    moveHandle(y < low ? 0.0f : (y > high ? hight : hight * 0.5f));
  }
}

}  // namespace game
