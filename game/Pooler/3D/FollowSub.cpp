/*
 * Writes the target's world position as a local one, which matches under an untransformed parent;
 * start() picks the submarine if no target is set.
 */
#include "game/Pooler/3D/FollowSub.h"

#include "engine/core/GameObject.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

void FollowSub::start() {
  if (!selfSubTrans)
    if (MainSubmarine* sub = MainSubmarine::instance.get()) selfSubTrans = sub->transform();
}

void FollowSub::update() {
  if (engine::Transform* sub = selfSubTrans.get()) transform()->setLocalPosition(sub->position());
}

}  // namespace game
