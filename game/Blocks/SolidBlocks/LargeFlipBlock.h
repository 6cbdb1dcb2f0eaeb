// A large block that the rotate button mirrors: every cell of the machine switches to the
// mirrored set of tiles, which starts at flipStartSprite in the sheet.
#pragma once
#include "game/Blocks/SolidBlocks/LargeBlock.h"

namespace game {

class LargeFlipBlock : public LargeBlock {
 public:
  using LargeBlock::LargeBlock;

  // Shows index plus the mirror offset; index is remembered without it.
  void setSpriteRect(int index) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  // On any cell: mirrors every cell of the machine, through its origin.
  void onRotateButtonClick() override;
  bool isCanRotate() const override { return true; }

  // Called by each mirrorable type's clone.
  void initFlipLargeBlock(int startSprite) { flipStartSprite = static_cast<int16_t>(startSprite); }
  void setFlip(bool flip);
  void updateSprites();
  bool getIsFlip() const { return isFlip; }
  int getShowSpriteIndex() const { return showSpriteIndex; }

  int16_t flipStartSprite = 0;
  int16_t m_startSprite = 0;  // 0, or flipStartSprite while mirrored
  int16_t showSpriteIndex = 0;
  bool isFlip = false;
};

}  // namespace game
