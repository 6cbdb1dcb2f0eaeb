// Reactor control rod: swallows the neutrons next to it, free or hosted by a neighbour, and
// those that fly into it.
#pragma once
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class ControlRod : public RotationBlock {
 public:
  ControlRod(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  void onParticleCollide(ParticleBlock& particle) override;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

  void absordNeutronRule(BlocksEngine& engine);
  void absordNeutronMethod(BlocksEngine& engine, int dir);
};

}  // namespace game
