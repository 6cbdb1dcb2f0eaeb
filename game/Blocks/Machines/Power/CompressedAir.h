// The air tank: a large air store of the ship's air pool, with no rule of its own.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class CompressedAir : public MachineType<CompressedAir, MachineBlock<SolidBlock>> {
 public:
  static constexpr MachineSpec kSpec{
      .density = 13.1f,
      .maxStoreAir = 5000.0f,
      .thumbnailColor = {0.6156863f, 0.8078432f, 0.7921569f, 1},
      .maxPress = 1750.0f,
      .look = {.tiles = 4},
  };

  CompressedAir(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override {
    return SyntInfo::single(*this, manager, {{"steel", 1}}, 1);
  }
};

}  // namespace game
