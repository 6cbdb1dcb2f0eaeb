// Neutron constants.
#include "game/Blocks/ParticleBlocks/Neutron.h"

#include "game/Blocks/BlockIdTable.h"

namespace game {

BlockType& Neutron::type() {
  static BlockType& t = []() -> BlockType& {
    BlockType& r = builtInBlockType(kId);
    r.thumbnailColor = {0, 0, 1, 1};
    return r;
  }();
  return t;
}

Neutron::Neutron(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : ParticleBlock(id, parentObject, blockObject) {
  density = 0.0129f;
  transmissivity = 3.62f;
  initBlock(type());
}

BlockPtr Neutron::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<Neutron>(blockId, parentObject, blockObject);
  b->initParticleBlock(manager);
  return b;
}

}  // namespace game
