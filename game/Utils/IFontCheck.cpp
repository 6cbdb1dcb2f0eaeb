/*
 * Walks the texts of the active scene, logging those with no font or with orgFont at start, and
 * swapping fonts or removing bold when the other two methods are called. The report covers active,
 * enabled texts; the changes reach inactive and disabled ones too.
 */
#include "game/Utils/IFontCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameSetting.h"
#include "game/Utils/Log/Log.h"

namespace game::Vornak {
namespace {

std::vector<engine::ui::Text*> sceneTexts(bool includeInactive) {
  std::vector<engine::ui::Text*> out;
  engine::Scene* scene = engine::Runtime::current().activeScene();
  // Without an active scene the result is empty, so callers have nothing to do.
  if (!scene) return out;
  for (engine::GameObject* root : scene->roots())
    for (auto* t : root->getComponentsInChildren<engine::ui::Text>(includeInactive))
      if (includeInactive || t->enabled()) out.push_back(t);
  return out;
}

std::string where(const engine::ui::Text& t) {
  const engine::GameObject* go = t.gameObject();
  // A root object has no parent and is logged with "null".
  return ",go name:" + go->name() + ",parent:" + (go->parent() ? go->parent()->name() : std::string("null"));
}

}  // namespace

void IFontCheck::start() {
  if (GameSetting::isAndroid) return;
  for (engine::ui::Text* t : sceneTexts(false)) {
    const engine::ui::FontPtr& font = t->font();
    if (!font) {
      Log::input().info("[Warning!]Miss Font:" + t->text() + where(*t));
      // Skips the comparison below, which would also match a missing font if orgFont is unset.
      continue;
    }
    if (font == orgFont) Log::input().info("[Warning!]" + t->text() + ",font:orgFont" + where(*t));
  }
}

void IFontCheck::changeFont() {
  Log::input().info("start change font!");
  for (engine::ui::Text* t : sceneTexts(true))
    if (!t->font() || t->font() == orgFont) {
      t->setFont(toFont);
      Log::input().info("change font[" + t->text() + "][orgFont]=>[toFont]");
    }
}

void IFontCheck::changeTextBold2Normal() {
  Log::input().info("start change Bold to Normal!");
  for (engine::ui::Text* t : sceneTexts(true))
    if (t->bold()) {
      t->setBold(false);
      Log::input().info("change font[" + t->text() + "][Bold]=>[Normal]");
    }
}

}  // namespace game::Vornak
