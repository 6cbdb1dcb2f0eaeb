// A grid over the real block registry for the signal sources, sensors and sonars: a sea
// scene that records the effect sound calls and answers the submarine's speed, height and
// depth, the floor height, the aim value, the contact-icon and terrain displays, an
// electricity pool and the career's ore areas; builder placement, the play start, ticks and
// the HUD press buttons.
#pragma once
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Sensors/IOreAreas.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"
#include "game/GameSetting.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/MaterialGridKit.h"
#include "tests/support/SignalKit.h"

namespace testing_support {

struct FakeOreArea final : game::IOreArea {
  explicit FakeOreArea(float e) : value(e) {}
  float enrichment() const override { return value; }
  float value;
};

struct FakeOreAreas final : game::IOreAreas {
  std::shared_ptr<const game::IOreArea> staySmallArea() const override { return small; }
  std::shared_ptr<const game::IOreArea> stayArea() const override { return large; }
  std::shared_ptr<FakeOreArea> small, large;
};

class SensorSea final : public game::ISeaServices {
 public:
  // The effect source: a clip starts only when idle (the test says when it falls idle).
  struct Play {
    const engine::AudioClip* clip;
    bool muteMusic;
  };
  std::vector<Play> plays;
  int stops = 0;
  bool effectPlaying = false;
  bool musicMuted = false;

  float electric = 0.0f;
  float electricAsked = 0.0f;
  float speed = 0.0f, height = 0.0f, deep = 0.0f, floorY = 0.0f, predictorData = 0.0f;
  int iconMode = 0;
  bool terrainRay = false, terrainDisplay = false;
  int terrainDisplaySwitches = 0;
  FakeOreAreas areas;
  bool withAreas = true;

  bool isFreedomMode() const override { return true; }
  float requireElectric(game::Block&, float require) override {
    if (require <= 0.0f) return 0.0f;
    electricAsked += require;
    const float got = std::clamp(require, 0.0f, electric);
    electric -= got;
    return got;
  }
  void playSound(const std::shared_ptr<engine::AudioClip>& clip, bool muteMusic) override {
    if (effectPlaying || !clip) return;
    plays.push_back({clip.get(), muteMusic});
    effectPlaying = true;
    if (muteMusic) musicMuted = true;
  }
  void stopSound() override {
    ++stops;
    if (!effectPlaying) return;
    effectPlaying = false;
    musicMuted = false;
  }
  float shotPredictorData() const override { return predictorData; }
  int iconShowMode() const override { return iconMode; }
  void setIconShowMode(int mode) override { iconMode = mode; }
  float terrainPosY() const override { return floorY; }
  void setTerrainSonarOpen(bool open) override { terrainRay = open; }
  void setAdvTerrainSonarOpen(bool open) override {
    if (open != terrainDisplay) ++terrainDisplaySwitches;
    terrainDisplay = open;
  }
  float submarineSpeed() const override { return speed; }
  float submarineHeight() const override { return height; }
  float mainSubmarineDeep() const override { return deep; }
  const game::IOreAreas* oreAreas() const override { return withAreas ? &areas : nullptr; }
};

struct SensorGrid {
  explicit SensorGrid(game::IPoint size = {40, 30})
      : registry(MaterialGrid::fresh()),
        engine({.mapSize = size,
                .registry = registry.get(),
                .cells = &cells,
                .sea = &sea,
                .random = &random,
                .builder = &builder}) {
    builder.cover = true;
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y) put({x, y}, "air");
  }
  ~SensorGrid() {
    game::BlocksManager::reset();
    game::GameSetting::reset();
  }

  const game::Block& proto(std::string_view name) const { return *registry->getBlockByName(name); }
  game::Block* at(game::IPoint c) const { return engine.getBlock(c); }
  template <class T>
  T* as(game::IPoint c) const {
    return dynamic_cast<T*>(at(c));
  }
  game::Block* put(game::IPoint c, std::string_view name, float temperature = 25.0f) {
    game::Block* b = engine.createBlock(c, proto(name), false);
    if (b) b->setTemperature(temperature);
    return b;
  }
  // A fresh block of that type, turned to `dir` when it has a facing.
  template <class T>
  T* put(game::IPoint c, std::string_view name, int dir = 0) {
    auto* b = dynamic_cast<T*>(put(c, name));
    if (auto* r = dynamic_cast<game::RotationBlock*>(b)) r->setDir(dir);
    return b;
  }
  // Placed as the builder places it (a large block covers its rectangle); the block in `c`.
  game::Block* place(game::IPoint c, std::string_view name) {
    game::Block* b = engine.createBlockBase(c, proto(name), true);
    if (!b) return nullptr;
    b->setTemperature(25);
    b->onBuilderModeCreated();
    return at(c);
  }
  SignalProbe* probe(game::IPoint c) { return dynamic_cast<SignalProbe*>(engine.createBlock(c, probeProto, false)); }
  // The sea scene's play start: onRegister of every prototype, onPoolerModeInitFinish of
  // every cell column by column, then the HUD lists the bound cells.
  void startPlay() {
    registry->setBlocksOnRegister();
    bound.clear();
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::BlockPtr b = engine.getBlockRef({x, y})) b->onPoolerModeInitFinish();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (auto* solid = dynamic_cast<game::SolidBlock*>(at({x, y})))
          if (solid->isCanBind() && solid->getCurrentBindId() != game::BindId::None)
            bound.push_back(engine.getBlockRef({x, y}));
  }
  void tick(game::IPoint c) {
    if (game::BlockPtr b = engine.getBlockRef(c)) b->update(engine);
  }
  // One tick of each cell of a w x h rectangle from `origin`, column by column.
  void tickRect(game::IPoint origin, game::IPoint size) {
    for (int x = 0; x < size.x; ++x)
      for (int y = 0; y < size.y; ++y) tick(origin + game::IPoint{x, y});
  }
  // A HUD press button of that id pressed (true) or released (false) on the listed cells.
  void pressButton(int bindId, bool pressed) {
    for (auto& b : bound)
      if (!b->isNeedDelete())
        if (auto* solid = dynamic_cast<game::SolidBlock*>(b.get()); solid && solid->getCurrentBindId() == bindId)
          solid->onPreesButtonClick(pressed);
  }
  int spriteAt(game::IPoint c) const {
    const game::Block* b = at(c);
    const auto* rec = b ? cells.find(b->getBlockObject()) : nullptr;
    return rec ? rec->sprite : -1;
  }

  std::shared_ptr<game::BlocksManager> registry;
  game::HeadlessCellLayer cells;
  SensorSea sea;
  ScriptedRandom random;
  FakeBuilder builder;
  game::BlocksEngine engine;
  SignalProbe probeProto{SignalProbe::kId, nullptr, {}};
  std::vector<game::BlockPtr> bound;
};

}  // namespace testing_support
