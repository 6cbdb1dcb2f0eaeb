/*
 * Holds an on/off value and shows the label that belongs to it. init must run once, before
 * setValue: it overwrites both keys with their translations, so a second run would look those
 * translations up as keys.
 */
#include "game/Utils/ISettingButton.h"

#include "game/Utils/Lang/ILang.h"

namespace game::Vornak {

void ISettingButton::init() {
  valueTure = ILang::get(valueTure);
  valueFalse = ILang::get(valueFalse);
}

void ISettingButton::setButtonText(const std::string& text) {
  if (auto* t = buttonText.get()) t->setText(text);
}

void ISettingButton::setValue(bool v) {
  value = v;
  setButtonText(v ? valueTure : valueFalse);
}

void ISettingButton::setClickListener(std::function<void()> call) {
  if (auto* b = button.get()) b->onClick.addListener(std::move(call));
}

}  // namespace game::Vornak
