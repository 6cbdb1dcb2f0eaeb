// Throttle, direction and tap handling of the engines.
#include "game/Blocks/Machines/Engines/ThrottleEngine.h"

namespace game {

ThrottleEngine::ThrottleEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                               const MachineSpec& spec, IPoint output)
    : MachineBlock(id, parentObject, blockObject, spec), output_(output) {}

void ThrottleEngine::onWorldModeClick() {
  if (!isOrigin()) {
    // Each cell of a bound engine gets the HUD call, so the origin flips once per cell.
    if (LargeBlock* origin = getOrgBlock(); origin && origin != this)
      if (auto* engine = dynamic_cast<ThrottleEngine*>(origin)) engine->onWorldModeClick();
    return;
  }
  powerBarValue = powerBarValue > 0.0f ? 0.0f : 1.0f;
}

void ThrottleEngine::onPowerBarPush(float value) {
  powerBarValue = value;
  eased.push(maxMeOutput, value);
}

void ThrottleEngine::onLargeBlockInitFinish() {
  startOffset = getOffset();
  startSprite = tileIndex(startOffset);
  startBlockCount = getSize().x * getSize().y;
}

void ThrottleEngine::putOutput(float me) {
  if (grid) grid->putMe(this, getReviseBlockCoor(outputCell()), me);
}

void ThrottleEngine::showLamp(IPoint offset, int litSprite, bool lit) {
  if (auto* lamp = cellAt<LargeBlock>(offset))
    lamp->setSpriteRect(lit ? litSprite : lamp->tileIndex(lamp->getOffset()));
}

}  // namespace game
