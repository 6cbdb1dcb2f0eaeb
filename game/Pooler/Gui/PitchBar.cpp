/*
 * Maps a vertical drag to a handle position, read as a fraction of the bar's height. start must
 * run first, since it sets the height, the touch rectangle and the return to centre. update then
 * moves the handle and tells the listener, whereas setValue moves it silently and without
 * clamping.
 */
#include "game/Pooler/Gui/PitchBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/Pooler/Gui/HudTouch.h"

namespace game {

void PitchBar::start() {
  engine::ui::RectTransform* own = engine::ui::ensureRectTransform(gameObject());
  if (engine::GameObject* c = engine::Runtime::current().findObject("Canvas"))
    canvasScaler = c->getComponent<engine::ui::CanvasScaler>();
  const float refW = canvasScaler ? canvasScaler->referenceResolution().x : HudTouch::canvasWidth();
  const glm::vec2 pos = own->anchoredPosition();
  height = own->height();
  startPos = pos.y;
  // The anchored x is counted from the canvas's right edge: width 1920 and x -200 give a left side
  // at 1720.
  rect = {refW + pos.x, pos.y, own->width(), own->height()};
  m_isReturnCenten = true;
}

void PitchBar::moveHandle(float y) {
  if (engine::ui::RectTransform* h = barRectTrans.get()) h->setAnchoredPosition({h->anchoredPosition().x, y});
}

void PitchBar::setValue(float v) { moveHandle(height * v); }

float PitchBar::getValue() {
  engine::ui::RectTransform* h = barRectTrans.get();
  return h && height != 0.0f ? h->anchoredPosition().y / height : 0.0f;
}

void PitchBar::update() {
  const HudTouch::Drag d = HudTouch::drag(rect, m_isClickBar, 1, startPos);
  if (d.moved) {
    moveHandle(std::clamp(d.offset, 0.0f, height));
    if (call) call();
  }
  if (d.released && m_isReturnCenten) {
    moveHandle(height * 0.5f);
    // Called after the move, so a listener that asks getValue gets 0.5.
    if (call) call();
  }
}

}  // namespace game
