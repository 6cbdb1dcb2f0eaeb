/*
 * Copies the submarine's yaw to the compass each frame and the opposite angle to its first child.
 * Until a submarine exists, both keep their rotation.
 */
#include "game/Pooler/Gui/CompassView.h"

#include "engine/core/GameObject.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

void CompassView::start() {
  compassTrans = transform();
  if (gameObject()->childCount() > 0) compassArrayTrans = gameObject()->child(0)->transform();
  if (MainSubmarine* sub = MainSubmarine::instance.get()) playerTrans = sub->transform();
}

void CompassView::update() {
  if (!playerTrans)  // the body may come later than the HUD
    if (MainSubmarine* sub = MainSubmarine::instance.get()) playerTrans = sub->transform();
  const engine::Transform* player = playerTrans.get();
  if (!player) return;
  const float yaw = player->eulerAngles().y;
  if (engine::Transform* t = compassTrans.get()) t->setLocalEulerAngles({0, 0, yaw});
  // The child inherits its parent's turn, so at yaw 30 its own -30 brings it back to 0 overall.
  if (engine::Transform* t = compassArrayTrans.get()) t->setLocalEulerAngles({0, 0, -yaw});
}

}  // namespace game
