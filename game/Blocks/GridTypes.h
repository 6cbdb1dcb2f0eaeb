// The grid value types and log call the block code uses. Until the shared game types
// (IPoint, IRect, the game Log) are in the tree, a minimal private form lives here;
// swap the includes below for the shared headers and delete this stand-in section.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

// Integer cell coordinate: x grows right, y grows up; (0, 0) is the lower left cell.
struct IPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(IPoint, IPoint) = default;
  bool equal(IPoint p) const { return *this == p; }
  IPoint operator+(IPoint o) const { return {x + o.x, y + o.y}; }
  IPoint operator-(IPoint o) const { return {x - o.x, y - o.y}; }
  std::string toString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

  // Neighbour in direction dir (0 up, 1 right, 2 down, 3 left), dir folded once by ±4.
  IPoint getDirPoint(int dir) const {
    if (dir >= 4) dir -= 4;
    else if (dir < 0) dir += 4;
    switch (dir) {
      case 0: return {x, y + 1};
      case 1: return {x + 1, y};
      case 2: return {x, y - 1};
      case 3: return {x - 1, y};
      default: return {0, 0};
    }
  }
  // Grid direction from `target` towards `from`: x first (1 right, 3 left), then y (0 up,
  // 2 down); -1 for the same point.
  static int relativeDir(IPoint target, IPoint from) {
    if (from.x > target.x) return 1;
    if (from.x < target.x) return 3;
    if (from.y > target.y) return 0;
    if (from.y < target.y) return 2;
    return -1;
  }
};

// Rectangle of cells; the passes walk x in [x, x + with) and y in [y, y + height).
struct IRect {
  int x = 0;
  int y = 0;
  int with = 0;
  int height = 0;
  IPoint min_p() const { return {x, y}; }
  IPoint max_p() const { return {x + with, y + height}; }
};

// One log line of the block code (info level).
inline void blockLog(std::string_view text) { engine::Log::info(text); }

// Display text of `key` in language table `table`; the key itself when there is none.
std::string blockLangGet(const std::string& key, const std::string& table);
// Name of the selected language (mod tables are named mod name + this).
std::string blockLanguageName();
// Tests install their own table lookup; an empty function restores the key fallback.
void setBlockLangLookup(std::function<std::string(const std::string&, const std::string&)> lookup);

}  // namespace game
