/*
 * Holds both names and shows the science name while it is not empty, otherwise the area name.
 */
#include "game/Pooler/Gui/AreaNameView.h"

namespace game {

engine::Handle<AreaNameView> AreaNameView::instance;

void AreaNameView::awake() {
  instance = this;
  if (engine::GameObject* i = icon.get()) i->setActive(false);
}

void AreaNameView::showText(const std::string& s) {
  if (engine::ui::Text* t = text.get()) t->setText(s);
}

void AreaNameView::SetAreaString(const std::string& s) {
  areaString = s;
  // A covered area name is only stored; SetSciString with an empty string shows it later.
  if (sciString.empty()) showText(s);
}

void AreaNameView::SetSciString(const std::string& s) {
  sciString = s;
  if (engine::GameObject* i = icon.get()) i->setActive(!s.empty());
  showText(s.empty() ? areaString : s);
}

}  // namespace game
