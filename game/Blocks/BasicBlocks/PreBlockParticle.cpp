// Hosting one particle inside a cell: entering, leaving into air and passing it on.
#include "game/Blocks/BasicBlocks/PreBlockParticle.h"

#include "game/Blocks/BlocksEngine.h"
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

void PreBlockParticle::particleMoveIn(std::shared_ptr<ParticleBlock> p, bool isPlaceIn) {
  if (!p) return;
  Block& host = static_cast<Block&>(*this);
  ParticleBlock* raw = p.get();
  if (std::shared_ptr<ParticleBlock> old = setParticleBlockLayer(p); old && old != p) old->clear(true);
  raw->onInsideOtherBlock(&host);
  if (!isPlaceIn && raw->grid && raw->grid->getBlock(raw->coor) == raw) raw->grid->removeBlock(raw->coor, false, raw->press);
}

void PreBlockParticle::particleMoveOut(Block& outBlock) {
  std::shared_ptr<ParticleBlock> p = setParticleBlockLayer(nullptr);
  if (!p) return;
  p->onOutOtherBlock();
  if (BlocksEngine* g = outBlock.grid ? outBlock.grid : p->grid) g->placeBlock(outBlock.coor, p);
}

std::shared_ptr<ParticleBlock> PreBlockParticle::particlePushOut() {
  std::shared_ptr<ParticleBlock> p = setParticleBlockLayer(nullptr);
  if (p) p->onOutOtherBlock();
  return p;
}

}  // namespace game
