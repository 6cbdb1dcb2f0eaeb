// Generator charging and lamp.
#include "game/Blocks/Machines/Power/Generator.h"

#include <cmath>

namespace game {

// Charges 0.009 per unit of shaft power at the input cell and lights the lamp from 50 upwards, in
// either direction: -100 charges 0.9 and lights it.
std::vector<SyntInfo> Generator::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"winding", 4}, {"steel", 12}, {"copper", 4}}, 12);
}

void Generator::onReciverMe(float me, int /*putterDir*/, Block* /*putter*/) {
  if (getOffset() == getMePoint) sea().chargeElectric(*this, std::fabs(me) * 0.01f * 0.9f);
  if (auto* lamp = dynamic_cast<Generator*>(sameTypeAt(getReviseBlockCoor(kLampCell))))
    lamp->setSpriteRect(std::fabs(me) < 50.0f ? kLampDark : kLampLit);
}

}  // namespace game
