// The shared step of grinder and centrifuge.
#include "game/Blocks/Machines/Industry/RotaryProcessor.h"

#include "game/Blocks/ISeaServices.h"

namespace game {

RotaryProcessor::RotaryProcessor(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                                 const MachineSpec& spec, float c, float s)
    : ProcessingMachine(id, parentObject, blockObject, spec), comsume(c), speed(s) {}

void RotaryProcessor::update(BlocksEngine& engine) {
  ProcessingMachine::update(engine);
  // The base step can leave the block marked for deletion; then neither the rule nor the picture
  // runs.
  if (m_isNeedDelete) return;
  processRule(engine);
  updateSpriteRect();
}

void RotaryProcessor::processRule(BlocksEngine& engine) {
  if (!isWork) {
    isRun = false;  // what was gathered stays
    return;
  }
  // Power is asked for before anything else, so a tick spent waiting on a blocked output still
  // draws it.
  if (!receive.requireElectric(sea(), *this, comsume)) {
    isRun = false;
    return;
  }
  isRun = true;
  // A negative id means no batch is running; a batch begun here already progresses in this same
  // tick.
  if (targetBlockId < 0)
    if (Block* input = getRelativeNeighborBlock(kInputSide)) compositeTableMethod(engine, *input);
  const Block* target = targetBlock();
  if (!target) {
    targetBlockId = -1;
    return;
  }
  // The tick that reaches 1 still returns: from 0 at speed 0.25, four powered ticks fill it and
  // the fifth places a product.
  if (progress < 1.0f) {
    progress += speed;
    if (isSelecting) sea().setBlockProgress(progress);
    return;
  }
  Block* out = getRelativeNeighborBlock(kOutputSide);
  if (!out || !out->isAir()) return;  // the finished product waits
  engine.createBlock(out->getCoor(), *target, false);
  // The count includes the product just placed: from 3 it drops to 2, then 1, and the third
  // product ends the batch.
  if (targetCount < 2)
    endBatch();
  else
    --targetCount;
}

bool RotaryProcessor::compositeMethod(BlocksEngine& engine, Block& input, const char* raw,
                                      const char* product, int count) {
  const Block* rawType = registered(raw);
  const Block* productType = registered(product);
  // All checks precede the removal, so false leaves the input untouched.
  if (!rawType || !productType || input.blockId != rawType->blockId) return false;
  engine.removeBlock(input.getCoor());
  beginBatch(*productType, count);
  return true;
}

}  // namespace game
