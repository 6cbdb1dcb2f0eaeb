/*
 * At start, puts the langSprite entry for the current language on the object's Image; an index out
 * of range or an empty entry leaves the existing picture.
 */
#include "game/Utils/ILangImage.h"

#include "engine/core/GameObject.h"
#include "game/GameSetting.h"

namespace game::Vornak {

void ILangImage::start() {
  const int lang = GameSetting::lang;
  if (lang < 0 || lang >= static_cast<int>(langSprite.size()) || !langSprite[lang]) return;
  image = gameObject()->getComponent<engine::ui::Image>();
  if (auto* i = image.get()) i->setSprite(langSprite[lang]);
}

}  // namespace game::Vornak
