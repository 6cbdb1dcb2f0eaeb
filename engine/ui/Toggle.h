// Toggle: an on / off switch; a click flips it. Its graphic (the check mark) shows while on.
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* g);

  void onPointerClick(PointerEventData& e) override;
  void onEnable() override;

 private:
  friend void registerUiComponents();
  void showGraphic();
  bool isOn_ = true;
  Handle<Graphic> graphic_;
};

}  // namespace engine::ui
