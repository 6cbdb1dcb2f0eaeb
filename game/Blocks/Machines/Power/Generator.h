// The shaft-driven generator: shaft power arriving at its input cell is charged into the
// ship's batteries; its lamp shows whether it turns fast enough.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Generator : public MachineType<Generator, MachineBlock<LargeFlipBlock>> {
 public:
  static constexpr IPoint kSize{4, 3};
  static constexpr MachineSpec kSpec{
      .density = 7.1f,
      .redCrack = false,
      .thumbnailColor = {0, 0.3725f, 0.0196f, 1},
      .size = kSize,
      .flipStartSprite = 13,
      .iconSprite = 26,
      .look = {.tiles = 27, .litTiles = litTile(12) | litTile(25)},
  };
  // The lamp is the middle cell of the left column: tile 4 dark, 12 lit.
  static constexpr IPoint kLampCell{0, 1};
  static constexpr int kLampDark = 4;
  static constexpr int kLampLit = 12;

  Generator(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool isCanReceiveMe(Block* /*putter*/) const override { return true; }
  void onReciverMe(float me, int putterDir, Block* putter) override;

  // The input cell: the middle of the left column, mirrored or not (cells are set up
  // before their mirror flag, so designs have always been fed there).
  IPoint getMePoint{0, 1};
};

}  // namespace game
