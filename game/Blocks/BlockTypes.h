// Direction and phase codes shared by every block and the grid.
#pragma once
#include <string>

namespace game {

// Grid directions: 0 up (+y), 1 right (+x), 2 down (-y), 3 left (-x), 4 centre.
struct Dir {
  static constexpr int up = 0;
  static constexpr int right = 1;
  static constexpr int down = 2;
  static constexpr int left = 3;
  static constexpr int centre = 4;
  // One fold only: 3 + 2 = 1, 1 + 2 = 3.
  static constexpr int addDir(int dir1, int dir2) {
    int d = dir1 + dir2;
    return d >= 4 ? d - 4 : d;
  }
};

// Phase code of a block (Block::getPState).
struct PState {
  static constexpr int special = 0;
  static constexpr int solid = 1;
  static constexpr int liquild = 2;
  static constexpr int gas = 3;
  static constexpr int mushy = 4;
  static constexpr int particle = 5;
  static constexpr int tool = 6;
  // The phase's display text: key "PState." + the code in table "menu".
  static std::string getPStateLangName(int pstate);
};

}  // namespace game
