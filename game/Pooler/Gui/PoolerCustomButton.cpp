/*
 * Runs a shared button panel that one owner at a time borrows. awake finds the buttons, wires
 * their clicks and hides the panel; initialized then hands it to an owner with three listeners,
 * and show is a separate call. Clicks pass through live, which drops the listeners once the owner
 * is gone.
 */
#include "game/Pooler/Gui/PoolerCustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

engine::Handle<PoolerCustomButton> PoolerCustomButton::instance;

void PoolerCustomButton::awake() {
  instance = this;
  mainTrans = engine::ui::ensureRectTransform(gameObject());
  auto childButton = [this](int i, engine::Handle<engine::ui::Button>& field) {
    // A handle that is already set wins over the child order.
    if (field) return;
    if (engine::GameObject* c = gameObject()->child(i)) field = c->getComponent<engine::ui::Button>();
  };
  childButton(0, button1);
  childButton(1, deleteButton);
  childButton(2, cancelButton);
  if (!button1Text && button1)
    button1Text = button1->gameObject()->getComponentInChildren<engine::ui::Text>();
  // The click listeners hold a handle instead of a bare this, so a click after the component is
  // destroyed does nothing.
  engine::Handle<PoolerCustomButton> self(this);
  auto wire = [&](const engine::Handle<engine::ui::Button>& b, void (PoolerCustomButton::*handler)()) {
    if (engine::ui::Button* button = b.get())
      button->onClick.addListener([self, handler] {
        if (self) (self.get()->*handler)();
      });
  };
  wire(button1, &PoolerCustomButton::onButton1Click);
  wire(deleteButton, &PoolerCustomButton::onDeleteClick);
  wire(cancelButton, &PoolerCustomButton::onCancelClick);
  show(false);
}

void PoolerCustomButton::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// Returns a copy, so a listener may replace or clear the stored ones, for example by calling
// initialized, without destroying the function that is running.
PoolerCustomButton::Listener PoolerCustomButton::live(const Listener& call) {
  if (owner_) return call;
  setClickCallNull();  // the owner went without saying so
  return {};
}

// Clears before the caller runs the result, so a cancel that leads back here finds nothing and
// cannot run twice.
PoolerCustomButton::Listener PoolerCustomButton::takeCancel() {
  Listener cancel = live(cancelClickCall_);
  setClickCallNull();
  return cancel;
}

// The old owner's cancel runs before the new owner is stored; the other way round, takeCancel
// would wipe the new listeners. This holds even when the same owner initializes again.
void PoolerCustomButton::initialized(engine::Component& owner, const std::string& text1,
                                     Listener button1Click, Listener deleteClick, Listener cancelClick) {
  // The previous owner is cancelled once, and never again: its listeners are dropped first.
  if (Listener cancel = takeCancel()) cancel();
  setButton1Text(text1);
  owner_ = &owner;
  button1ClickCall_ = std::move(button1Click);
  deleteClickCall_ = std::move(deleteClick);
  cancelClickCall_ = std::move(cancelClick);
}

void PoolerCustomButton::show(bool s) {
  isShow = s;
  if (engine::ui::RectTransform* r = mainTrans.get()) r->setAnchoredPosition(s ? kShown : kHidden);
}

void PoolerCustomButton::setClickCallNull() {
  owner_.reset();
  button1ClickCall_ = deleteClickCall_ = cancelClickCall_ = nullptr;
}

void PoolerCustomButton::setButton1Text(const std::string& key) {
  if (engine::ui::Text* t = button1Text.get()) t->setText(ILang::get(key, "menu"));
}

// The panel stays shown and the listeners stay set, so repeated clicks call again; the delete
// button works alike.
void PoolerCustomButton::onButton1Click() {
  if (Listener call = live(button1ClickCall_)) call();
}

void PoolerCustomButton::onDeleteClick() {
  if (Listener call = live(deleteClickCall_)) call();
}

void PoolerCustomButton::onCancelClick() {
  // Hidden first, so a cancel listener that calls show(true) has the last word.
  show(false);
  if (Listener cancel = takeCancel()) cancel();
}

}  // namespace game
