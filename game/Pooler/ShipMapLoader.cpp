// Hull records into the grid, recentring, and the part-to-cell pairing.
#include "game/Pooler/ShipMapLoader.h"

#include <string>
#include <utility>
#include <vector>

#include "game/Blocks/BlockSaveRecord.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

ShipMapLoader::Result ShipMapLoader::loadBlocks(BlocksEngine& grid, const engine::Json& design) {
  Result result;
  int count = IUtils::getJsonValue2Int(design, "count", 0);
  const auto blocks = design.find("blocks");
  const int present = blocks != design.end() && blocks->is_object() ? static_cast<int>(blocks->size()) : 0;
  if (count > present) {
    Log::input().warn("design counts " + std::to_string(count) + " blocks but holds " + std::to_string(present) +
                      "; reading those");
    count = present;
  }
  int i = 0;
  for (auto it = blocks != design.end() ? blocks->begin() : design.end(); i < count; ++it, ++i) {
    if (!it->is_object()) {
      ++result.skipped;
      continue;
    }
    Block* block = BlockSaveRecord::load(grid, *it);
    if (!block) {
      ++result.skipped;
      continue;
    }
    block->setTemperature(25);
    ++result.loaded;
  }
  return result;
}

IPoint ShipMapLoader::recentre(BlocksEngine& grid) {
  const IPoint size = grid.getMapSize();
  const IPoint centre = IUtils::getCenterOfBlocks([&](int x, int y) -> std::optional<IPoint> {
    if (x >= size.x || y >= size.y || !grid.getBlock(x, y)) return std::nullopt;
    return IPoint{x, y};
  });
  const IPoint move = centre - IPoint(size.x * 0.5f, size.y * 0.5f);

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
      Log::input().warn("recentred block " + from.toString() + " would land outside the grid at " + to.toString() +
                        "; dropped");
      grid.addBlockToUnusedPool(*block);
      continue;
    }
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
      if (!bottom || y < bottom->y) bottom = IPoint{x, y};
      if (!top || y > top->y) top = IPoint{x, y};
    }
  if (!bottom) return std::nullopt;
  return Extremes{*bottom, *top};
}

IPoint ShipMapLoader::dpartCoor(const glm::vec3& local, IPoint mapSize, IPoint blocksMoveVector) {
  return IPoint(local.x * kCellsPerUnit, local.y * kCellsPerUnit) + mapSize * 0.5f - blocksMoveVector;
}

}  // namespace game
