// Fire-control source rules.
#include "game/Blocks/Machines/Sensors/Predictor.h"

#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

// Turns electricity, a neighbouring advanced sonar and shown contact icons into one work flag per
// tick, which gates both the aim value pushed to the neighbours and the blinking. The neighbour
// check compares against the prototype looked up at play start, so until that lookup succeeds the
// block stays idle.
std::vector<SyntInfo> Predictor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 6}, {"steel", 1}, {"semiconductor", 6}}, 1);
}

void Predictor::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  advSonar = grid ? grid->getBlocksManager().findBlockByName("advSonar") : nullptr;
}

bool Predictor::besideAdvSonar(const BlocksEngine& engine) const {
  if (!advSonar) return false;
  for (int d : {3, 1, 0, 2}) {
    const IPoint n = coor.getDirPoint(d);
    // The bounds test comes before the cell lookup, so a side beyond the grid's edge counts as
    // having no neighbour.
    const Block* b = SignalNet::inGrid(engine, n) ? engine.getBlock(n) : nullptr;
    if (b && b->equalBlock(*advSonar)) return true;
  }
  return false;
}

void Predictor::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  // Spent whether or not the predictor can use it.
  const float granted = sea().requireElectric(*this, comsume);
  isWork = granted > 0.9f * comsume && besideAdvSonar(engine) && sea().iconShowMode() != 0;
  if (isWork) {
    predictorData = sea().shotPredictorData();
    SignalNet::putAround(engine, this, coor, predictorData, nullptr);
  }
  textureTwinkleRule();
}

void Predictor::textureTwinkleRule() {
  if (!isWork) {
    setSpriteRect(kSpriteIdle);
    return;
  }
  // With a cycle of 2, two working ticks only count and the third changes the picture, so each
  // picture lasts three ticks. Idling leaves both counters as they are, and the blinking resumes
  // from there.
  if (twinkleTick < twinkleCycle) {
    ++twinkleTick;
    return;
  }
  setSpriteRect(lightPoint);
  twinkleTick = 0;
  lightPoint = lightPoint >= kPictures - 1 ? 0 : lightPoint + 1;
}

}  // namespace game
