/*
 * Clicks arrive from EventSystem::release and are dropped while the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::onPointerClick(PointerEventData&) {
  if (isInteractable()) onClick.invoke();
}

}  // namespace engine::ui
