/*
 * Chooses between the anchored position saved at start and the parked one every frame. The object
 * stays active while parked, and any other move of it is overwritten by the next update.
 */
#include "game/Pooler/Gui/PoolerAutoVisible.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/World.h"

namespace game {

void PoolerAutoVisible::start() {
  rectTransform = engine::ui::ensureRectTransform(gameObject());
  position = rectTransform->anchoredPosition();
}

void PoolerAutoVisible::setVisible(bool v) {
  m_visible = v;
  if (engine::ui::RectTransform* r = rectTransform.get()) r->setAnchoredPosition(v ? position : kParked);
}

void PoolerAutoVisible::update() {
  setVisible(!ManualUnvisible && (World::activeCamera < 2 ? VisibleIn2D : VisibleIn3D));
}

}  // namespace game
