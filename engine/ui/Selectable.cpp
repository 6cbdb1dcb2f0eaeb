/*
 * Turns pointer and selection events into one visual state for a widget. The event methods change
 * flags and call applyState(), which gets the state from currentState() and shows it on the target
 * graphic. A sprite swap takes effect at once, while a colour change only sets up a fade that
 * update() then advances. Setters that change the look itself ask for an instant change, which
 * skips the fade.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Selectable::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) {
    // The press is dropped so that it cannot show again on re-enabling; inside_ is kept, so a
    // hover still does.
    down_ = false;
    if (EventSystem* es = EventSystem::current(); es && es->selected() == gameObject())
      es->setSelected(nullptr);
  }
  applyState();
}

void Selectable::setTransition(Transition t) {
  // Both looks are cleared first: after a switch to None applyState() writes nothing, and the old
  // tint or sprite would stay.
  if (Graphic* g = target_.get()) g->setTint(glm::vec4(1.0f));
  if (auto* img = dynamic_cast<Image*>(target_.get())) img->setOverrideSprite(nullptr);
  transition_ = t;
  applyState(true);
}

void Selectable::setTargetGraphic(Graphic* g) {
  if (Graphic* old = target_.get()) old->setTint(glm::vec4(1.0f));
  target_ = g;
  applyState(true);
}

void Selectable::setColors(const ColorBlock& c) {
  colors_ = c;
  applyState(true);
}

void Selectable::setSpriteState(const SpriteState& s) {
  sprites_ = s;
  applyState(true);
}

Selectable::State Selectable::currentState() const {
  if (!isInteractable()) return State::Disabled;
  // A press dragged off the widget falls through to Selected or Normal, and shows again if the
  // pointer returns.
  if (down_ && inside_) return State::Pressed;
  if (selected_) return State::Selected;
  if (inside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::select() {
  if (EventSystem* es = EventSystem::current()) es->setSelected(gameObject());
}

void Selectable::onPointerEnter(PointerEventData&) {
  inside_ = true;
  applyState();
}
void Selectable::onPointerExit(PointerEventData&) {
  inside_ = false;
  applyState();
}
void Selectable::onPointerDown(PointerEventData&) {
  if (!isInteractable()) return;
  down_ = true;
  applyState();
}
void Selectable::onPointerUp(PointerEventData&) {
  down_ = false;
  applyState();
}
void Selectable::onSelect() {
  selected_ = true;
  applyState();
}
void Selectable::onDeselect() {
  selected_ = false;
  applyState();
}

void Selectable::awake() {
  if (!target_) target_ = gameObject()->getComponent<Graphic>();
}

void Selectable::onEnable() { applyState(true); }

void Selectable::onDisable() {
  inside_ = down_ = selected_ = false;
  if (Graphic* g = target_.get()) g->setTint(glm::vec4(1.0f));
  if (auto* img = dynamic_cast<Image*>(target_.get())) img->setOverrideSprite(nullptr);
}

void Selectable::applyState(bool instant) {
  Graphic* g = target_.get();
  if (!g) return;
  State s = currentState();
  if (transition_ == Transition::ColorTint) {
    // Both kBy tables are indexed by State, so their order must follow that enum.
    static constexpr glm::vec4 ColorBlock::*kBy[] = {&ColorBlock::normal, &ColorBlock::highlighted,
                                                     &ColorBlock::pressed, &ColorBlock::selected,
                                                     &ColorBlock::disabled};
    glm::vec4 to = colors_.*kBy[static_cast<int>(s)] * colors_.colorMultiplier;
    // Compares with the fade's target, not the current tint, so a repeated state does not restart
    // a running fade. An instant call goes on regardless, as the tint may have been reset to white
    // meanwhile.
    if (to == fadeTo_ && !instant) return;
    fadeFrom_ = g->tint();
    fadeTo_ = to;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = instant ? 0.0f : colors_.fadeDuration;
    // update() does nothing for a zero duration, so the colour has to be set here.
    if (fadeDuration_ <= 0.0f) g->setTint(to);
  } else if (transition_ == Transition::SpriteSwap) {
    if (auto* img = dynamic_cast<Image*>(g)) {
      static constexpr SpritePtr SpriteState::*kBy[] = {nullptr, &SpriteState::highlighted,
                                                        &SpriteState::pressed, &SpriteState::selected,
                                                        &SpriteState::disabled};
      auto member = kBy[static_cast<int>(s)];
      img->setOverrideSprite(member ? sprites_.*member : nullptr);
    }
  }
}

void Selectable::update() {
  Graphic* g = target_.get();
  if (!g || transition_ != Transition::ColorTint || fadeElapsed_ >= fadeDuration_) return;
  fadeElapsed_ += Time::unscaledDeltaTime();
  // 0.05 s into a 0.1 s fade gives t = 0.5; a long frame is clamped to 1 and lands on fadeTo_.
  float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
  g->setTint(glm::mix(fadeFrom_, fadeTo_, t));
}

}  // namespace engine::ui
