// The ship's cargo space, found at play start: cells that walls of cargo holds (and the
// machines that count as such walls) close off from the far outside. Goods taken from a
// station are put into it, and gathered from it.
#pragma once
#include <cstdint>
#include <vector>

#include "game/Utils/IPoint.h"
#include "game/Utils/IRect.h"

namespace game {

class BlocksEngine;
class ISeaServices;

class CargoArea {
 public:
  static constexpr int kMaxPasses = 51;

  // Clears from the far-outside cells (outside tag 1) through every block that is no cargo
  // wall, in passes over the grid until none clears more (at most kMaxPasses); the cells of
  // `shipRect` still marked then, cargo walls left out, are the cargo space.
  static CargoArea build(const BlocksEngine& grid, const ISeaServices& sea, const IRect& shipRect);

  // 1 for a cargo cell, else 0 (also outside the grid).
  int tag(IPoint c) const;
  // The cargo cells in scan order: x ascending, then y ascending.
  const std::vector<IPoint>& cargoCoors() const { return coors_; }

 private:
  IPoint size_;
  std::vector<uint8_t> marks_;  // [x * height + y]
  std::vector<IPoint> coors_;
};

}  // namespace game
