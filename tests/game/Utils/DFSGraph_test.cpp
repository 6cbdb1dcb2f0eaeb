#include "game/Utils/DFSGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

// Rows are written top row first; '#' is a block. Returns map[x][y] with y = 0 at the bottom.
std::vector<std::vector<bool>> shape(const std::vector<std::string>& rows) {
  int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  std::vector<std::vector<bool>> map(w, std::vector<bool>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) map[x][h - 1 - y] = rows[y][x] == '#';
  return map;
}

bool connected(const std::vector<std::string>& rows) {
  auto map = shape(rows);
  IRect rect(0, 0, static_cast<int>(map.size()) - 1, static_cast<int>(map[0].size()) - 1);
  return DFSGraph().start(map, rect);
}

TEST(DFSGraph, ConnectivityCases) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool want;
  } cases[] = {
      {"full rectangle", {"##", "##"}, true},
      {"no block", {"...", "..."}, false},
      {"corner touch", {"#..", ".#.", "..."}, true},
      {"empty column between", {"#.#", "#.#"}, false},
      {"ring with hole", {"#####", "#...#", "#...#", "#####"}, true},
      {"single block", {"...", ".#.", "..."}, true},
  };
  for (auto& c : cases) EXPECT_EQ(connected(c.rows), c.want) << c.name;
}

TEST(DFSGraph, LongSpiralIsOnePiece) {
  // A one-cell-wide spiral in a 61 x 61 rectangle: its far end is reached only after far more
  // than 51 scan passes of a pass-limited flood.
  const int n = 61;
  std::vector<std::string> rows(n, std::string(n, '.'));
  // Turtle walk: right, down, left, up, with the segments shrinking by two every second turn,
  // so neighbouring turns of the spiral are one empty cell apart.
  int x = 0, y = 0, dir = 0, len = n - 1;
  const int dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
  rows[0][0] = '#';
  for (int seg = 0; len > 0; ++seg) {
    for (int i = 0; i < len; ++i) rows[y += dy[dir]][x += dx[dir]] = '#';
    dir = (dir + 1) % 4;
    if (seg >= 2 && seg % 2 == 0) len -= 2;
  }
  EXPECT_TRUE(connected(rows));
  // Cut it once near the middle of the path: two pieces.
  auto cut = rows;
  cut[0][n / 2] = '.';
  EXPECT_FALSE(connected(cut));
}

TEST(DFSGraph, RectangleOffsetInsideALargerMap) {
  auto map = shape({"......", ".##..#", "...#..", "......"});
  EXPECT_TRUE(DFSGraph().start(map, IRect(1, 1, 2, 1)));
  EXPECT_FALSE(DFSGraph().start(map, IRect(1, 1, 4, 1)));
}

}  // namespace
