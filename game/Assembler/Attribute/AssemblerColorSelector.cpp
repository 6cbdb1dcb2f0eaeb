/*
 * Shows and hides a colour dialog by moving its panel between two anchored positions; the object
 * itself stays active. A caller hands show() an action, and confirming stores the wheel's colour
 * in the static color before running it, so the action reads its result from there.
 */
#include "game/Assembler/Attribute/AssemblerColorSelector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AssemblerColorSelector::awake() { instance = this; }

void AssemblerColorSelector::start() {
  engine::GameObject& o = *gameObject();
  const std::function<void()> handlers[] = {[this] { onConfirmButtonClick(); },
                                            [this] { onCancelButtonClick(); }};
  // Child 0 is passed over: child 1 gets confirm and child 2 cancel. With fewer children the
  // remaining handlers are left unattached.
  for (int i = 0; i < 2 && i + 1 < o.childCount(); ++i)
    if (auto* b = o.child(i + 1)->getComponent<engine::ui::Button>()) b->onClick.addListener(handlers[i]);
  show(isShow);
}

void AssemblerColorSelector::onDestroy() {
  if (instance.get() == this) instance = {};
}

void AssemblerColorSelector::show(bool on) {
  isShow = on;
  if (auto* r = dynamic_cast<engine::ui::RectTransform*>(gameObject()->transform()))
    r->setAnchoredPosition(on ? kShown : kHidden);
}

void AssemblerColorSelector::show(std::function<void()> action) {
  call = std::move(action);
  show(true);
}

void AssemblerColorSelector::onConfirmButtonClick() {
  if (const engine::ui::ColorWheel* w = wheel.get()) color = w->color();
  // Runs before the panel closes and after color is set; an empty action is skipped.
  if (call) call();
  show(false);
}

}  // namespace game
