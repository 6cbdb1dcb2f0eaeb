// The engine sprites of block sprite sheets, for whatever draws blocks: the 2D block views,
// the builder's palette and recipe lists. One texture per sheet and use, made from the sheet's
// picture the first time it is asked for and kept while the picture lives.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

class Block;
struct BlockSpriteSheet;

class BlockSheetSprites {
 public:
  enum class Use {
    Grid,     // smooth (bilinear): the grid shows tiles smaller than they are drawn
    Lighter,  // the grid's tiles washed towards white: a selected block in the builder
    Icon,     // crisp (point): palettes show them at about their own size
  };
  // Every tile of the sheet; empty for a sheet without a picture.
  static const std::vector<engine::Sprite>& tiles(const BlockSpriteSheet& sheet, Use use = Use::Grid);
  // The type's recipe icon (Block::getSyntIconSprite) to show in a palette or a recipe list;
  // null for a type whose sheet has no picture (a mod block without one).
  static std::shared_ptr<const engine::Sprite> icon(const Block& type);
};

}  // namespace game
