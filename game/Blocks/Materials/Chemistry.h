// Materials that change their neighbours or themselves: acids and hot chlorine eat solids
// into sulfur dioxide, sulfur dioxide turns water into sulphuric acid, oil gives off natural
// gas and ends as asphalt.
#pragma once
#include "game/Blocks/Materials/MaterialFluids.h"

namespace game {

// Wears down each neighbouring solid by the corrosive's strength per update (down, left,
// right, up), stopping at the first it consumes.
bool corrosionRule(Block& corrosive, float strength);

class SulphuricAcid : public MaterialType<SulphuricAcid, MaterialLiquid> {
 public:
  static constexpr float kStrength = 0.5f;
  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
};

class SulphuricAcidGas : public MaterialType<SulphuricAcidGas, MaterialGas> {
 public:
  static constexpr float kStrength = 0.05f;
  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
};

// Corrodes only above 200, by temperature x 0.00001.
class Chlorine : public MaterialType<Chlorine, MaterialGas> {
 public:
  static constexpr float kCorrosiveTemperature = 200.0f;
  static constexpr float kStrengthPerDegree = 0.00001f;
  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
};

class SulfurDioxide : public MaterialType<SulfurDioxide, MaterialGas> {
 public:
  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
  // The first plain water neighbour (down, left, right, up) becomes sulphuric acid and this
  // cell air; true when it reacted.
  bool chemicalRule(BlocksEngine& engine);
};

class Oil : public MaterialType<Oil, MaterialLiquid> {
 public:
  static constexpr float kFractionMin = 90.0f;
  static constexpr float kFractionMax = 160.0f;
  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
  // Spent oil becomes asphalt; warm oil gives a natural-gas cell into free air above.
  void fractionationRule(BlocksEngine& engine);
  bool createGasMethod(BlocksEngine& engine, const Block& gas);
};

}  // namespace game
