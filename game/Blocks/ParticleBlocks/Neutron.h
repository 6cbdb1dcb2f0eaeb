// The neutron: the one particle type, emitted by uranium and absorbed by control rods.
#pragma once
#include "game/Blocks/ParticleBlocks/ParticleBlock.h"

namespace game {

class Neutron : public ParticleBlock {
 public:
  static constexpr int kId = 23;
  Neutron(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override;

 protected:
  void describeType(BlockType& type) const override;  // drawn blue in thumbnails
};

}  // namespace game
