// A ship grid over the real block registry for the weapon, pump and heat machines: a sea
// scene with a scripted electricity pool, the ammunition scans and a log of launched
// torpedoes, plus placement, play start and ticks.
#pragma once
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "tests/support/BlockTestKit.h"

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

struct ShipGrid {
  explicit ShipGrid(game::IPoint size = {24, 16})
      : registry(fresh()),
        engine({.mapSize = size,
                .registry = registry.get(),
                .cells = &cells,
                .sea = &sea,
                .random = &random,
                .builder = &builder}) {
    sea.engine = &engine;
    builder.cover = true;  // machines are placed over air
  }
  ~ShipGrid() { game::BlocksManager::reset(); }

  const game::Block& proto(std::string_view name) const { return *registry->getBlockByName(name); }
  template <class T = game::Block>
  T* put(game::IPoint c, std::string_view name, float temperature = 25.0f) {
    game::Block* b = engine.createBlock(c, proto(name), false);
    if (b) b->setTemperature(temperature);
    return dynamic_cast<T*>(b);
  }
  // A block placed as the ship editor places it (a large machine covers its rectangle, its
  // origin at `c`).
  template <class T>
  T* place(game::IPoint c, std::string_view name) {
    game::Block* first = engine.createBlockBase(c, proto(name), true);
    first->setTemperature(25);
    first->onBuilderModeCreated();
    if (auto* large = dynamic_cast<game::LargeBlock*>(at(c))) {
      const game::IPoint size = large->getSize();
      for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) at(c + game::IPoint{i, j})->setTemperature(25);
    }
    return dynamic_cast<T*>(at(c));
  }
  // Every still empty cell becomes air at 25 degrees.
  void fillAir() {
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (!at({x, y})) put({x, y}, "air");
  }
  // Play start: every prototype's onRegister, then each cell's init, column by column.
  void startPlay() {
    registry->setBlocksOnRegister();
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::Block* b = at({x, y})) b->onPoolerModeInitFinish();
  }
  game::Block* at(game::IPoint c) const { return engine.getBlock(c); }
  std::string_view nameAt(game::IPoint c) const {
    const game::Block* b = at(c);
    return b ? std::string_view(b->getName()) : std::string_view("(empty)");
  }
  // One tick of the cell's block.
  void tick(game::IPoint c) {
    if (game::Block* b = at(c)) {
      game::BlockPtr keep = engine.getBlockRef(c);
      b->update(engine);
    }
  }
  // The HUD fire button: the first cell, column by column, that answers fires.
  bool pressFire() {
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::Block* b = at({x, y}); b && !b->isNeedDelete() && b->onFireButtonClicked()) return true;
    return false;
  }
  int spriteAt(game::IPoint c) const {
    const auto* r = cells.find(at(c)->getBlockObject());
    return r ? r->sprite : -1;
  }

  static std::shared_ptr<game::BlocksManager> fresh() {
    game::ISecretLoad::reset();
    game::GameSetting::reset();
    game::GamePath::reset();
    return game::BlocksManager::create();
  }

  std::shared_ptr<game::BlocksManager> registry;
  game::HeadlessCellLayer cells;
  ShipSea sea;
  ScriptedRandom random;
  FakeBuilder builder;
  game::BlocksEngine engine;
};

}  // namespace testing_support
