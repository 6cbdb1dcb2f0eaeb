// Drill-core list and facing picture.
#include "game/Blocks/Machines/Drive/DrillCore.h"

namespace game {

DrillCore::~DrillCore() {
  if (listed_) std::erase(drillCores, this);
}

void DrillCore::onRegister() {
  for (DrillCore* c : drillCores) c->listed_ = false;
  drillCores.clear();
}

void DrillCore::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  if (!listed_) {
    listed_ = true;
    drillCores.push_back(this);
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
