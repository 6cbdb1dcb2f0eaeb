// Hosting one particle inside a cell.
#include "game/Blocks/BasicBlocks/PreBlockParticle.h"

#include "game/Blocks/ParticleBlocks/ParticleBlock.h"

namespace game {

void PreBlockParticle::update(BlocksEngine& engine) {
  if (!particleBlockLayer_) return;
  // The step may move the particle out of this cell: keep it alive through the call.
  std::shared_ptr<ParticleBlock> particle = *particleBlockLayer_;
  particle->insideUpdate(engine, static_cast<Block&>(*this));
}

std::shared_ptr<ParticleBlock> PreBlockParticle::setParticleBlockLayer(std::shared_ptr<ParticleBlock> particle) {
  std::shared_ptr<ParticleBlock> old = particleBlockLayer_ ? std::move(*particleBlockLayer_) : nullptr;
  if (particle) particleBlockLayer_ = std::make_unique<std::shared_ptr<ParticleBlock>>(std::move(particle));
  else particleBlockLayer_.reset();
  return old;
}

void PreBlockParticle::clearParticleBlockLayer() {
  if (std::shared_ptr<ParticleBlock> particle = setParticleBlockLayer(nullptr)) particle->clear(true);
}

}  // namespace game
