// The numerical display's sheet: ten tiles with the digits 0 to 9 as lit segments, drawn
// once and published as the image resource "blocks/numericalDisplayDigits".
#pragma once
#include <memory>

#include "game/Blocks/BlockSpriteSheet.h"

namespace game {

class SensorSprites {
 public:
  static std::shared_ptr<const BlockSpriteSheet> digitSheet();
};

}  // namespace game
