// Button: invokes onClick when clicked while interactable.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void onPointerClick(PointerEventData& e) override;
};

}  // namespace engine::ui
