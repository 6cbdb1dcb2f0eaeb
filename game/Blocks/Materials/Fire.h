// A fire cell: a gas that releases the fuel it carries in twenty portions of heat while the
// ship gives it air, then turns into its combustion product (air by default); too cold or
// starved of air it goes out.
#pragma once
#include <string_view>

#include "game/Blocks/Materials/MaterialFluids.h"

namespace game {

class Fire : public MaterialType<Fire, MaterialGas> {
 public:
  static constexpr int kBurnSteps = 20;     // portions of a fire's fuel
  static constexpr int kStartPortions = 5;  // heat a fresh fire starts with, in portions

  // Calorific value to heat quantity and back (0 for values not above 0).
  static float C2HQ(float c) { return c > 0 ? c * 1000.0f * 12.0f : 0.0f; }
  static float HQ2C(float q) { return q > 0 ? q / 1000.0f / 12.0f : 0.0f; }

  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;

  // The fire takes density and heat capacity of the block named (none for "null" or an
  // unknown name), carries `calorific` and starts with five portions of its heat.
  virtual void initFire(std::string_view gasBlockName, float calorific, float burningPoint);
  // The product the spent fire turns into; the fire takes its density and heat capacity.
  void setBurnedBlock(const Block* product);
  void burnRule(BlocksEngine& engine);

  float kestruneCalorific = 0.0f;
  float burningPoint = 0.0f;
  float burningAir = 0.0f;
  int16_t gasBlockId = -1;     // gasBlockStatic
  int16_t burnedBlockId = -1;  // burnedBlockStatic; -1 air
};

}  // namespace game
