// Terrain sonar rules.
#include "game/Blocks/Machines/Sensors/TerrainSonar.h"

#include <algorithm>

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/GateMath.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

// Each tick the clearance under the ship is computed, stored, pushed to the neighbours and shown
// as one of eight pictures.
std::vector<SyntInfo> TerrainSonar::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 4}, {"steel", 1}, {"semiconductor", 2}}, 1);
}

int TerrainSonar::pictureFor(float clearance) {
  // The clamp keeps a negative clearance on picture 0 and anything from 5600 up on the last one.
  return std::clamp(GateMath::t(clearance / kClearancePerPicture), 0, kPictures - 1);
}

void TerrainSonar::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  terrainSonarRule(engine);
}

void TerrainSonar::terrainSonarRule(BlocksEngine& engine) {
  ISeaServices& s = sea();
  // The floor's world height is negated and scaled into a depth: a floor at -300 and a ship at
  // depth 1000 give 3000 - 1000 = 2000.
  distance = s.terrainPosY() * -kDepthScale - s.mainSubmarineDeep();
  SignalNet::putAround(engine, this, coor, distance, nullptr);
  s.setTerrainSonarOpen(true);
  setSpriteRect(pictureFor(distance));
}

void TerrainSonar::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  // Another sonar still working raises the flag again at its next tick.
  sea().setTerrainSonarOpen(false);
}

}  // namespace game
