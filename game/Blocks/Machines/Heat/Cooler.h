// Copper heat conductor: no rule of its own, its conductivity carries heat between its
// neighbours in the heat exchange. Kept for ships that hold it (no palette, no recipe).
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class Cooler : public MachineType<Cooler, MachineBlock<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{.density = 8.9f,
                                     .transmissivity = 23.2f,
                                     .maxStoreAir = 0.0f,
                                     .thumbnailColor = {0.5803f, 0.2627f, 0.0862f, 1},
                                     .moltenName = "copperLiquid",
                                     .meltingPoint = 1357.0f,
                                     .maxPress = 1120.0f,
                                     .look = {.tiles = 4}};

  Cooler(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}
};

}  // namespace game
