// Particle base: phase and the constants every particle starts with.
#include "game/Blocks/ParticleBlocks/ParticleBlock.h"

namespace game {

ParticleBlock::ParticleBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Block(id, parentObject, blockObject) {
  pState = PState::particle;
  canStoreInTag = 0;
  transmissivity = 21.0f;
  heatCapacity = 1012.0f;
  max_storeAir = 1000.0f;
}

}  // namespace game
