/*
 * Shows one message at a time by activating the object it sits on. All show variants end in
 * present, which sets the text and the frame counter, and update counts down to hide. A message
 * from showInNextScene waits in a static slot until the next awake takes it.
 */
#include "game/Utils/IToast.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/Utils/Lang/ILang.h"

namespace game::Vornak {

engine::Handle<IToast> IToast::instance;
std::optional<IToast::Pending> IToast::nextScene_;

void IToast::awake() {
  instance = this;
  if (engine::GameObject* label = gameObject()->child(0)) toastText = label->getComponent<engine::ui::Text>();
  hide();
  timeStack = 0;
  setEnabled(update_);
  // Must follow the label lookup, which present needs, and hide, which would take an untimed
  // message down again. The exchange empties the slot, so the message appears once.
  if (std::optional<Pending> pending = std::exchange(nextScene_, std::nullopt))
    show(pending->key, pending->time);
}

// There is one slot: a second call before the next awake replaces the first message.
void IToast::showInNextScene(const std::string& str, int time) { nextScene_ = Pending{str, time}; }

void IToast::cancelNextScene() { nextScene_.reset(); }

void IToast::present(const std::string& text, int time) {
  engine::ui::Text* label = toastText.get();
  if (!label) return;
  // Replaces any countdown still running. A time of 0 clears both, so update leaves the message
  // alone and hide works at once.
  showTime = timeStack = time;
  label->setText(text);
  gameObject()->setActive(true);
}

void IToast::show(const std::string& str) { present(ILang::get(str), 0); }
void IToast::show(const std::string& str, int time) { present(ILang::get(str), time); }
void IToast::showWithoutILang(const std::string& str) { present(str, 0); }
void IToast::showWithoutILang(const std::string& str, int time) { present(str, time); }

void IToast::hide() {
  if (timeStack > 0) return;
  showTime = timeStack = 0;
  gameObject()->setActive(false);
}

bool IToast::isShown() const { return gameObject()->activeSelf(); }

void IToast::update() {
  if (showTime <= 0) return;
  // With a time of 2 the counter goes 1, 0, -1, and the third step hides the strip.
  if (--timeStack < 0) {
    timeStack = 0;
    hide();
  }
}

}  // namespace game::Vornak
