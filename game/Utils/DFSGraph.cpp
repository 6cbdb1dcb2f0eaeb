// DFSGraph: mark pass, removal of the empty cells reachable from the edge, then one flood from
// the first ship cell. Floods run to completion with a queue, so long winding shapes are found.
#include "game/Utils/DFSGraph.h"

#include <deque>

namespace game {

bool DFSGraph::startWith(const std::function<bool(int, int)>& hasBlock, const IRect& rect) {
  vertexNum = 0;
  // The rectangle's extents are inclusive, so a with of 0 still means one column.
  w = rect.with + 1;
  h = rect.height + 1;
  if (w <= 0 || h <= 0) return false;
  a_.assign(static_cast<size_t>(w) * h, 0);
  bool anyEmpty = false;
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) {
      if (hasBlock(rect.x + i, rect.y + j)) continue;
      // At this stage 1 means an empty cell; preDeal turns the marks round so that 1 means ship.
      mark(i, j) = 1;
      if (!anyEmpty) sp = IPoint(i, j);
      anyEmpty = true;
    }
  if (!anyEmpty) return true;
  startDFSGraph();
  int reached = 0;
  for (int v : a_) reached += v == 2;
  // One piece means that the flood from a single cell reached every ship cell. A rectangle without
  // blocks gives false: vertexNum is 0, but the start cell itself is marked 2.
  return reached == vertexNum;
}

void DFSGraph::preDeal() {
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) {
      bool edge = i == 0 || j == 0 || i == w - 1 || j == h - 1;
      if (mark(i, j) != 0 && edge) mark(i, j) = 2;
    }
  // Empty cells still marked 1 after this flood are enclosed holes. In a 3 x 3 ring of blocks the
  // centre stays 1 and vertexNum becomes 9.
  flood(1, 2);
  bool first = true;
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) {
      if (mark(i, j) == 2) {
        mark(i, j) = 0;
        continue;
      }
      mark(i, j) = 1;
      ++vertexNum;
      // Replaces the empty cell stored by startWith, so the second flood starts on the ship.
      if (first) sp = IPoint(i, j);
      first = false;
    }
}

void DFSGraph::startDFSGraph() {
  preDeal();
  mark(sp.x, sp.y) = 2;
  flood(1, 2);
}

void DFSGraph::flood(int eq, int setto) {
  static constexpr int kSteps[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  std::deque<IPoint> open;
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j)
      if (mark(i, j) == setto) open.emplace_back(i, j);
  while (!open.empty()) {
    IPoint c = open.front();
    open.pop_front();
    for (const auto& s : kSteps) {
      int nx = c.x + s[0], ny = c.y + s[1];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || mark(nx, ny) != eq) continue;
      // Marked when queued, not when taken out, so no cell enters the queue twice.
      mark(nx, ny) = setto;
      open.emplace_back(nx, ny);
    }
  }
}

}  // namespace game
