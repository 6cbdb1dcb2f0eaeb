// Mirroring of large machines and the "isFlip" key.
#include "game/Blocks/SolidBlocks/LargeFlipBlock.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Utils/IUtils.h"

namespace game {

// Mirrors a machine by shifting the tile index of its cells by a start value. The plain index is
// remembered in showSpriteIndex, so setFlip can show the same tile from either set without knowing
// the offset. A click on another cell goes to the origin, which toggles the cells one by one.
void LargeFlipBlock::setSpriteRect(int index) {
  showSpriteIndex = static_cast<int16_t>(index);
  LargeBlock::setSpriteRect(index + m_startSprite);
}

void LargeFlipBlock::updateSprites() { LargeBlock::setSpriteRect(m_startSprite + showSpriteIndex); }

void LargeFlipBlock::setFlip(bool flip) {
  isFlip = flip;
  m_startSprite = flip ? flipStartSprite : 0;
  updateSprites();
}

void LargeFlipBlock::onRotateButtonClick() {
  if (!isOrigin()) {
    if (LargeBlock* origin = getOrgBlock()) origin->onRotateButtonClick();
    return;
  }
  const IPoint size = getSize();
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j) {
      auto* cell = dynamic_cast<LargeFlipBlock*>(sameTypeAt(coor + IPoint{i, j}));
      // The offset check keeps a neighbouring machine of the same type unturned.
      if (cell && cell->getOffset() == IPoint{i, j}) cell->setFlip(!cell->isFlip);
    }
}

Block::JsonWriter& LargeFlipBlock::onWorldModeSave(JsonWriter& writer) {
  LargeBlock::onWorldModeSave(writer);
  return IUtils::keyValue2Writer(writer, "isFlip", isFlip);
}

void LargeFlipBlock::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  LargeBlock::onWorldModeLoad(blockData, c);
  setFlip(IUtils::getJsonValue2Bool(blockData, "isFlip"));
}

}  // namespace game
