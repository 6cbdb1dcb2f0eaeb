// The outside flood, the ring tags, the ship rectangles and the cargo cells.
#include "game/Pooler/ShipArea.h"

#include <algorithm>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"

namespace game {

namespace {

// Read in pairs with kDy: index d steps to the right, left, upper and lower neighbour. Diagonals
// are not steps, so a wall closed only corner to corner still holds back a flood.
constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};

bool isHull(int tag) { return tag == Inside || tag == HullSkin; }

// The block stays in its grid cell; just its picture is moved. A null block or one without an
// object is passed over, so callers need no test of their own.
void hide(BlocksEngine& grid, const Block* block) {
  if (block && !block->getBlockObject().isNull())
    grid.cells().setPosition(block->getBlockObject(), BlocksEngine::unVisVertor);
}

}  // namespace

bool ShipArea::isOusideBlock(const Block* block) { return !block || block->isAir() || block->isBorder(); }

bool ShipArea::isCargoOusideAreaBlock(const Block* block) { return block && !block->isCargohold(); }

int ShipArea::initOutsideArea(const BlocksEngine& grid, AreaGrid& area) {
  const IPoint size = grid.getMapSize();
  area = AreaGrid(size);
  // The frame is tagged whatever stands on it, which gives the flood its seeds on all four sides.
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x == 0 || y == 0 || x == size.x - 1 || y == size.y - 1) area.at(x, y) = FarOutside;

  int passes = 0;
  // Cells tagged in this pass are used as sources later in the same pass. On an empty 5x5 grid the
  // first pass fills all nine inner cells and the second finds nothing to do, so 2 is returned:
  // the closing idle pass counts.
  for (bool spread = true; spread && passes < kMaxPasses; ++passes) {
    spread = false;
    for (int x = 0; x < size.x; ++x)
      for (int y = 0; y < size.y; ++y) {
        if (area.at(x, y) != FarOutside) continue;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + kDx[d], ny = y + kDy[d];
          if (!area.inside(nx, ny) || area.at(nx, ny) == FarOutside) continue;
          if (!isOusideBlock(grid.getBlock(nx, ny))) continue;
          area.at(nx, ny) = FarOutside;
          spread = true;
        }
      }
  }
  // The order matters, since each call looks for the tag an earlier one set. In a row whose hull
  // starts at x = 10, cell 9 becomes WaterRing, cell 8 BorderRing and cell 10 HullSkin. Water and
  // border are taken from the outside, so the hull loses no cells to them.
  seedAlgo(area, FarOutside, Inside, WaterRing);
  seedAlgo(area, FarOutside, WaterRing, BorderRing);
  seedAlgo(area, Inside, WaterRing, HullSkin);
  return passes;
}

void ShipArea::seedAlgo(AreaGrid& area, int self, int adjoin, int set) {
  // `set` differs from `adjoin`, so cells changed in place never change another cell's test.
  for (int x = 0; x < area.width; ++x)
    for (int y = 0; y < area.height; ++y) {
      if (area.at(x, y) != self) continue;
      // One matching neighbour is enough. Steps over the grid's edge read as -1, so the outermost
      // cells need no special case.
      for (int d = 0; d < 4; ++d)
        if (area.get(x + kDx[d], y + kDy[d], -1) == adjoin) {
          area.at(x, y) = set;
          break;
        }
    }
}

