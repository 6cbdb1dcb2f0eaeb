// Hosting one particle inside a cell.
#include "game/Blocks/BasicBlocks/PreBlockParticle.h"

#include "game/Blocks/ParticleBlocks/ParticleBlock.h"

namespace game {

void PreBlockParticle::update(BlocksEngine& engine) {
  if (!particleBlockLayer) return;
  // The step may move the particle out of this cell: keep it alive through the call.
  std::shared_ptr<ParticleBlock> particle = particleBlockLayer;
  particle->insideUpdate(engine, static_cast<Block&>(*this));
}

void PreBlockParticle::clearParticleBlockLayer() {
  if (!particleBlockLayer) return;
  std::shared_ptr<ParticleBlock> particle = std::move(particleBlockLayer);
  particleBlockLayer.reset();
  particle->clear(true);
}

}  // namespace game
