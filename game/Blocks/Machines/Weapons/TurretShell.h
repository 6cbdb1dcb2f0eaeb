// Ammunition boxes: the shell box feeds turret cores, the depth-charge box the thrower
// cores, one piece per request; an empty box shows so and weighs less.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

// Keeps each box's ammunition as a counter that a give call lowers by one, answering false once it
// is spent. The shell box is a large block whose origin does the counting and repaints the other
// cell, while the depth-charge box is a single cell that changes itself. Both add an offset to
// startSprite to get the empty picture.
class TurretShell : public MachineType<TurretShell, MachineBlock<LargeBlock>> {
 public:
  // Two frames of 2 tiles: full, empty.
  static constexpr MachineSpec kSpec{.density = 18.0f,
                                     .thumbnailColor = {0.4686f, 0.4686f, 0.4686f, 1},
                                     .meltingPoint = 1430.0f,
                                     .maxPress = 1320.0f,
                                     .size = {2, 1},
                                     .look = {.tiles = 4}};

  TurretShell(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // Must be called on the origin; other cells answer false even though they hold a count too.
  bool giveOneShell(BlocksEngine& engine, Block* taker) override;
  // Sets the count of a loose broken piece to 0, after the base class has loaded the cell.
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  // Stores the cell's tile in the full frame, which setShellTexture needs as its base.
  void onLargeBlockInitFinish() override { startSprite = tileIndex(getOffset()); }

  // Stage 0 is the full frame and 1 the empty one; call it on the origin, whose cells it visits.
  void setShellTexture(int stage);

  int shellCount = 12;
  int startSprite = 0;
};

// Derives from the single-cell SolidBlock, so there is no origin to find and no loose piece to
// handle on load.
class DepthCharge : public MachineType<DepthCharge, MachineBlock<SolidBlock>> {
 public:
  // Pictures: 0 full, 1 empty.
  static constexpr MachineSpec kSpec{.density = 18.0f,
                                     .redCrack = false,
                                     .thumbnailColor = {0.4686f, 0.4686f, 0.4686f, 1},
                                     .maxPress = 1750.0f,
                                     .look = {.tiles = 2}};

  DepthCharge(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool giveOneDepthCharge(BlocksEngine& engine, Block* taker) override;

  // Counted down to 0 by giveOneDepthCharge, which then refuses.
  int shellCount = 3;
  int startSprite = 0;
};

}  // namespace game
