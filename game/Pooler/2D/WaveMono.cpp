/*
 * Runs a wave announcement as steps: startShow() sets the text and begins the slide, update()
 * moves it from kOffset past 0, holds it, then moves it past -kOffset. init() puts it back at
 * kOffset, ready for the next show.
 */
#include "game/Pooler/2D/WaveMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/GameSetting.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

std::string WaveMono::label(int wave) {
  // Waves 1 to 3 use the menu's own number words; others, such as 4, show digits.
  const std::string number =
      wave >= 1 && wave <= 3 ? ILang::get("number" + std::to_string(wave), "menu") : std::to_string(wave);
  return ILang::get("wave1", "menu") + number + ILang::get("wave2", "menu");
}

void WaveMono::startShow(int wave) {
  if (engine::ui::Text* t = text.get()) t->setText(label(wave));
  step = SlidingIn;
}

float WaveMono::x() const {
  const engine::ui::RectTransform* r = rectTrans.get();
  return r ? r->anchoredPosition().x : 0.0f;
}

void WaveMono::setX(float x) {
  if (engine::ui::RectTransform* r = rectTrans.get()) r->setAnchoredPosition({x, r->anchoredPosition().y});
}

void WaveMono::init() {
  setX(kOffset);
  step = Idle;
  showStack = 0;
}

void WaveMono::start() {
  rectTrans = engine::ui::ensureRectTransform(gameObject());
  if (!text) text = gameObject()->getComponentInChildren<engine::ui::Text>(true);
  init();
  if (GameSetting::isCreateAi) startShow(1);
}

void WaveMono::update() {
  // Without a rectangle there is nothing to slide; the steps would never end.
  if (!rectTrans) return;
  const float move = speed * engine::Time::deltaTime();
  switch (step) {
    case SlidingIn:
      if (x() >= 0) setX(x() - move);
      // Reads the position again after the move, so the step changes in the frame that crosses 0.
      if (x() < 0) step = Holding;
      break;
    case Holding:
      // Counts frames, not seconds, so the hold varies with frame rate.
      if (++showStack >= kHoldFrames) step = SlidingOut;
      break;
    case SlidingOut:
      if (x() >= -kOffset) setX(x() - move);
      if (x() < -kOffset) {
        // Reset before the callback, so a startShow() made inside it is not undone.
        init();
        if (call) call();
      }
      break;
    default: break;
  }
}

}  // namespace game
