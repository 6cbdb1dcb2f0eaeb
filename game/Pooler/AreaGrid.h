// An int per grid cell, indexed [x, y]: the sea scene's hull tags and cargo marks.
#pragma once
#include <vector>

#include "game/Utils/IPoint.h"

namespace game {

// Values of Pooler::run().outsideArea. There is no tag 2.
enum OutsideAreaTag : int {
  Inside = 0,      // not reached by the outside flood: the hull and what it encloses, less the skin
  FarOutside = 1,  // reached by the flood, in neither ring
  WaterRing = 3,   // reached by the flood, 4-adjacent to an Inside cell
  BorderRing = 4,  // reached by the flood, 4-adjacent to a WaterRing cell
  HullSkin = 5,    // not reached, 4-adjacent to a WaterRing cell: the hull's outer layer
};

struct AreaGrid {
  int width = 0;
  int height = 0;
  std::vector<int> cells;

  AreaGrid() = default;
  AreaGrid(IPoint size, int value = 0)
      : width(size.x), height(size.y), cells(static_cast<size_t>(size.x) * size.y, value) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  int& at(int x, int y) { return cells[static_cast<size_t>(x) * height + y]; }
  int at(int x, int y) const { return cells[static_cast<size_t>(x) * height + y]; }
  // Outside the grid reads as `outside`.
  int get(int x, int y, int outside) const { return inside(x, y) ? at(x, y) : outside; }
  bool empty() const { return cells.empty(); }
};

}  // namespace game
