// Hull tagging of the sea scene, run once at set-up: the outside flood and its rings, the hull
// box and simulation rectangle, the fill of the rings, and the cargo cells walled in by
// cargo holds. Works on any grid; the Pooler keeps the results in its statics.
#pragma once
#include <optional>
#include <vector>

#include "game/Pooler/AreaGrid.h"
#include "game/Utils/IRect.h"

namespace game {

class Block;
class BlocksEngine;

class ShipArea {
 public:
  // Both floods stop after this many passes even when still spreading; a pass carries them any
  // distance towards larger x and y but only one cell towards smaller x or y.
  static constexpr int kMaxPasses = 51;

  struct Rects {
    IRect shipRect1;  // the hull box: Inside and HullSkin cells
    IRect shipRect2;  // the hull box grown by 4 cells each side, clamped to the grid
  };

  // Cells the outside flood may enter: empty, air or border.
  static bool isOusideBlock(const Block* block);
  // Cells the cargo clearing passes through: occupied by anything but a cargo hold.
  static bool isCargoOusideAreaBlock(const Block* block);

  // Tags every cell of the grid; returns the number of flood passes run.
  static int initOutsideArea(const BlocksEngine& grid, AreaGrid& outsideArea);
  // Cells tagged `self` with a 4-neighbour tagged `adjoin` get `set` (x ascending, then y).
  static void seedAlgo(AreaGrid& area, int self, int adjoin, int set);
  // None when the grid holds no Inside or HullSkin cell.
  static std::optional<Rects> programShipArea(const AreaGrid& outsideArea);
  // Fills the rings and the hull's empty cells and moves what lies outside out of view.
  static void fillShipArea(BlocksEngine& grid, const AreaGrid& outsideArea);
  // Marks the cargo cells in cargoArea (1) and lists them in scan order over shipRect2.
  static void initCargoArea(const BlocksEngine& grid, const AreaGrid& outsideArea, const IRect& shipRect2,
                            AreaGrid& cargoArea, std::vector<IPoint>& cargoCoors);
};

}  // namespace game
