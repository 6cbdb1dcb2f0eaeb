/*
 * Holds an on/off state and enables its graphic to match; clicks go through setIsOn(), which
 * notifies only on a real change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  // Listeners run after the state and the graphic are updated.
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g;
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  showGraphic();
}

}  // namespace engine::ui
