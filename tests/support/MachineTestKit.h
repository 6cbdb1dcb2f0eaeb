// A grid over the real block registry for machine tests: a sea scene with electricity and
// air pools a test fills and inspects, a steel hull of air, builder-style placement, the
// play start of the sea scene, ticks, frames and the HUD controls of bound blocks.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/PoolerEngineSound.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/MaterialGridKit.h"

namespace testing_support {

// The ship-wide pools: each request takes what is there (or what `grantElectric` decides).
class MachineSea final : public game::ISeaServices {
 public:
  float electric = 0.0f;         // charge held by the ship's batteries
  float air = 0.0f;              // air held by the inside air stores
  float electricRequested = 0.0f, electricGranted = 0.0f, electricCharged = 0.0f;
  float airRequested = 0.0f, airCharged = 0.0f;
  int electricCalls = 0, airCalls = 0;
  // Replaces the pool's answer for a taker (e.g. a battery kind that refuses some takers).
  std::function<float(game::Block& taker, float require)> grantElectric;
  std::map<std::pair<int, int>, int> outsideTags;
  bool freedom = true;  // in play: blocks leaving the grid get onWorldModeDestroy

  bool isFreedomMode() const override { return freedom; }
  int getOutsideAreaTag(game::IPoint c) const override {
    auto it = outsideTags.find({c.x, c.y});
    return it == outsideTags.end() ? 0 : it->second;
  }
  float requireElectric(game::Block& taker, float require) override {
    ++electricCalls;
    if (require <= 0.0f) return 0.0f;
    electricRequested += require;
    float got = grantElectric ? grantElectric(taker, require) : std::min(require, electric);
    got = std::clamp(got, 0.0f, std::min(require, electric));
    electric -= got;
    electricGranted += got;
    return got;
  }
  void chargeElectric(game::Block&, float charge) override {
    electricCharged += charge;
    electric += charge;
  }
  float requireAir(float require) override {
    ++airCalls;
    if (require <= 0.0f) return 0.0f;
    airRequested += require;
    const float got = std::min(require, air);
    air -= got;
    return got;
  }
  void chargeAir(float charge) override {
    airCharged += charge;
    air += charge;
  }
};

// A solid cell that records the shaft power and signals put into it; it runs no rules.
struct MeProbe : game::SolidBlock {
  static constexpr int kId = game::BlocksManager::MAX_BLOCK_ID - 1;
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "meProbe"};
    return t;
  }
  MeProbe(int id, BlocksEngine* p, CellObjectId o) : SolidBlock(id, p, o) { initBlock(row()); }
  BlockPtr clone(BlocksEngine* parent, IBlockRegistry&, CellObjectId obj) const override {
    return std::make_shared<MeProbe>(blockId, parent, obj);
  }
  void update(BlocksEngine&) override {}
  void onReciverMe(float me, int dir, Block* putter) override {
    received.push_back(me);
    lastDir = dir;
    lastPutter = putter;
  }
  void onReciverWe(float v, int, Block*) override { signals.push_back(v); }
  // The last shaft power received (0 when none came).
  float last() const { return received.empty() ? 0.0f : received.back(); }
  std::vector<float> received, signals;
  int lastDir = -99;
  Block* lastPutter = nullptr;
};

struct MachineGrid {
  explicit MachineGrid(game::IPoint size = {40, 30})
      : registry(fresh()),
        engine({.mapSize = size,
                .registry = registry.get(),
                .cells = &cells,
                .sea = &sea,
                .random = &random,
                .builder = &builder}) {
    builder.cover = true;  // machines are placed over the hull's air
    game::PoolerEngineSound::start();
  }
  ~MachineGrid() { game::BlocksManager::reset(); }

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
  // Every cell air at 25 degrees, with a steel wall around `inside` (the hull).
  void hull(game::IRect inside) {
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y) put({x, y}, "air");
    for (int x = inside.x - 1; x <= inside.x + inside.with; ++x)
      for (int y = inside.y - 1; y <= inside.y + inside.height; ++y) {
        const bool wall = x == inside.x - 1 || y == inside.y - 1 || x == inside.x + inside.with ||
                          y == inside.y + inside.height;
        if (wall) put({x, y}, "steel");
      }
  }
  // A probe that records what is put into `c`.
  MeProbe* probe(game::IPoint c) {
    return dynamic_cast<MeProbe*>(engine.createBlock(c, probeProto, false));
  }
  // Places a block the way the builder does (a large machine covers its whole rectangle);
  // returns the block in `c`.
  game::Block* place(game::IPoint c, std::string_view name) {
    game::Block* b = engine.createBlockBase(c, proto(name), true);
    if (!b) return nullptr;
    b->setTemperature(25);
    b->onBuilderModeCreated();
    return at(c);
  }
  // The sea scene's play start: onRegister of every prototype, then for every cell column by
  // column frameUpdate (listing animated cells) and onPoolerModeInitFinish; then the HUD
  // lists the bound cells.
  void startPlay() {
    registry->setBlocksOnRegister();
    game::PoolerEngineSound::start();
    frameList.clear();
    bound.clear();
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::BlockPtr b = engine.getBlockRef({x, y})) {
          if (b->frameUpdate()) frameList.push_back(b);
          b->onPoolerModeInitFinish();
        }
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (auto* solid = dynamic_cast<game::SolidBlock*>(at({x, y})))
          if (solid->isCanBind() && solid->getCurrentBindId() != game::BindId::None)
            bound.push_back(engine.getBlockRef({x, y}));
  }
  // One tick of one cell (its main-pass update).
  void tick(game::IPoint c) {
    if (game::BlockPtr b = engine.getBlockRef(c)) b->update(engine);
  }
  // One tick of every cell of the rectangle, column by column (two main passes).
  void tickAll(game::IRect r) {
    engine.updata(r);
    engine.updata(r);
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
        if (auto* solid = dynamic_cast<game::SolidBlock*>(b.get()); solid && solid->getCurrentBindId() == bindId)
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
  static std::shared_ptr<game::BlocksManager> fresh() { return MaterialGrid::fresh(); }

  std::shared_ptr<game::BlocksManager> registry;
  game::HeadlessCellLayer cells;
  MachineSea sea;
  ScriptedRandom random;
  FakeBuilder builder;
  game::BlocksEngine engine;
  MeProbe probeProto{MeProbe::kId, nullptr, {}};
  std::vector<game::BlockPtr> frameList;
  std::vector<game::BlockPtr> bound;
};

}  // namespace testing_support
