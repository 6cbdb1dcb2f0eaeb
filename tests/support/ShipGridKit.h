// A ship grid over the real block registry for the weapon, pump and heat machines: a sea
// scene with a scripted electricity pool, the ammunition scans and a log of launched
// torpedoes, plus placement, play start and ticks.
#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "tests/support/SeaGrid.h"

namespace testing_support {

class ShipSea final : public game::ISeaServices {
 public:
  // Electricity: each request takes what is left of `electric`; `grantCap` (when >= 0)
  // limits any one grant.
  float electric = 1e9f;
  float grantCap = -1.0f;
  std::vector<float> requests;
  float inversionValue = 1.0f;
  float pitchValue = 0.0f;
  int weapon = 0;
  float deep = 0.0f;
  game::BlocksEngine* engine = nullptr;  // scanned for ammunition

  struct Launch {
    game::Block* tube;
    float targetAngle, x, y, z, deep;
  };
  std::vector<Launch> launches;

  bool isFreedomMode() const override { return true; }
  float inversion() const override { return inversionValue; }
  float pitch() const override { return pitchValue; }
  float requireElectric(game::Block&, float require) override {
    requests.push_back(require);
    if (require <= 0) return 0.0f;
    float got = std::min(require, electric);
    if (grantCap >= 0) got = std::min(got, grantCap);
    electric -= got;
    return got;
  }
  int fireWeapon() const override { return weapon; }
  float mainSubmarineDeep() const override { return deep; }
  bool takeOneTorpedp(game::Block& taker) override {
    return scan([&](game::Block& b) { return b.giveOneTorpedp(&taker); });
  }
  bool takeOneShell(game::Block& taker) override {
    return scan([&](game::Block& b) { return b.giveOneShell(*engine, &taker); });
  }
  bool takeOneDepthCharge(game::Block& taker) override {
    return scan([&](game::Block& b) { return b.giveOneDepthCharge(*engine, &taker); });
  }
  void fireOneTorpedp(game::Block& tube, float angle, float x, float y, float z, float d) override {
    launches.push_back({&tube, angle, x, y, z, d});
  }

 private:
  // Columns left to right, each bottom to top; the first store that gives ends the scan.
  template <class Give>
  bool scan(Give give) {
    if (!engine) return false;
    const game::IPoint s = engine->getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::Block* b = engine->getBlock({x, y}); b && !b->isNeedDelete() && give(*b)) return true;
    return false;
  }
};

struct ShipGrid : SeaGrid<ShipSea> {
  explicit ShipGrid(game::IPoint size = {24, 16}) : SeaGrid(size) { sea.engine = &engine; }

  // A block placed as the ship editor places it (a large machine covers its rectangle, its
  // origin at `c`, every cell at 25 degrees).
  template <class T>
  T* place(game::IPoint c, std::string_view name) {
    if (!placeBlock(c, name)) return nullptr;
    if (auto* large = as<game::LargeBlock>(c)) {
      const game::IPoint size = large->getSize();
      for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) at(c + game::IPoint{i, j})->setTemperature(25);
    }
    return as<T>(c);
  }
  // Every still empty cell becomes air at 25 degrees.
  void fillAir() { SeaGrid::fillAir(true); }
  // The HUD fire button: the first cell, column by column, that answers fires.
  bool pressFire() {
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::Block* b = at({x, y}); b && !b->isNeedDelete() && b->onFireButtonClicked()) return true;
    return false;
  }
};

}  // namespace testing_support
