// Stirling engine: heat difference to shaft power, and its turning middle row.
#include "game/Blocks/Machines/Engines/StirlingEngine.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<SyntInfo> StirlingEngine::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 2}, {"steel", 9}, {"shaft", 3}}, 9);
}

glm::vec4 StirlingEngine::getThumbnailColor(const JsonData& blockData) const {
  if (auto offset = savedOffset(blockData)) {
    // The centre cell and the two probe cells stand out from the body colour.
    if (*offset == IPoint{1, 1}) return {0.5686f, 0.5686f, 0.5686f, 1};
    if (*offset == kColdProbe) return {1, 0, 0, 1};
    if (*offset == kHotProbe) return {0, 0, 1, 1};
  }
  return MachineType::getThumbnailColor(blockData);
}

void StirlingEngine::onLargeBlockInitFinish() {
  // Each cell remembers its own offset and base tile, which frameUpdate() needs to pick the row
  // and to count pictures from.
  startOffset = getOffset();
  startSprite = tileIndex(startOffset);
}

void StirlingEngine::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  if (isOrigin()) stirlingRule(engine);
  if (getIsBroken()) putMeAt(kOutput, 0.0f);
}

void StirlingEngine::stirlingRule(BlocksEngine& engine) {
  Block* a = engine.getBlock(machineCell(kColdProbe));
  Block* b = engine.getBlock(machineCell(kHotProbe));
  float target = 0.0f;
  if (a && b) {
    // The roles follow the actual temperatures, not the constants' names, so the engine runs with
    // the heat at either end; on a tie the upper cell counts as hot.
    Block* hot = b->getTemperature() >= a->getTemperature() ? b : a;
    const float th = hot->getTemperature(), tc = (hot == b ? a : b)->getTemperature();
    const float cooled = th - 0.2f * (th - tc);
    hot->setTemperature(cooled);
    // With 125 and 25 degrees the hot cell drops to 105, and the target is 0.2 * 20 = 4 times
    // density, heat capacity and efficiency. The colder cell is not warmed.
    target =
        getEfficiency() * density * heatCapacity * 0.2f * (th - cooled) * static_cast<float>(powerDirection);
  }
  const float eased = lastOutput + (target - lastOutput) * 0.01f;
  lastOutput = std::fabs(eased);
  putMeAt(kOutput, lastOutput);
  // Every cell turns at the pace of the output.
  int delay = FrameAnimation::kStill;
  // Stronger output means a shorter delay: above 5000 it is 0, at 1000 it is 5, and at exactly
  // zero the picture stands still, which also avoids dividing by zero.
  if (lastOutput > 5000.0f)
    delay = 0;
  else if (eased != 0.0f)
    delay =
        static_cast<int>(std::min(5000.0f / lastOutput, 1.0e9f));  // a vanishing output stays in int range
  const IPoint size = getSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (auto* cell = cellAt<StirlingEngine>({x, y})) cell->animation.updataFrameDelayPerUnit = delay;
}

bool StirlingEngine::frameUpdate() {
  // The animation advances in each cell, but only the middle row is redrawn. One picture spans the
  // nine tiles of the body, so picture 2 adds 18 to the base tile.
  if (auto picture = animation.frame(kPictures); picture && startOffset.y == 1)
    setSpriteRect(startSprite + *picture * getSize().x * getSize().y);
  return true;
}

}  // namespace game
