#include "game/Utils/IConfigBox.h"

namespace game::Vornak {

engine::Handle<IConfigBox> IConfigBox::instance;

void IConfigBox::awake() {
  instance = this;
  boxObject = gameObject();
  auto childComponent = [this]<class T>(int i, engine::Handle<T>& out) {
    if (engine::GameObject* c = gameObject()->child(i)) out = c->getComponent<T>();
  };
  childComponent(0, nameText);
  childComponent(1, yesButton);
  childComponent(2, noButton);
  engine::Handle<IConfigBox> self(this);
  if (auto* b = yesButton.get())
    b->onClick.addListener([self] {
      if (self) self->onYesButtonClick();
    });
  if (auto* b = noButton.get())
    b->onClick.addListener([self] {
      if (self) self->onNoButtonClick();
    });
  hide();
}

void IConfigBox::show(const std::string& str, std::function<void()> yesListener,
                      std::function<void()> noListener) {
  if (auto* t = nameText.get()) t->setText(str);
  yesCall = std::move(yesListener);
  noCall = std::move(noListener);
  ++shown_;
  if (auto* box = boxObject.get()) box->setActive(true);
}

void IConfigBox::hide() {
  if (auto* box = boxObject.get()) box->setActive(false);
  yesCall = nullptr;
  noCall = nullptr;
}

bool IConfigBox::isShown() const {
  auto* box = boxObject.get();
  return box && box->activeSelf();
}

// An action may ask the next question itself (a second confirmation); that question stays up
// instead of being closed by this answer's hide.
void IConfigBox::answer(std::function<void()> IConfigBox::*call) {
  const int before = shown_;
  std::function<void()> action = this->*call;  // a new show inside the action replaces the member
  if (action) action();
  if (shown_ == before) hide();
}

void IConfigBox::onYesButtonClick() { answer(&IConfigBox::yesCall); }
void IConfigBox::onNoButtonClick() { answer(&IConfigBox::noCall); }

}  // namespace game::Vornak
