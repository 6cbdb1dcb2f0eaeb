/*
 * Shows either an icon or a word, drawn from the stored sprite and key by OnShowImage and
 * OnShowText, with setShow recording the mode. Each button joins a static list when it starts and
 * leaves it when destroyed, and the global methods walk that list.
 */
#include "game/Utils/ISwitchImageTextButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/GameSetting.h"
#include "game/Utils/Lang/ILang.h"

namespace game::Vornak {

std::vector<engine::Handle<ISwitchImageTextButton>> ISwitchImageTextButton::buttonsList;

void ISwitchImageTextButton::start() {
  image = gameObject()->getComponent<engine::ui::Image>();
  if (engine::GameObject* c = gameObject()->child(0)) text = c->getComponent<engine::ui::Text>();
  buttonsList.emplace_back(this);
  // Comes last because it draws through the image and text handles found above.
  setShow(GameSetting::isAssemblerShowText);
}

void ISwitchImageTextButton::onDestroy() {
  // Also drops handles whose button is already gone.
  std::erase_if(buttonsList,
                [this](const engine::Handle<ISwitchImageTextButton>& h) { return !h || h.get() == this; });
}

void ISwitchImageTextButton::setShow(bool showText) {
  isShowText = showText;
  if (showText)
    OnShowText();
  else
    OnShowImage();
}

void ISwitchImageTextButton::OnShowText() {
  if (auto* t = text.get()) t->setText(ILang::get(showString));
  if (auto* i = image.get()) i->setSprite(showTextSprite);
}

void ISwitchImageTextButton::OnShowImage() {
  if (auto* t = text.get()) t->setText(" ");
  if (auto* i = image.get()) i->setSprite(imageSprite);
}

void ISwitchImageTextButton::change(engine::ui::SpritePtr icon, const std::string& key) {
  imageSprite = std::move(icon);
  showString = key;
  // Redraws in the current mode, so the new icon or word appears at once.
  setShow(isShowText);
}

void ISwitchImageTextButton::setGlobalShow(bool showText) {
  // Walks a copy, so a button that joins or leaves the list during the loop cannot invalidate the
  // iteration; the null test skips buttons that have died.
  for (auto& h : std::vector(buttonsList))
    if (auto* b = h.get()) b->setShow(showText);
}

// Flips each button from its own mode, so buttons that differ before the call still differ after
// it.
void ISwitchImageTextButton::switchGlobalTextImage() {
  for (auto& h : std::vector(buttonsList))
    if (auto* b = h.get()) b->switchTextImage();
}

}  // namespace game::Vornak
