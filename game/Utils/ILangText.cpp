/*
 * At start, reads the object's current text as a key and writes back its translation from the
 * table named by type.
 */
#include "game/Utils/ILangText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Utils/Lang/ILang.h"

namespace game::Vornak {

void ILangText::start() {
  if (auto* t = gameObject()->getComponent<engine::ui::Text>()) t->setText(ILang::get(t->text(), type));
}

}  // namespace game::Vornak
