// Fuel gases that turn into fire when hot and given air (diesel vapour, natural gas,
// hydrogen, sulfur vapour), and boiling fuels that emit fire cells instead of their vapour.
#pragma once
#include "game/Blocks/Materials/MaterialFluids.h"

namespace game {

class Fire;

// The fire a fuel of this row turns into: product and sprite of its fuel row.
void finishFire(BlocksEngine& engine, Fire& fire, const FuelMaterial& fuel);

class BurningGas : public MaterialType<BurningGas, MaterialGas> {
 public:
  static constexpr int kHydrogenId = 122;
  static constexpr int kDieselGasId = 13;
  static constexpr int kNaturalGasId = 126;

  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
  float getBurningPoint() const override { return fuel().burningPoint; }
  // Diesel vapour and natural gas join the fuel list when play starts, hydrogen at its first
  // update.
  void onPoolerModeInitFinish() override;
  void onWorldModeDestroy() override;

  // True when the gas became a fire.
  bool burnRule(BlocksEngine& engine);
  const FuelMaterial& fuel() const;
};

class BurningMushy : public MaterialType<BurningMushy, MaterialMushy> {
 public:
  using MaterialType::MaterialType;
  float getBurningPoint() const override { return fuel().burningPoint; }
  // Hot and given air, the child is a fire carrying the cell's whole remaining calorific
  // value; otherwise a vapour child.
  GasBlock* createGasMethod(BlocksEngine& engine, IPoint coor, bool compressSelf) override;
  const FuelMaterial& fuel() const;
};

}  // namespace game
