// Hull records into the grid, recentring, and the part-to-cell pairing.
#include "game/Pooler/ShipMapLoader.h"

#include <string>
#include <utility>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

int ShipMapLoader::loadBlocks(BlocksEngine& grid, const ShipDesign& design) {
  // placeInto returns just a count, so the temperature needs a second look at each record's cell;
  // a record that left its cell empty gives null and is passed over.
  const int placed = design.placeInto(grid);
  for (const ShipDesignRecord& record : design.records)
    if (Block* block = grid.getBlock(record.coor)) block->setTemperature(25);
  return placed;
}

IPoint ShipMapLoader::recentre(BlocksEngine& grid) {
  const IPoint size = grid.getMapSize();
  const IPoint centre = IUtils::getCenterOfBlocks([&](int x, int y) -> std::optional<IPoint> {
    if (x >= size.x || y >= size.y || !grid.getBlock(x, y)) return std::nullopt;
    return IPoint{x, y};
  });
  // On a 100 by 100 grid with the mean cell at (60, 40) the shift is (10, -10), and subtracting it
  // takes that cell to (50, 50).
  const IPoint move = centre - IPoint(size.x * 0.5f, size.y * 0.5f);

  // Every block is lifted out before any is put back. Moved one at a time, a block could land on a
  // cell whose own block had not been moved yet.
  std::vector<std::pair<IPoint, BlockPtr>> blocks;
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (BlockPtr b = grid.getBlockRef({x, y})) {
        blocks.emplace_back(IPoint{x, y}, std::move(b));
        grid.setBlock({x, y}, nullptr);
      }
  for (auto& [from, block] : blocks) {
    const IPoint to = from - move;
    if (to.x < 0 || to.y < 0 || to.x >= size.x || to.y >= size.y) {
      // A hull reaching more than half the grid from its mean cell: this cell cannot be kept.
      Log::input().warn("recentred block " + from.toString() + " would land outside the grid at " +
                        to.toString() + "; dropped");
      grid.addBlockToUnusedPool(*block);
      continue;
    }
    // The position is set first, because the next line moves the reference away.
    block->setPosition(to);
    grid.setBlock(to, std::move(block));
  }
  return move;
}

std::optional<ShipMapLoader::Extremes> ShipMapLoader::findExtremes(const BlocksEngine& grid) {
  const IPoint size = grid.getMapSize();
  std::optional<IPoint> bottom, top;
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      if (!grid.getBlock(x, y)) continue;
      // Strict comparisons keep the first block met: with blocks at (3, 1) and (5, 1), bottom
      // stays (3, 1). The first block found fills both values, so testing bottom alone covers top.
      if (!bottom || y < bottom->y) bottom = IPoint{x, y};
      if (!top || y > top->y) top = IPoint{x, y};
    }
  if (!bottom) return std::nullopt;
  return Extremes{*bottom, *top};
}

IPoint ShipMapLoader::dpartCoor(const glm::vec3& local, IPoint mapSize, IPoint blocksMoveVector) {
  // Takes off the same shift that recentre took off the blocks, so a part and the cells around it
  // stay lined up.
  return IPoint(local.x * kCellsPerUnit, local.y * kCellsPerUnit) + mapSize * 0.5f - blocksMoveVector;
}

}  // namespace game
