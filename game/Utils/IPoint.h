// Integer cell coordinate of the block map and the conversions between cells and 3D positions.
#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace game {

struct IPoint {
  int x = 0;
  int y = 0;

  IPoint() = default;
  constexpr IPoint(int px, int py) : x(px), y(py) {}
  // Each coordinate rounded to the nearest integer, halves to the even neighbour.
  IPoint(float px, float py);

  static const IPoint zero;
  static const IPoint up;
  static const IPoint left;
  static const IPoint down;
  static const IPoint right;

  std::string toString() const;
  bool equal(const IPoint& p) const { return x == p.x && y == p.y; }
  float getStraightDistance(const IPoint& o) const;
  int getFrameDistance(const IPoint& o) const;
  // Diagonals and the point itself count as neighbours.
  bool isNeighborBlock(const IPoint& o) const;
  // Neighbour in direction dir (0 up, 1 right, 2 down, 3 left); dir is folded once by 4, and a
  // value still outside 0-3 gives (0, 0).
  // (Inline: the grid's rules ask it for every neighbour of every cell.)
  IPoint getDirPoint(int dir) const {
    if (dir >= 4)
      dir -= 4;
    else if (dir < 0)
      dir += 4;
    switch (dir) {
      case 0: return {x, y + 1};
      case 1: return {x + 1, y};
      case 2: return {x, y - 1};
      case 3: return {x - 1, y};
      default: return {0, 0};
    }
  }
  bool isZeroPoint() const { return x == 0 && y == 0; }
  bool isErrPoint() const { return x == 9999 && y == 9999; }
  // Direction of p seen from here; the x test comes first, so diagonals give 1 or 3; -1 for here.
  int relativeDir(const IPoint& p) const;

  glm::vec3 mapIPoint2WordVector(const IPoint& mapSize, float z) const;
  glm::vec3 mapIPoint2WordVector(float z) const;  // with World::mapSize
  static IPoint createMapIPointByWordVector(const glm::vec3& v, const IPoint& mapRect);
  static IPoint createMapIPointByWordVector(const glm::vec3& v);  // with World::mapSize

  friend IPoint operator+(const IPoint& a, const IPoint& b) { return {a.x + b.x, a.y + b.y}; }
  friend IPoint operator-(const IPoint& a, const IPoint& b) { return {a.x - b.x, a.y - b.y}; }
  friend IPoint operator*(const IPoint& a, float f) { return IPoint(a.x * f, a.y * f); }
  // True only when both coordinates compare strictly that way.
  friend bool operator>(const IPoint& a, const IPoint& b) { return a.x > b.x && a.y > b.y; }
  friend bool operator<(const IPoint& a, const IPoint& b) { return a.x < b.x && a.y < b.y; }
  friend bool operator==(const IPoint& a, const IPoint& b) = default;
};

// Cell size in world units, and its inverse for world-to-cell conversion.
inline constexpr float kCellSize = 0.16f;
inline constexpr float kCellsPerUnit = 6.25f;

}  // namespace game
