// Grinder: recipe, table and picture.
#include "game/Blocks/Machines/Industry/Grinder.h"

#include "game/Blocks/Machines/Industry/ProcessingTables.h"

namespace game {

// Walks the grinding table in order and stops at the first row that compositeMethod accepts, then
// animates the result with two pictures.
std::vector<SyntInfo> Grinder::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 2}, {"steel", 1}, {"smallElectorEngine", 1}}, 1);
}

bool Grinder::compositeTableMethod(BlocksEngine& engine, Block& input) {
  for (const ProcessingRow& row : ProcessingTables::grinder)
    if (compositeMethod(engine, input, row.raw, row.product, row.count)) return true;
  return false;
}

void Grinder::updateSpriteRect() {
  // An idle grinder returns without touching the sprite, so it rests on whichever picture it last
  // showed.
  if (!isRun) return;
  spriteIndex = spriteIndex == 0 ? 1 : 0;
  setSpriteRect(spriteIndex);
}

}  // namespace game
