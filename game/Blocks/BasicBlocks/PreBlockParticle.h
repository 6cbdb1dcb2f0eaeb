// A grid cell's room for one moving particle hosted inside it.
#pragma once
#include <memory>

#include "game/Blocks/BasicBlocks/PreBlockTemperature.h"

namespace game {

class ParticleBlock;

class PreBlockParticle : public PreBlockTemperature {
 public:
  using PreBlockTemperature::PreBlockTemperature;

  // Main-pass step: moves the hosted particle, if any.
  virtual void update(BlocksEngine& engine);
  // A particle entered or bounced into this cell.
  virtual void onParticleCollide(ParticleBlock& /*particle*/) {}

  bool isContainParticleBlock() const;  // (inline, in Block.h)
  // The hosted particle, or null.
  ParticleBlock* particleBlockLayer() const;
  // Hosts `particle` (null empties the layer); returns the one hosted before.
  std::shared_ptr<ParticleBlock> setParticleBlockLayer(std::shared_ptr<ParticleBlock> particle);
  // Retires the hosted particle (its cell object destroyed) and empties the layer.
  void clearParticleBlockLayer();

  // `p` enters this cell. A particle standing free in the grid (isPlaceIn false) leaves an
  // air cell behind at its temperature and pressure and keeps its hidden cell object. A
  // particle hosted before is retired: a cell hosts one.
  void particleMoveIn(std::shared_ptr<ParticleBlock> p, bool isPlaceIn);
  // The hosted particle leaves into the air cell `outBlock`, which it replaces in the grid.
  void particleMoveOut(Block& outBlock);
  // Lets go of the hosted particle (both links cleared) and returns it.
  std::shared_ptr<ParticleBlock> particlePushOut();

 public:
  float penetrationRate = 0.0f;
  // Hosting is rare: one bit per cell (Block's hostsParticle_), the owning reference in a
  // table keyed by the host (main thread only, like every particle rule).
};

}  // namespace game
