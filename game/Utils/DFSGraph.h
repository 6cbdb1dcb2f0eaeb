// Checks that the blocks of a ship form one piece (eight-way; enclosed holes count as ship).
#pragma once
#include <concepts>
#include <functional>
#include <vector>

#include "game/Utils/IRect.h"

namespace game {

class DFSGraph {
 public:
  int w = 0;
  int h = 0;
  int vertexNum = 0;
  IPoint sp;

  DFSGraph() = default;

  // True when the cells of `rect` holding a block form one connected piece. `map[x][y]` is
  // indexed [column][row] and reads as false for an empty cell.
  template <class Map>
  requires requires(const Map& m) { static_cast<bool>(m[0][0]); }
  bool start(const Map& map, const IRect& rect) {
    return startWith([&](int x, int y) { return static_cast<bool>(map[x][y]); }, rect);
  }
  // The same over a cell test hasBlock(column, row).
  bool startWith(const std::function<bool(int, int)>& hasBlock, const IRect& rect);

 private:
  int& mark(int i, int j) { return a_[static_cast<size_t>(i) * h + j]; }
  void preDeal();
  void startDFSGraph();
  // Spreads mark setto from every cell already marked setto through the cells marked eq,
  // until nothing changes.
  void flood(int eq, int setto);

  std::vector<int> a_;  // marks 0, 1, 2 of the w x h local cells, column-major
};

}  // namespace game
