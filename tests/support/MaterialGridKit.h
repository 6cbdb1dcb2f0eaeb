// A grid over the real block registry (every built-in type), with scripted draws and a sea
// scene whose air pool a test fills, for the material rules.
#pragma once
#include <memory>
#include <string_view>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/ISeaServices.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "tests/support/BlockTestKit.h"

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

struct MaterialGrid {
  explicit MaterialGrid(game::IPoint size = {24, 24})
      : registry(fresh()),
        engine(
            {.mapSize = size, .registry = registry.get(), .cells = &cells, .sea = &sea, .random = &random}) {}
  ~MaterialGrid() { game::BlocksManager::reset(); }

  const game::Block& proto(std::string_view name) const { return *registry->getBlockByName(name); }
  // Places a fresh block of that type at `c` with the temperature given.
  game::Block* put(game::IPoint c, std::string_view name, float temperature = 25.0f) {
    game::Block* b = engine.createBlock(c, proto(name), false);
    if (b) b->setTemperature(temperature);
    return b;
  }
  void fillAir() {
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y) put({x, y}, "air");
  }
  game::Block* at(game::IPoint c) const { return engine.getBlock(c); }
  std::string_view nameAt(game::IPoint c) const {
    const game::Block* b = at(c);
    return b ? std::string_view(b->getName()) : std::string_view("(empty)");
  }
  // One main-pass update of the cell's block (a tick of that cell).
  void tick(game::IPoint c) {
    if (game::Block* b = at(c)) {
      game::BlockPtr keep = engine.getBlockRef(c);
      b->update(engine);
    }
  }

  static std::shared_ptr<game::BlocksManager> fresh() {
    game::ISecretLoad::reset();
    game::GameSetting::reset();
    game::GamePath::reset();
    return game::BlocksManager::create();
  }

  std::shared_ptr<game::BlocksManager> registry;
  game::HeadlessCellLayer cells;
  AirPoolSea sea;
  ScriptedRandom random;
  game::BlocksEngine engine;
};

}  // namespace testing_support
