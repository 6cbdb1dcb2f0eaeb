/*
 * Places a ship's mark on the map, passes taps to the Crafts screen by list index and swaps its
 * sprite when the screen calls setActivity.
 */
#include "game/Crafts/CraftShipIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/Crafts/Crafts.h"

namespace game::Vornak {

void CraftShipIcon::initialized(Crafts& screen, int at, const CraftInfo& info) {
  crafts = &screen;
  index = at;
  craftInfo = info;
}

void CraftShipIcon::start() {
  // Uses craftInfo, so initialized has to run before start.
  transform()->setLocalPosition(mapPosition(craftInfo.position));
  spriteRenderer = gameObject()->getComponent<engine::SpriteRenderer>();
  setActivity(false);
}

void CraftShipIcon::onShipIconClick() {
  if (Crafts* screen = crafts.get()) screen->onShipIconClick(index);
}

void CraftShipIcon::setActivity(bool selected) {
  // Recorded before the renderer is looked up, so the state is right even when nothing can be
  // drawn.
  shownSprite = selected ? 1 : 0;
  engine::SpriteRenderer* renderer = spriteRenderer.get();
  // Covers a call made before start has stored the renderer.
  if (!renderer) renderer = gameObject()->getComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  if (std::shared_ptr<const engine::Sprite> sprite =
          engine::loadSprite(sprites[static_cast<size_t>(shownSprite)]))
    renderer->setSprite(*sprite);
}

}  // namespace game::Vornak
