// Cargo space from the cargo walls.
#include "game/Blocks/Machines/Cargo/CargoArea.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ISeaServices.h"

namespace game {

namespace {
// Finds the ship's closed cargo cells by elimination. build starts with each cell not tagged far
// outside marked 1, spreads the clearing through blocks that are no cargo wall, then lists what is
// left inside the ship rectangle. The marks are indexed x times height plus y, and tag reads them
// with the same formula.
constexpr int kFarOutside = 1;
}  // namespace

CargoArea CargoArea::build(const BlocksEngine& grid, const ISeaServices& sea, const IRect& shipRect) {
  CargoArea area;
  const IPoint size = grid.getMapSize();
  area.size_ = size;
  area.marks_.assign(static_cast<size_t>(size.x) * size.y, 0);
  auto mark = [&](int x, int y) -> uint8_t& { return area.marks_[static_cast<size_t>(x) * size.y + y]; };
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) mark(x, y) = sea.getOutsideAreaTag({x, y}) == kFarOutside ? 0 : 1;

  // A cell cleared ahead in the scan spreads on within the same pass; one cleared behind it, at x
  // - 1 or y - 1, waits for the next.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool cleared = false;
    // Edge cells are left out as sources, so the four neighbours read below lie inside the grid.
    for (int x = 1; x < size.x - 1; ++x)
      for (int y = 1; y < size.y - 1; ++y) {
        if (mark(x, y) != 0) continue;
        for (int dir = 0; dir < 4; ++dir) {
          const IPoint n = IPoint{x, y}.getDirPoint(dir);
          if (mark(n.x, n.y) == 0) continue;
          const Block* b = grid.getBlock(n);
          if (!b || b->isCargohold()) continue;  // empty cells carry nothing
          mark(n.x, n.y) = 0;
          cleared = true;
        }
      }
    if (!cleared) break;
  }

  for (int x = shipRect.x; x < shipRect.x + shipRect.with; ++x)
    for (int y = shipRect.y; y < shipRect.y + shipRect.height; ++y) {
      if (x < 0 || y < 0 || x >= size.x || y >= size.y || mark(x, y) == 0) continue;
      const Block* b = grid.getBlock({x, y});
      if (b && b->isCargohold())
        mark(x, y) = 0;
      else
        area.coors_.push_back({x, y});
    }
  return area;
}

int CargoArea::tag(IPoint c) const {
  if (c.x < 0 || c.y < 0 || c.x >= size_.x || c.y >= size_.y) return 0;
  return marks_[static_cast<size_t>(c.x) * size_.y + c.y];
}

}  // namespace game
