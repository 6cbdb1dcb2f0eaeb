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

  bool isContainParticleBlock() const { return particleBlockLayer != nullptr; }
  // Retires the hosted particle (its cell object destroyed) and empties the layer.
  void clearParticleBlockLayer();

  std::shared_ptr<ParticleBlock> particleBlockLayer;
  float penetrationRate = 0.0f;
};

}  // namespace game
