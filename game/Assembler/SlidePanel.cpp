/*
 * Replaces the sprites of a panel and its direct button children with pictures chosen by UiSprites
 * for each one's current size.
 */
#include "game/Assembler/SlidePanel.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Utils/UiSprites.h"

namespace game {

namespace {
// Sizes are rounded to whole units, so a width of 199.6 asks for 200. An empty path keeps the
// present sprite.
void fit(engine::GameObject* o, const char* sprite) {
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(o->transform());
  auto* image = o->getComponent<engine::ui::Image>();
  if (!rect || !image) return;
  const std::string path = UiSprites::sized(sprite, static_cast<int>(std::lround(rect->width())),
                                            static_cast<int>(std::lround(rect->height())));
  if (!path.empty()) image->setSprite(engine::ui::Image::loadSprite(path));
}
}  // namespace

void fitPanelSprites(engine::GameObject* panel) {
  if (!panel) return;
  fit(panel, "UI/panel");
  for (int i = 0; i < panel->childCount(); ++i)
    if (engine::GameObject* child = panel->child(i); child->getComponent<engine::ui::Button>())
      fit(child, "UI/button");
}

}  // namespace game
