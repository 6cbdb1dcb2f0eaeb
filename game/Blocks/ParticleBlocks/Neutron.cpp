// Neutron constants.
#include "game/Blocks/ParticleBlocks/Neutron.h"

#include "game/Blocks/BlockIdTable.h"

namespace game {

// Builds the neutron on ParticleBlock: the constructor sets its starting values and binds it to
// its built-in type, and clone makes further instances.
void Neutron::describeType(BlockType& type) const {
  ParticleBlock::describeType(type);
  type.thumbnailColor = {0, 0, 1, 1};
}

Neutron::Neutron(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : ParticleBlock(id, parentObject, blockObject) {
  density = 0.0129f;
  // Replaces the 21 that the ParticleBlock constructor has just set.
  transmissivity = 3.62f;
  initBlock(builtInBlockType(kId));
}

BlockPtr Neutron::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<Neutron>(blockId, parentObject, blockObject);
  b->initParticleBlock(manager);
  return b;
}

}  // namespace game
