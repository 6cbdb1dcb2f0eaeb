// Nuclear fuel in its three phases: each cell emits neutrons at random, more often the hotter
// it is, and heats itself with every emission; a neutron that enters excites it, and an
// excited cell emits onwards on the far side with much more heat.
#pragma once
#include "game/Blocks/Materials/MaterialFluids.h"
#include "game/Blocks/Materials/MaterialSolid.h"

namespace game {

class ParticleBlock;

// Heat of one emission: base + per degree x the cell's temperature.
struct FissionHeat {
  float spontaneous, spontaneousPerDegree, excited, excitedPerDegree;
};

// The emission rules over a phase base.
template <class Phase>
class UraniumRules : public Phase {
 public:
  static constexpr float selftAt = 70000.0f;             // heat of a spontaneous emission
  static constexpr float inspireAt = 160000.0f;          // base heat of an excited emission
  static constexpr float kCertainTemperature = 4132.0f;  // emits at every update above it

  using Phase::Phase;
  void update(BlocksEngine& engine) override;
  void onParticleCollide(ParticleBlock& particle) override;

  void uraniumRule(BlocksEngine& engine);
  void uraniumInspireRule(BlocksEngine& engine);
  void uraniumInspireMethod(BlocksEngine& engine, int dir);
  void heatNeighborBlock();

  bool getIsInspire() const { return isInspire; }
  int getCollideDir() const { return collideDir; }

 protected:
  virtual FissionHeat fissionHeat() const = 0;
  // Sprite while excited (solid uranium only shows it).
  virtual void showInspired(bool) {}

  bool isInspire = false;
  int8_t collideDir = -1;

 private:
  // A neutron leaving in dir: into free air beside, else through this cell's particle layer.
  void emit(BlocksEngine& engine, int dir, bool intoAirOnly);
};

class Uranium : public MaterialType<Uranium, UraniumRules<MaterialSolid>> {
 public:
  using MaterialType::MaterialType;
  void clear(bool destroy) override { Block::clear(destroy); }

 protected:
  FissionHeat fissionHeat() const override { return {selftAt, 0, inspireAt, 500}; }
  void showInspired(bool on) override { setSpriteRect(on ? 4 : 0); }
};

class UraniumLiquid : public MaterialType<UraniumLiquid, UraniumRules<MaterialLiquid>> {
 public:
  using MaterialType::MaterialType;

 protected:
  FissionHeat fissionHeat() const override { return {selftAt, 500, inspireAt, 500}; }
};

class UraniumGas : public MaterialType<UraniumGas, UraniumRules<MaterialGas>> {
 public:
  using MaterialType::MaterialType;

 protected:
  FissionHeat fissionHeat() const override { return {selftAt, 1000, inspireAt, 2000}; }
};

}  // namespace game
