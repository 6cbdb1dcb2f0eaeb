// Hosting one particle inside a cell: entering, leaving into air and passing it on.
#include "game/Blocks/BasicBlocks/PreBlockParticle.h"

#include <unordered_map>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ParticleBlocks/ParticleBlock.h"

namespace game {

namespace {
using HostedParticles = std::unordered_map<const PreBlockParticle*, std::shared_ptr<ParticleBlock>>;
// One table for all cells, created on first use. An entry owns its particle, and
// setParticleBlockLayer changes the entry and the host's hostsParticle_ bit together.
HostedParticles& hostedParticles() {
  static HostedParticles table;
  return table;
}
}  // namespace

ParticleBlock* PreBlockParticle::particleBlockLayer() const {
  // Testing the cell's bit first spares cells without a particle the hash lookup.
  if (!isContainParticleBlock()) return nullptr;
  auto it = hostedParticles().find(this);
  return it == hostedParticles().end() ? nullptr : it->second.get();
}

void PreBlockParticle::update(BlocksEngine& engine) {
  if (!isContainParticleBlock()) return;
  // The step may move the particle out of this cell: keep it alive through the call.
  auto it = hostedParticles().find(this);
  if (it == hostedParticles().end()) return;
  std::shared_ptr<ParticleBlock> particle = it->second;
  particle->insideUpdate(engine, static_cast<Block&>(*this));
}

std::shared_ptr<ParticleBlock> PreBlockParticle::setParticleBlockLayer(
    std::shared_ptr<ParticleBlock> particle) {
  HostedParticles& table = hostedParticles();
  Block& self = static_cast<Block&>(*this);
  std::shared_ptr<ParticleBlock> old;
  if (self.hostsParticle_) {
    auto it = table.find(this);
    if (it != table.end()) {
      // Moved out before the erase, which would otherwise drop the table's reference to the old
      // particle.
      old = std::move(it->second);
      table.erase(it);
    }
  }
  // Read before the move on the next line, which leaves `particle` null. The old entry must be
  // gone by then, as emplace does not replace an existing key.
  self.hostsParticle_ = particle != nullptr;
  if (particle) table.emplace(this, std::move(particle));
  return old;
}

void PreBlockParticle::clearParticleBlockLayer() {
  if (std::shared_ptr<ParticleBlock> particle = setParticleBlockLayer(nullptr)) particle->clear(true);
}

void PreBlockParticle::particleMoveIn(std::shared_ptr<ParticleBlock> p, bool isPlaceIn) {
  if (!p) return;
  Block& host = static_cast<Block&>(*this);
  ParticleBlock* raw = p.get();
  // A particle entering the cell that already hosts it comes back as `old`; the comparison keeps
  // it from being cleared.
  if (std::shared_ptr<ParticleBlock> old = setParticleBlockLayer(p); old && old != p) old->clear(true);
  raw->onInsideOtherBlock(&host);
  // Only a particle that its grid still holds at its own coordinate is removed there, so another
  // block standing at that place is left alone.
  if (!isPlaceIn && raw->grid && raw->grid->getBlock(raw->coor) == raw)
    raw->grid->removeBlock(raw->coor, false, raw->press);
}

void PreBlockParticle::particleMoveOut(Block& outBlock) {
  std::shared_ptr<ParticleBlock> p = setParticleBlockLayer(nullptr);
  if (!p) return;
  p->onOutOtherBlock();
  // The target cell's grid comes first, then the particle's own; with neither, the particle is
  // unhosted but placed nowhere.
  if (BlocksEngine* g = outBlock.grid ? outBlock.grid : p->grid) g->placeBlock(outBlock.coor, p);
}

std::shared_ptr<ParticleBlock> PreBlockParticle::particlePushOut() {
  std::shared_ptr<ParticleBlock> p = setParticleBlockLayer(nullptr);
  if (p) p->onOutOtherBlock();
  return p;
}

}  // namespace game
