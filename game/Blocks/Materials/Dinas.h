// Dinas sinks through fluids; silicon turns into silicon carbide when very hot.
#pragma once
#include "game/Blocks/Materials/MaterialSolid.h"

namespace game {

class Dinas : public MaterialType<Dinas, MaterialSolid> {
 public:
  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
};

class Silicon : public MaterialType<Silicon, MaterialSolid> {
 public:
  static constexpr float kCarbideTemperature = 2000.0f;

  using MaterialType::MaterialType;
  void update(BlocksEngine& engine) override;
  // Above 2000 the cell becomes silicon carbide at its own pressure. Returns false.
  bool dinasReduceRule(BlocksEngine& engine);
};

}  // namespace game
