// The JSON object one placed block writes about itself and reads back (design files, the
// career main-ship save, thumbnails).
#pragma once
#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

class BlockSaveRecord {
 public:
  // A new object holding the block's keys.
  static Block::JsonWriter write(Block& block);
  // Places a clone of the record's type in its cell ("id", "x", "y") and lets it read the
  // rest. Null, with a log line, when no type holds the id or the cell is outside the grid.
  static Block* load(BlocksEngine& grid, const Block::JsonData& record);
};

}  // namespace game
