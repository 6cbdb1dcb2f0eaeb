// A grid over the real block registry (every built-in type), with scripted draws and a sea
// scene whose air pool a test fills, for the material rules.
#pragma once
#include <algorithm>

#include "game/Blocks/ISeaServices.h"
#include "tests/support/SeaGrid.h"

namespace testing_support {

// The ship's air pool: every request takes what is there.
class AirPoolSea final : public game::ISeaServices {
 public:
  float air = 0.0f;
  float requested = 0.0f;
  bool isFreedomMode() const override { return true; }
  float requireAir(float require) override {
    requested += require;
    const float got = std::min(require, air);
    air -= got;
    return got;
  }
  void chargeAir(float charge) override { air += charge; }
};

struct MaterialGrid : SeaGrid<AirPoolSea> {
  explicit MaterialGrid(game::IPoint size = {24, 24}, game::IRandomSource* draws = nullptr)
      : SeaGrid(size, false, draws) {}
};

}  // namespace testing_support
