// Facing, rotate button, placement facing and the "dir" key.
#include "game/Blocks/SolidBlocks/RotationBlock.h"

#include <algorithm>

#include "game/Utils/IUtils.h"

namespace game {

// Turns the block and its cell object together: placement, the rotate button, loading and clearing
// all go through setDir, so the facing changes in one place.
void RotationBlock::setDir(int d) {
  dir = static_cast<int8_t>(d);
  if (IBlockCellLayer* layer = cellLayer(); layer && !m_isNeedDelete) layer->setRotation(blockObject, d);
}

void RotationBlock::onRotateButtonClick() {
  // Wraps after left: 3 becomes (3 + 1) % 4 = 0, up.
  setDir((dir + 1) % 4);
  lastPlaceDir = dir;
}

void RotationBlock::onBuilderModeCreated() {
  Block::onBuilderModeCreated();
  if (lastPlaceDir != -10) setDir(std::clamp(lastPlaceDir, 0, 3));
}

void RotationBlock::clear(bool destroy) {
  setDir(0);
  Block::clear(destroy);
}

Block::JsonWriter& RotationBlock::onWorldModeSave(JsonWriter& writer) {
  SolidBlock::onWorldModeSave(writer);
  return IUtils::keyValue2Writer(writer, "dir", static_cast<int>(dir));
}

void RotationBlock::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  SolidBlock::onWorldModeLoad(blockData, c);
  // A saved 7 loads as 3 and a saved -1 as 0.
  setDir(std::clamp(IUtils::getJsonValue2Int(blockData, "dir"), 0, 3));
}

}  // namespace game
