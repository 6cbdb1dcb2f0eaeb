/*
 * Routes clicks on one shared bar to whichever set of callbacks was installed last. awake() wires
 * the buttons by child index and hides the bar; a caller then uses the long show() to replace the
 * whole set, and a click runs the stored callback through run(). There is a single set, so a
 * second caller's show() displaces the callbacks of the first.
 */
#include "game/Pooler/Gui/PoolerTureFalseSelector.h"

#include "engine/ui/Button.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<PoolerTureFalseSelector> PoolerTureFalseSelector::instance;

namespace {
// Called from a copy: a listener may hand the bar new listeners while it runs.
void run(const std::function<void()>& listener) {
  // An empty std::function tests false here, so a button without a listener is skipped instead of
  // throwing std::bad_function_call.
  if (std::function<void()> call = listener) call();
}
}  // namespace

void PoolerTureFalseSelector::awake() {
  instance = this;
  engine::Handle<PoolerTureFalseSelector> self(this);
  void (PoolerTureFalseSelector::*handlers[5])() = {
      &PoolerTureFalseSelector::onTrueButtonClick, &PoolerTureFalseSelector::onFalseButtonClick,
      &PoolerTureFalseSelector::onRotateButtonClick, &PoolerTureFalseSelector::onUpButtonClick,
      &PoolerTureFalseSelector::onDownButtonClick};
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* child = gameObject()->child(i);
    auto* b = child ? child->getComponent<engine::ui::Button>() : nullptr;
    if (!b) {
      Log::input().warn("yes/no panel: child " + std::to_string(i) + " is not a button");
      continue;
    }
    // Both captures are copies: the handler array is a local of awake() and is gone by the time a
    // click arrives, and the handle is tested before it is used.
    b->onClick.addListener([self, h = handlers[i]] {
      if (self) (self.get()->*h)();
    });
  }
  rotateButton = gameObject()->child(2);
  upButton = gameObject()->child(3);
  downButton = gameObject()->child(4);
  autoHide = true;
  show(false);
}

void PoolerTureFalseSelector::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void PoolerTureFalseSelector::show(bool isShow) { gameObject()->setActive(isShow); }

void PoolerTureFalseSelector::show(bool isShow, Listener trueListener, Listener falseListener,
                                   Listener rotateListener, Listener upListener, Listener downListener,
                                   bool hide) {
  trueCall = std::move(trueListener);
  falseCall = std::move(falseListener);
  rotateCall = std::move(rotateListener);
  upCall = std::move(upListener);
  downCall = std::move(downListener);
  autoHide = hide;
  show(isShow);
  // The flags are read from the members, since the parameters have been moved from by now.
  const std::pair<engine::GameObject*, bool> optional[] = {{rotateButton.get(), bool(rotateCall)},
                                                           {upButton.get(), bool(upCall)},
                                                           {downButton.get(), bool(downCall)}};
  for (auto [button, given] : optional)
    if (button) button->setActive(given);
}

bool PoolerTureFalseSelector::isShown() const { return gameObject()->activeSelf(); }

void PoolerTureFalseSelector::onTrueButtonClick() {
  run(trueCall);
  // autoHide is read after the listener has run, so a listener that installs a new set with
  // autoHide off keeps the bar up.
  if (autoHide) show(false);
}

void PoolerTureFalseSelector::onFalseButtonClick() {
  run(falseCall);
  if (autoHide) show(false);
}

void PoolerTureFalseSelector::onRotateButtonClick() { run(rotateCall); }

void PoolerTureFalseSelector::onUpButtonClick() { run(upCall); }

void PoolerTureFalseSelector::onDownButtonClick() { run(downCall); }

}  // namespace game
