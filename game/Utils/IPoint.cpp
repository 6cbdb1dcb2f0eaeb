// IPoint: rounding, distances, directions and cell/world conversion.
#include "game/Utils/IPoint.h"

#include <cmath>
#include <cstdlib>

#include "game/World.h"

namespace game {
namespace {
// Round half to even, independent of the current rounding mode.
int roundEven(float v) {
  // std::round sends halves away from zero, so they are redone on half the value: 2.5 gives 2 *
  // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  float r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v / 2.0f);
  return static_cast<int>(r);
}
}  // namespace

// These go through the constexpr constructor, so they are ready before any static initialiser that
// runs code.
const IPoint IPoint::zero{0, 0};
const IPoint IPoint::up{0, 1};
const IPoint IPoint::left{-1, 0};
const IPoint IPoint::down{0, -1};
const IPoint IPoint::right{1, 0};

IPoint::IPoint(float px, float py) : x(roundEven(px)), y(roundEven(py)) {}

std::string IPoint::toString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

float IPoint::getStraightDistance(const IPoint& o) const {
  float dx = static_cast<float>(x - o.x), dy = static_cast<float>(y - o.y);
  return std::sqrt(dx * dx + dy * dy);
}

// Steps along the axes only: from (0,0) to (2,3) is 5.
int IPoint::getFrameDistance(const IPoint& o) const { return std::abs(x - o.x) + std::abs(y - o.y); }

bool IPoint::isNeighborBlock(const IPoint& o) const {
  return std::abs(x - o.x) <= 1 && std::abs(y - o.y) <= 1;
}

int IPoint::relativeDir(const IPoint& p) const {
  if (p.x > x) return 1;
  if (p.x < x) return 3;
  if (p.y > y) return 0;
  if (p.y < y) return 2;
  return -1;
}

glm::vec3 IPoint::mapIPoint2WordVector(const IPoint& mapSize, float z) const {
  // The middle of the map lies at world 0: on a map 100 cells wide, cell 60 is at (60 - 50) * 0.16
  // = 1.6.
  return {(static_cast<float>(x) - mapSize.x * 0.5f) * kCellSize,
          (static_cast<float>(y) - mapSize.y * 0.5f) * kCellSize, z};
}

glm::vec3 IPoint::mapIPoint2WordVector(float z) const { return mapIPoint2WordVector(World::mapSize, z); }

IPoint IPoint::createMapIPointByWordVector(const glm::vec3& v, const IPoint& mapRect) {
  // Reverses mapIPoint2WordVector for an even map size: 1.6 * 6.25 = 10, plus half of 100, is cell
  // 60. The position and the half size are rounded separately, each to whole cells, before they
  // are added.
  return IPoint(v.x * kCellsPerUnit, v.y * kCellsPerUnit) + mapRect * 0.5f;
}

IPoint IPoint::createMapIPointByWordVector(const glm::vec3& v) {
  return createMapIPointByWordVector(v, World::mapSize);
}

}  // namespace game