std::optional<ShipArea::Rects> ShipArea::programShipArea(const AreaGrid& area) {
  // -1 means not found yet and also keeps each outer loop going, so a scan ends at the first
  // column or row that holds a hull cell.
  int minX = -1, minY = -1, maxX = -1, maxY = -1;
  for (int x = 0; x < area.width && minX < 0; ++x)
    for (int y = 0; y < area.height; ++y)
      if (isHull(area.at(x, y))) {
        minX = x;
        break;
      }
  // A single hull cell is enough for all four scans, so finding none is tested once, here.
  if (minX < 0) return std::nullopt;
  for (int y = 0; y < area.height && minY < 0; ++y)
    for (int x = 0; x < area.width; ++x)
      if (isHull(area.at(x, y))) {
        minY = y;
        break;
      }
  // The outermost rows and columns are always FarOutside, so the downward scans stop at 1.
  for (int x = area.width - 1; x >= 1 && maxX < 0; --x)
    for (int y = area.height - 1; y >= 1; --y)
      if (isHull(area.at(x, y))) {
        maxX = x;
        break;
      }
  for (int y = area.height - 1; y >= 1 && maxY < 0; --y)
    for (int x = area.width - 1; x >= 1; --x)
      if (isHull(area.at(x, y))) {
        maxY = y;
        break;
      }
  Rects r;
  // The size is the distance between the outermost cells: columns 10 to 20 give a width of 10.
  r.shipRect1 = IRect(minX, minY, maxX - minX, maxY - minY);
  // Four spare cells on every side (the maximum corner is exclusive), kept inside the grid.
  const int x0 = std::max(0, minX - 4), y0 = std::max(0, minY - 4);
  // For columns 10 to 20 in a wide grid, x0 is 6 and x1 is 25, a width of 19: eleven hull columns
  // and eight spare ones.
  const int x1 = std::min(area.width, maxX + 5), y1 = std::min(area.height, maxY + 5);
  r.shipRect2 = IRect(x0, y0, x1 - x0, y1 - y0);
  return r;
}

void ShipArea::fillShipArea(BlocksEngine& grid, const AreaGrid& area) {
  const IBlockRegistry& registry = grid.getBlocksManager();
  // A null answer from the registry is tolerated: cells needing that block are then left as they
  // are.
  const Block* air = registry.getBlockById(0);
  const Block* border = registry.getBlockById(1);
  const Block* water = registry.getBlockById(5);
  const IPoint size = grid.getMapSize();
  const int seaRow = size.y / 2;  // height 0 of the 2D view
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      const IPoint c{x, y};
      Block* block = grid.getBlock(c);
      switch (area.at(x, y)) {
        case Inside:
        case HullSkin:
          if (!block && air) grid.createBlock(c, *air, false);
          break;
        case FarOutside: hide(grid, block); break;
        case WaterRing:
          // A first guess from the design's own waterline; the first tick sets the real one.
          if (const Block* fill = y - seaRow > 0 ? air : water) grid.createBlock(c, *fill, false);
          break;
        case BorderRing:
          // A border made here is hidden at once as well: it occupies the cell in the grid without
          // being seen.
          if (!block && border) block = grid.createBlock(c, *border, false);
          hide(grid, block);
          break;
        default: break;
      }
    }
}

// Clears inwards from the far outside until cargo holds stop it. Run it after fillShipArea,
// because an empty cell also stops the clearing and would leave what lies behind it marked.
void ShipArea::initCargoArea(const BlocksEngine& grid, const AreaGrid& outsideArea, const IRect& shipRect2,
                             AreaGrid& cargoArea, std::vector<IPoint>& cargoCoors) {
  const IPoint size = grid.getMapSize();
  cargoArea = AreaGrid(size);
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) cargoArea.at(x, y) = outsideArea.at(x, y) == FarOutside ? 0 : 1;

  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool cleared = false;
    // Sources leave out the outermost cells, so their neighbours are inside the grid without a
    // test.
    for (int x = 1; x < size.x - 1; ++x)
      for (int y = 1; y < size.y - 1; ++y) {
        if (cargoArea.at(x, y) != 0) continue;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + kDx[d], ny = y + kDy[d];
          if (cargoArea.at(nx, ny) == 0 || !isCargoOusideAreaBlock(grid.getBlock(nx, ny))) continue;
          cargoArea.at(nx, ny) = 0;
          cleared = true;
        }
      }
    if (!cleared) break;
  }

  cargoCoors.clear();
  const int x1 = std::min(size.x, shipRect2.x + shipRect2.with),
            y1 = std::min(size.y, shipRect2.y + shipRect2.height);
  for (int x = std::max(0, shipRect2.x); x < x1; ++x)
    for (int y = std::max(0, shipRect2.y); y < y1; ++y) {
      if (cargoArea.at(x, y) != 1) continue;
      const Block* block = grid.getBlock(x, y);
      // The holds themselves are still 1 here, as the clearing never enters them. With four holds
      // around one air cell, five cells are left marked; the holds drop to 0 and just the middle
      // one is listed.
      if (block && block->isCargohold())
        cargoArea.at(x, y) = 0;
      else
        cargoCoors.push_back({x, y});
    }
}

}  // namespace game
