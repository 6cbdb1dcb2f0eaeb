// Particle moves: free travel through air, entering and passing through other cells, bounces.
#include "game/Blocks/ParticleBlocks/ParticleBlock.h"

#include <algorithm>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IRandomSource.h"

namespace game {

// Moves a particle one cell per step, either through the grid or inside a host cell. A free
// particle is driven by its own update, which first retires it when its life is spent; a hosted
// one is driven by its host through insideUpdate. Both kinds draw a random number against a cell's
// penetration rate, and both use limitMoved to rest on the call after a step. Entering a cell
// hands ownership to it, and jumpToOtherBlock passes that ownership between hosts.
ParticleBlock::ParticleBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Block(id, parentObject, blockObject) {
  pState = PState::particle;
  canStoreInTag = 0;
  transmissivity = 21.0f;
  heatCapacity = 1012.0f;
  max_storeAir = 1000.0f;
}

void ParticleBlock::update(BlocksEngine& engine) {
  Block::update(engine);
  if (particleDisappearRule(engine)) return;
  particleMoveRule(engine);
  airTransmissivity();
}

bool ParticleBlock::particleDisappearRule(BlocksEngine& engine) {
  if (life > 0) return false;
  engine.removeBlock(coor, true, 0.0f);
  return true;
}

void ParticleBlock::particleMoveRule(BlocksEngine& engine) {
  // A step costs one life and a rest costs none: from 50 lives the steps fall on updates 1, 3 ...
  // 99, and update 100 finds life at 0.
  if (limitMoved) {
    limitMoved = false;
    return;
  }
  Block* ahead = getNeighborBlock(moveDir);
  if (!ahead) return;  // the edge of a grid without a border ring: wait
  if (ahead->isAir()) {
    moveTo(ahead->coor);
    setAttr(*ahead);
  } else if (engine.random().value() > ahead->getPenetrationRate()) {
    // A draw of exactly 1 gives 4, which the neighbour lookup folds to up.
    moveDir = static_cast<int>(4.0f * engine.random().value());
  } else {
    auto self = std::static_pointer_cast<ParticleBlock>(selfRef());
    ahead->particleMoveIn(self, false);
    ahead->onParticleCollide(*this);
  }
  limitMoved = true;
  life -= 1;
}

void ParticleBlock::particleInsideMoveRule(BlocksEngine& engine, Block& host) {
  if (limitMoved) {
    limitMoved = false;
    return;
  }
  // (PreBlockParticle::update holds this particle alive while the host hands it on.)
  Block* next = host.getNeighborBlock(moveDir);
  // Unlike a free particle, which waits at the edge, a hosted one is retired there.
  if (!next || next->isBorder()) {
    removeSelf();
    return;
  }
  // Leaving into air tests the host's rate; entering another block tests that block's rate.
  if (next->isAir()) {
    if (engine.random().value() <= host.getPenetrationRate())
      host.particleMoveOut(*next);
    else
      bounce(host);
  } else if (engine.random().value() <= next->getPenetrationRate()) {
    jumpToOtherBlock(host, *next);
    next->onParticleCollide(*this);
    setAttr(*next);
  } else {
    bounce(host);
  }
  limitMoved = true;
  life -= 1;
}

void ParticleBlock::bounce(Block& host) {
  moveDir = Dir::addDir(moveDir, 2);
  Block* behind = host.getNeighborBlock(moveDir);
  if (!behind) {
    removeSelf();
    return;
  }
  jumpToOtherBlock(host, *behind);
  behind->onParticleCollide(*this);
}

void ParticleBlock::collideRule() {
  if (isInsideOtherBlock && parasiticBlock) parasiticBlock->onParticleCollide(*this);
}

void ParticleBlock::removeSelf() {
  if (isInsideOtherBlock) {
    if (parasiticBlock) parasiticBlock->clearParticleBlockLayer();
    return;
  }
  // The cell may hold another block by now, which must stay.
  if (grid && grid->getBlock(coor) == this) grid->removeBlock(coor);
}

void ParticleBlock::jumpToOtherBlock(Block& from, Block& to) {
  std::shared_ptr<ParticleBlock> p = from.particlePushOut();
  if (!p) return;
  to.particleMoveIn(std::move(p), true);
}

void ParticleBlock::setAttr(const Block& cell) {
  press = cell.getPress();
  density = cell.getDensity();
  temperature = cell.temperature;
  transmissivity = cell.transmissivity;
  heatQuantity = density * temperature * heatCapacity;
}

// Clamped: press 100 gives 21, and above about 104.8 the result stays at 22.
void ParticleBlock::airTransmissivity() { transmissivity = std::clamp(press * 0.21f, 0.001f, 22.0f); }

}  // namespace game
