// ISettingButton: an on/off setting whose label is one of two translated texts.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class ISettingButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> buttonText;
  engine::Handle<engine::ui::Button> button;
  std::string valueTure;   // label key for true, replaced by its "menu" text in init
  std::string valueFalse;  // label key for false
  bool value = false;

  void init();
  void setButtonText(const std::string& text);
  void setValue(bool v);
  bool getValue() const { return value; }
  void setClickListener(std::function<void()> call);
};

}  // namespace game::Vornak
