/*
 * Maps a handle's height within the bar to a value from 0 to 1. Drags move the handle and then
 * call the listener; setValue moves it silently, so code can set the bar without triggering its
 * own listener.
 */
#include "game/Pooler/Gui/BarVertical.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Pooler/Gui/HudTouch.h"

namespace game {

// Has to run before setValue counts: while hight is 0, each value puts the handle at 0.
void BarVertical::start() {
  engine::ui::RectTransform* own = engine::ui::ensureRectTransform(gameObject());
  canvasScaler = gameObject()->getComponentInParent<engine::ui::CanvasScaler>(true);
  const glm::vec2 pos = own->anchoredPosition();
  hight = own->height();
  startPos = pos.y;
  rect = {HudTouch::canvasWidth() + pos.x, pos.y, own->width(), own->height()};
  m_isReturnCenten = true;
}

float BarVertical::getValue() {
  engine::ui::RectTransform* h = barRectTrans.get();
  return h && hight != 0.0f ? h->anchoredPosition().y / hight : 0.0f;
}

void BarVertical::setValue(float v) {
  if (engine::ui::RectTransform* h = barRectTrans.get())
    h->setAnchoredPosition({h->anchoredPosition().x, std::clamp(v, 0.0f, 1.0f) * hight});
}

void BarVertical::update() {
  const HudTouch::Drag d = HudTouch::drag(rect, isClickBar, 1, startPos);
  if (d.moved) {
    // With a hight of 300, an offset of 150 reads as 0.5 and one of 350 stops at 300, which reads
    // as 1.
    if (engine::ui::RectTransform* h = barRectTrans.get())
      h->setAnchoredPosition({h->anchoredPosition().x, std::clamp(d.offset, 0.0f, hight)});
    if (call) call();
  }
}

}  // namespace game
