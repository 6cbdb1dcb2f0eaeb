// Centrifuge: recipe, table with the dinas draw, and picture.
#include "game/Blocks/Machines/Industry/Centrifuge.h"

#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/Machines/Industry/ProcessingTables.h"

namespace game {

// Tries the input against the fixed ore rows first and falls back to a random draw for dinas. Both
// paths end in compositeMethod, whose result tells the caller whether a row was taken.
std::vector<SyntInfo> Centrifuge::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 4}, {"circuitBoard", 2}, {"smallElectorEngine", 1}},
                          1);
}

bool Centrifuge::compositeTableMethod(BlocksEngine& engine, Block& input) {
  for (const ProcessingRow& row : ProcessingTables::centrifuge)
    if (compositeMethod(engine, input, row.raw, row.product, row.count)) return true;
  return dinasMethod(engine, input);
}

bool Centrifuge::dinasMethod(BlocksEngine& engine, Block& input) {
  // For example, v = 0.1 lies between 0.058 and 0.114 and gives copper powder; a second draw of
  // 0.7 then makes the count 1 + int(1.4) = 2.
  const float v = engine.random().value();
  // These defaults stand when no band matches, so the loop needs no separate case for that.
  const char* product = ProcessingTables::dinas;
  int count = 1;
  for (const DinasBand& band : ProcessingTables::dinasBands) {
    if (!(v > band.above && v < band.below)) continue;
    product = band.product;
    if (band.randomCount) count = 1 + static_cast<int>(2.0f * engine.random().value());
    break;
  }
  return compositeMethod(engine, input, ProcessingTables::dinas, product, count);
}

void Centrifuge::updateSpriteRect() { setSpriteRect(isRun ? 1 : 0); }

}  // namespace game
