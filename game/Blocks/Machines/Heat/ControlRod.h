// Reactor control rod: swallows the neutrons next to it, free or hosted by a neighbour, and
// those that fly into it.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class ControlRod : public MachineType<ControlRod, MachineBlock<RotationBlock>> {
 public:
  // No molten form: a melting rod leaves air.
  static constexpr MachineSpec kSpec{.density = 12.35f,
                                     .transmissivity = 7.2f,
                                     .maxStoreAir = 0.0f,
                                     .thumbnailColor = {0.8862f, 0.8862f, 0.8862f, 1},
                                     .moltenName = "null",
                                     .maxPress = 1550.0f,
                                     .look = {.tiles = 4}};

  ControlRod(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void onParticleCollide(ParticleBlock& particle) override;
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  void absordNeutronRule(BlocksEngine& engine);
  void absordNeutronMethod(BlocksEngine& engine, int dir);
};

}  // namespace game
