// Putting a stored design into the sea scene's grid: the hull's block records, the recentring
// of the hull on the grid centre, and the cell under each 3D part.
#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "game/Utils/IPoint.h"

namespace game {

class BlocksEngine;
class ShipDesign;

class ShipMapLoader {
 public:
  struct Extremes {
    IPoint bottom;  // first block met in the lowest occupied row (columns scanned x ascending)
    IPoint top;     // first block met in the highest occupied row
  };

  // Places the design's records (an id no type holds is skipped with a log line) and sets each
  // placed block to 25 degrees. Returns the number placed.
  static int loadBlocks(BlocksEngine& grid, const ShipDesign& design);
  // Moves every block so the hull's mean cell lands on the grid centre and returns the shift
  // taken off each cell. A block that would land outside the grid is dropped with a log line.
  static IPoint recentre(BlocksEngine& grid);
  // None for an empty grid.
  static std::optional<Extremes> findExtremes(const BlocksEngine& grid);
  // The cell under a part at local position p of the part root, after the recentring shift.
  static IPoint dpartCoor(const glm::vec3& local, IPoint mapSize, IPoint blocksMoveVector);
};

}  // namespace game
