// Drill-core list and facing picture.
#include "game/Blocks/Machines/Drive/DrillCore.h"

namespace game {

void DrillCore::onRegister() {
  for (const std::weak_ptr<DrillCore>& listed : drillCores)
    if (std::shared_ptr<DrillCore> c = listed.lock()) c->listed_ = false;
  drillCores.clear();
}

void DrillCore::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  if (!listed_)
    if (BlockPtr self = selfRef()) {
      listed_ = true;
      drillCores.push_back(std::static_pointer_cast<DrillCore>(self));
    }
  showFacing();
}

// The rotate button and placement turn the core through here.
void DrillCore::setDir(int d) {
  MachineType::setDir(d);
  showFacing();
}

void DrillCore::showFacing() { setSpriteRect(dir > 1 ? 1 : 0); }

}  // namespace game
