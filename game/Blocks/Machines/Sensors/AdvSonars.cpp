// Advanced sonar and advanced terrain sonar rules.
#include "game/Blocks/Machines/Sensors/AdvSonars.h"

#include "game/Blocks/ISeaServices.h"

namespace game {

// Pushes each sonar's state into the sea scene on every tick of its origin cell. Taps change only
// the block's own fields; originRule then asks for power and sets the scene. Lost power clears the
// display but keeps the chosen state, so the display returns with the power.
std::vector<SyntInfo> AdvSonar::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager,
                          {{"steel", 8}, {"fineSteel", 1}, {"circuitBoard", 4}, {"semiconductor", 4}}, 9);
}

// Modes run 0, 1, 2, 3, 0: from 2 the step gives 3 with isWork on, from 3 it gives 0 with isWork
// off.
void AdvSonar::nextState() {
  const int m = iconShowMode;
  iconShowMode = m < kModes - 1 ? m + 1 : 0;
  isWork = m < kModes - 1;
}

void AdvSonar::originRule() {
  // No electricity is asked for while off.
  if (isWork && powered()) {
    sea().setIconShowMode(iconShowMode);
    showFrame(iconShowMode > 0 ? 1 : 0);
    return;
  }
  sea().setIconShowMode(0);
  showFrame(0);
}

void AdvSonar::switchOff() {
  sea().setIconShowMode(0);
  iconShowMode = 0;
  isWork = false;
}

std::vector<SyntInfo> AdvTerrainSonar::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(
      *this, manager,
      {{"steel", 4}, {"fineSteel", 1}, {"terrainSonar", 1}, {"circuitBoard", 2}, {"semiconductor", 2}}, 5);
}

void AdvTerrainSonar::originRule() {
  // The short circuit asks for no power while off.
  const bool open = isWork && powered();
  openAdvTerrainSonar = open;
  sea().setAdvTerrainSonarOpen(open);
  showFrame(open ? 1 : 0);
}

void AdvTerrainSonar::switchOff() {
  openAdvTerrainSonar = false;
  sea().setAdvTerrainSonarOpen(false);
}

}  // namespace game
