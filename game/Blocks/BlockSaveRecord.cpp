// Writing and placing block save records.
#include "game/Blocks/BlockSaveRecord.h"

#include <nlohmann/json.hpp>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Turns a placed block into a JSON object and back. The block fills in and reads its own keys;
// loading takes only the id and cell itself, to find the prototype and place the new block before
// handing it the record.
Block::JsonWriter BlockSaveRecord::write(Block& block) {
  Block::JsonWriter writer = Block::JsonWriter::object();
  block.onWorldModeSave(writer);
  return writer;
}

Block* BlockSaveRecord::load(BlocksEngine& grid, const Block::JsonData& record) {
  const int id = IUtils::getJsonValue2Int(record, "id");
  const IPoint coor{IUtils::getJsonValue2Int(record, "x"), IUtils::getJsonValue2Int(record, "y")};
  const Block* prototype = grid.getBlocksManager().getBlockById(id);
  if (!prototype) {
    Log::input().info("block record skipped: no block type with id " + std::to_string(id) + " at " +
                      coor.toString());
    return nullptr;
  }
  if (grid.isOutRang(coor)) {
    Log::input().info("block record skipped: cell " + coor.toString() + " is outside the grid");
    return nullptr;
  }
  Block* block = grid.createBlock(coor, *prototype, false);
  // The null result that leaves no log line here.
  if (!block) return nullptr;
  block->onWorldModeLoad(record, coor);
  // Runs after the block has read its record, so the checked cell has the last word on its
  // position.
  block->setPosition(coor);
  return block;
}

}  // namespace game
