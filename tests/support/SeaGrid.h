// A grid over the real block registry (every built-in type, over reset settings, paths and
// career books) with a sea scene of the test's own: placement by hand and as the builder
// places, the sea scene's play start, ticks, frames and the HUD controls of bound blocks.
// The family kits derive from it with their sea and what only they need.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "tests/support/BlockTestKit.h"

namespace testing_support {

// What the play start lists besides running every cell's init.
struct PlayLists {
  bool animated = false;  // cells whose frameUpdate answers true (it is run once to ask)
  bool bound = false;     // cells with a HUD binding
};

template <class Sea>
struct SeaGrid {
  // `withBuilder`: placement goes through the fake builder, which lets machines cover air.
  // `draws` replaces the scripted source (a seeded one for long runs).
  explicit SeaGrid(game::IPoint size, bool withBuilder = true, game::IRandomSource* draws = nullptr)
      : registry(fresh()),
        engine({.mapSize = size,
                .registry = registry.get(),
                .cells = &cells,
                .sea = &sea,
                .random = draws ? draws : &random,
                .builder = withBuilder ? &builder : nullptr}) {
    builder.cover = true;
  }
  ~SeaGrid() { game::BlocksManager::reset(); }
  SeaGrid(const SeaGrid&) = delete;
  SeaGrid& operator=(const SeaGrid&) = delete;

  const game::Block& proto(std::string_view name) const { return *registry->getBlockByName(name); }
  game::Block* at(game::IPoint c) const { return engine.getBlock(c); }
  template <class T>
  T* as(game::IPoint c) const {
    return dynamic_cast<T*>(at(c));
  }
  std::string_view nameAt(game::IPoint c) const {
    const game::Block* b = at(c);
    return b ? std::string_view(b->getName()) : std::string_view("(empty)");
  }
  // A fresh block of that type in `c` at the temperature given (no placement hook).
  game::Block* put(game::IPoint c, std::string_view name, float temperature = 25.0f) {
    game::Block* b = engine.createBlock(c, proto(name), false);
    if (b) b->setTemperature(temperature);
    return b;
  }
  // The same, as T, turned to `dir` when it has a facing.
  template <class T>
  T* put(game::IPoint c, std::string_view name, int dir = 0) {
    auto* b = dynamic_cast<T*>(put(c, name));
    if (auto* r = dynamic_cast<game::RotationBlock*>(b)) r->setDir(dir);
    return b;
  }
  // A block made from a prototype outside the registry (a probe), as T.
  template <class T>
  T* putProto(game::IPoint c, const game::Block& prototype) {
    return dynamic_cast<T*>(engine.createBlock(c, prototype, false));
  }
  // Every cell air at 25 degrees (with `onlyEmpty`, every cell still empty).
  void fillAir(bool onlyEmpty = false) {
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (!onlyEmpty || !at({x, y})) put({x, y}, "air");
  }
  // Placed the way the builder places it (a large machine covers its whole rectangle); the
  // block in `c`.
  template <class T = game::Block>
  T* place(game::IPoint c, std::string_view name) {
    return placeBlock(c, name) ? as<T>(c) : nullptr;
  }
  // The same placement; the block it made (null when `c` is off the grid).
  game::Block* placeBlock(game::IPoint c, std::string_view name) {
    game::Block* b = engine.createBlockBase(c, proto(name), true);
    if (!b) return nullptr;
    b->setTemperature(25);
    b->onBuilderModeCreated();
    return b;
  }
  // The sea scene's play start: onRegister of every prototype, then every cell column by
  // column (listed as animated first when asked) gets onPoolerModeInitFinish; then, when
  // asked, the HUD lists the bound cells.
  void startPlay(PlayLists lists = {}) {
    registry->setBlocksOnRegister();
    frameList.clear();
    bound.clear();
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::BlockPtr b = engine.getBlockRef({x, y})) {
          if (lists.animated && b->frameUpdate()) frameList.push_back(b);
          b->onPoolerModeInitFinish();
        }
    if (!lists.bound) return;
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (auto* solid = as<game::SolidBlock>({x, y});
            solid && solid->isCanBind() && solid->getCurrentBindId() != game::BindId::None)
          bound.push_back(engine.getBlockRef({x, y}));
  }
  // `n` ticks of one cell (its main-pass update).
  void tick(game::IPoint c, int n = 1) {
    for (int i = 0; i < n; ++i)
      if (game::BlockPtr b = engine.getBlockRef(c)) b->update(engine);
  }
  // One tick of every cell of the rectangle, column by column (two main passes).
  void tickAll(game::IRect r) {
    engine.updata(r);
    engine.updata(r);
  }
  // The same over the whole grid.
  void tickAll() {
    const game::IPoint s = engine.getMapSize();
    tickAll({0, 0, s.x, s.y});
  }
  // One frame of the listed animated cells.
  void frame() {
    for (auto& b : frameList)
      if (!b->isNeedDelete()) b->frameUpdate();
  }
  // The HUD controls on the listed cells with the matching bind id.
  template <class F>
  void eachBound(int bindId, F&& f) {
    for (auto& b : bound)
      if (!b->isNeedDelete())
        if (auto* solid = dynamic_cast<game::SolidBlock*>(b.get());
            solid && solid->getCurrentBindId() == bindId)
          f(*solid);
  }
  void powerBar(float v) {
    eachBound(game::BindId::PowerBar, [&](game::SolidBlock& s) { s.onPowerBarPush(v); });
  }
  void directionButton(bool forward) {
    eachBound(game::BindId::PowerBar, [&](game::SolidBlock& s) { s.onDirectionBarPush(forward ? 1 : -1); });
  }
  // A press button of that id: pressed (true) or released (false).
  void pressButton(int bindId, bool pressed) {
    eachBound(bindId, [&](game::SolidBlock& s) { s.onPreesButtonClick(pressed); });
  }
  int spriteAt(game::IPoint c) const {
    const game::Block* b = at(c);
    const auto* rec = b ? cells.find(b->getBlockObject()) : nullptr;
    return rec ? rec->sprite : -1;
  }

  // A registry of every built-in type over reset settings, paths and career books.
  static std::shared_ptr<game::BlocksManager> fresh() {
    game::ISecretLoad::reset();
    game::GameSetting::reset();
    game::GamePath::reset();
    return game::BlocksManager::create();
  }

  std::shared_ptr<game::BlocksManager> registry;
  game::HeadlessCellLayer cells;
  Sea sea;
  ScriptedRandom random;
  FakeBuilder builder;
  game::BlocksEngine engine;
  std::vector<game::BlockPtr> frameList;
  std::vector<game::BlockPtr> bound;
};

}  // namespace testing_support
