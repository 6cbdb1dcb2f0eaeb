// Gear-set distribution, easing and animation.
#include "game/Blocks/Machines/Drive/GearSet.h"

#include "game/Blocks/Machines/Drive/Shaft.h"

namespace game {

void GearSet::onReciverMe(float me, int putterDir, Block* /*putter*/) {
  targetSpeed = me;
  if (isReceiveMe || !grid) return;
  // Set before passing on: power that comes back through a loop only moves the gears.
  isReceiveMe = true;
  const int n = connectCount <= 0 ? 4 : connectCount;
  connectCount = 0;
  const float share = me / static_cast<float>(n);
  for (int d : {3, 1, 0, 2}) {
    if (d == putterDir) continue;
    const IPoint to = coor.getDirPoint(d);
    if (grid->isOutRang(to)) continue;
    Block* neighbour = grid->getBlock(to);
    if (!neighbour || !neighbour->isCanReceiveMe(this)) continue;
    grid->putMe(this, to, share);
    ++connectCount;
  }
}

void GearSet::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (isNeedDelete()) return;
  speed += (targetSpeed - speed) * 0.02f;
  animation.setSpeed(speed, 300.0f);
  isReceiveMe = false;
}

bool GearSet::frameUpdate() {
  if (auto picture = animation.frame(kPictures)) setSpriteRect(*picture);
  return true;
}

void GearSet::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  putMeZeroAround(*this);
}

}  // namespace game
