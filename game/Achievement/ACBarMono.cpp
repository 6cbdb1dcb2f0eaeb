/*
 * Runs the banner as a small state machine: show() sets the text and restarts the run, and each
 * update() does one state's work for the frame. The slides move by time, while the hold counts
 * frames.
 */
#include "game/Achievement/ACBarMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace game {

void ACBarMono::take() {
  if (!rectTrans) rectTrans = engine::ui::ensureRectTransform(gameObject());
  if (!text)
    if (engine::GameObject* label = gameObject()->child(0)) text = label->getComponent<engine::ui::Text>();
}

float ACBarMono::x() const {
  const engine::ui::RectTransform* r = rectTrans.get();
  return r ? r->anchoredPosition().x : kRestX;
}

void ACBarMono::setX(float x) {
  if (engine::ui::RectTransform* r = rectTrans.get()) r->setAnchoredPosition({x, r->anchoredPosition().y});
}

void ACBarMono::show(const std::string& message) {
  // A goal may complete in the step before this banner's start.
  take();
  if (engine::ui::Text* t = text.get()) t->setText(message);
  setX(kRestX);
  startShow = true;
  showStack = 0;
  step = SlidingIn;
}

void ACBarMono::start() {
  take();
  // show() may have come first; its run must go on, so only an unused banner is parked here.
  if (!startShow) setX(kRestX);
}

void ACBarMono::update() {
  // Without a rectangle the slides would never end.
  if (!rectTrans) return;
  // At 500 units per second the 170 units between rest and shown take about 0.34 s.
  const float move = speed * engine::Time::deltaTime();
  switch (step) {
    case SlidingIn:
      if (x() > kShownX)
        setX(x() - move);
      else
        step = Staying;
      break;
    case Staying:
      // Lasts `stay` updates whatever the frame rate: 500 is about 8.3 s at 60 frames per second.
      if (showStack < stay)
        ++showStack;
      else
        step = SlidingOut;
      break;
    case SlidingOut:
      if (x() < kRestX) {
        setX(x() + move);
      } else {
        startShow = false;
        showStack = 0;
        step = Idle;
      }
      break;
    default: break;
  }
}

}  // namespace game
