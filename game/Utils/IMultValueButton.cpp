/*
 * Keeps a list of label keys and one selected index. init rewinds the write position and the
 * selection, addValue then fills the slots in order, and selectValue or moveToNextValue picks one
 * and shows its translation. A click does nothing until the caller adds a listener.
 */
#include "game/Utils/IMultValueButton.h"

#include <algorithm>

#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game::Vornak {

void IMultValueButton::init(int count) {
  valueCount = count;
  if (values.empty()) values.assign(static_cast<size_t>(std::max(count, 0)), std::string());
  stack = 0;
  handle = 0;
}

void IMultValueButton::addValue(const std::string& value) {
  if (stack < 0 || stack >= static_cast<int>(values.size())) {
    Log::input().warn("IMultValueButton " + gameObject()->name() + ": no room for value " + value);
    return;
  }
  values[stack++] = value;
}

void IMultValueButton::selectValue(int index) {
  // Stored before the range check, so an index outside the list is remembered: the label stays as
  // it was and getValue returns an empty string.
  handle = index;
  if (index < 0 || index >= static_cast<int>(values.size())) return;
  if (auto* t = buttonText.get()) t->setText(ILang::get(values[index]));
}

std::string IMultValueButton::getValue() const {
  return handle >= 0 && handle < static_cast<int>(values.size()) ? values[handle] : std::string();
}

void IMultValueButton::moveToNextValue() {
  int next = handle + 1;
  // Wraps at the count given to init, not at values.size(): with a count of 3, index 2 is followed
  // by 0.
  if (next >= valueCount) next = 0;
  selectValue(next);
}

void IMultValueButton::setClickListener(std::function<void()> call) {
  if (auto* b = button.get()) b->onClick.addListener(std::move(call));
}

}  // namespace game::Vornak
