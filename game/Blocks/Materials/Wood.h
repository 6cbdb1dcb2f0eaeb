// Burning solids: above its burning point, with air from the ship, a fuel solid heats itself,
// throws fire cells into free air beside or above it and is used up; hot wood without air
// chars into charcoal. Coal cells present at play start are listed for the furnaces.
#pragma once
#include <vector>

#include "game/Blocks/Materials/MaterialSolid.h"

namespace game {

class Wood : public MaterialType<Wood, MaterialSolid> {
 public:
  static constexpr int kWoodId = 65;
  static constexpr float kCharringTemperature = 400.0f;

  using MaterialType::MaterialType;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<Wood>(*this, parentObject, manager, blockObject);
  }
  void update(BlocksEngine& engine) override;
  float getBurningPoint() const override { return fuel().burningPoint; }

  virtual bool carbonizationRule(BlocksEngine& engine);
  // True when the burning ended this update (spent and gone, or cooled below the point).
  virtual bool burnRule(BlocksEngine& engine);
  virtual bool isBurnChangeTexture() const { return true; }
  virtual bool createFireMethod(BlocksEngine& engine);
  virtual void heatNeighborBlock();

  // The fuel constants of this id (burning point, air per step, unit).
  const FuelMaterial& fuel() const;
  bool getIsBurning() const { return isBurning; }
  int getNoOxygenBurningTime() const { return noOxygenBurningTime; }

  static constexpr int m_normalSpriteIndex = 0;
  static constexpr int m_buringSpriteIndex = 1;
  static constexpr int carbonizationMaxTime = 100;
  bool isBurning = false;
  int16_t noOxygenBurningTime = 0;
};

class Coal : public MaterialType<Coal, Wood> {
 public:
  static constexpr int kCoalId = 66;
  static constexpr int kCharcoalId = 156;

  using MaterialType::MaterialType;
  ~Coal() override;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<Coal>(*this, parentObject, manager, blockObject);
  }
  void onRegister() override;
  void onPoolerModeInitFinish() override;
  void onWorldModeDestroy() override;

  // The last coal or charcoal cell listed at play start that is still there, or null.
  static Coal* getCoalBlock();
  static size_t coalCount() { return coals().size(); }

 private:
  static std::vector<Coal*>& coals();
  void unlist();
  bool listed_ = false;
};

// Burns like coal, sinks through fluids like dinas and, held hot, reduces to silicon or
// silicon carbide.
class CoalDiansMixture : public MaterialType<CoalDiansMixture, Coal> {
 public:
  static constexpr float kReduceTemperature = 400.0f;
  static constexpr float kCarbideTemperature = 1000.0f;

  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
  bool dinasReduceRule(BlocksEngine& engine);
};

}  // namespace game
