// Dinas sinks through fluids; silicon turns into silicon carbide when very hot.
#pragma once
#include "game/Blocks/Materials/MaterialSolid.h"

namespace game {

class Dinas : public MaterialSolid {
 public:
  using MaterialSolid::MaterialSolid;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneAs<Dinas>(parentObject, manager, blockObject);
  }
  void update(BlocksEngine& engine) override;
};

class Silicon : public MaterialSolid {
 public:
  static constexpr float kCarbideTemperature = 2000.0f;

  using MaterialSolid::MaterialSolid;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneAs<Silicon>(parentObject, manager, blockObject);
  }
  void update(BlocksEngine& engine) override;
  // Above 2000 the cell becomes silicon carbide at its own pressure. Returns false.
  bool dinasReduceRule(BlocksEngine& engine);
};

}  // namespace game
