// Industry, transport and cargo machine tests: a sea scene with the machine kit's pools, the
// store of a docked station and the progress bar, over an air-filled grid of the real
// registry with play start and ticks.
#pragma once
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/Machines/Cargo/IDockStation.h"
#include "tests/support/MachineTestKit.h"

namespace testing_support {

// A station's store as the career keeps it: units per id in a book of `bookSize` ids, solid
// and liquid totals against their capacities.
class FakeStation final : public game::IDockStation {
 public:
  FakeStation(const game::IBlockRegistry& registry, int bookSize) : registry_(registry), cargoCounts(bookSize, 0) {}

  int isCanAddCargos(int id, int count) const override {
    if (!inBook(id)) return 0;
    switch (tagOf(id)) {
      case 1:
        return std::min(count, canStoreSoild - soildCount);
      case 2:
        return std::min(count, canStoreLiquid - liquidCount);
      default:
        return count;
    }
  }
  void addCargos(int id, int count) override {
    const int tag = inBook(id) ? tagOf(id) : 0;
    if (tag != 1 && tag != 2) return;
    const int n = std::max(0, std::min(count, tag == 1 ? canStoreSoild - soildCount : canStoreLiquid - liquidCount));
    cargoCounts[id] += n;
    (tag == 1 ? soildCount : liquidCount) += n;
  }
  bool IsContainCargo(int id, int count) const override { return inBook(id) && cargoCounts[id] >= count; }
  void removeCargos(int id, int count) override {
    if (!inBook(id)) return;
    const int old = cargoCounts[id];
    cargoCounts[id] = std::max(old - count, 0);
    const int tag = tagOf(id);
    if (tag == 1) soildCount -= old - cargoCounts[id];
    if (tag == 2) liquidCount -= old - cargoCounts[id];
  }
  int count(std::string_view name) const {
    const game::Block* b = registry_.getBlockByName(name);
    return b && inBook(b->blockId) ? cargoCounts[b->blockId] : 0;
  }

  int soildCount = 0, liquidCount = 0;
  int canStoreSoild = 100, canStoreLiquid = 100;

 private:
  bool inBook(int id) const { return id >= 0 && id < static_cast<int>(cargoCounts.size()); }
  int tagOf(int id) const {
    const game::Block* b = registry_.getBlockById(id);
    return b ? b->isCanStoreInWarehouse() : 0;
  }
  const game::IBlockRegistry& registry_;

 public:
  std::vector<int> cargoCounts;
};

// The machine kit's pools, plus docking and the progress bar.
class IndustrySea final : public game::ISeaServices {
 public:
  MachineSea pools;
  game::IDockStation* docked = nullptr;
  std::vector<float> progressShown;

  bool isFreedomMode() const override { return true; }
  int getOutsideAreaTag(game::IPoint c) const override { return pools.getOutsideAreaTag(c); }
  float requireElectric(game::Block& taker, float require) override { return pools.requireElectric(taker, require); }
  float requireAir(float require) override { return pools.requireAir(require); }
  void chargeAir(float charge) override { pools.chargeAir(charge); }
  void setBlockProgress(float fraction) override { progressShown.push_back(fraction); }
  game::IDockStation* satyStation() override { return docked; }
};

struct IndustryGrid {
  explicit IndustryGrid(game::IPoint size = {24, 16})
      : registry(MachineGrid::fresh()),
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
    sea.pools.electric = 1e9f;
    sea.pools.air = 1e9f;
  }
  ~IndustryGrid() { game::BlocksManager::reset(); }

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
  game::Block* put(game::IPoint c, std::string_view name, float temperature = 25.0f) {
    game::Block* b = engine.createBlock(c, proto(name), false);
    if (b) b->setTemperature(temperature);
    return b;
  }
  // Placed as the builder places it, facing `dir`, with the setting given.
  template <class T = game::Block>
  T* place(game::IPoint c, std::string_view name, int dir = 0, int setting = 0) {
    game::Block* b = engine.createBlockBase(c, proto(name), true);
    if (!b) return nullptr;
    b->setTemperature(25);
    b->onBuilderModeCreated();
    if (auto* r = dynamic_cast<game::RotationBlock*>(b)) r->setDir(dir);
    if (auto* s = dynamic_cast<game::SolidBlock*>(b); s && s->isCanSettingValue() != -1) s->setSettingValue(setting);
    return dynamic_cast<T*>(at(c));
  }
  // The sea scene's play start: every prototype's onRegister, then every cell's init.
  void startPlay() {
    registry->setBlocksOnRegister();
    const game::IPoint s = engine.getMapSize();
    for (int x = 0; x < s.x; ++x)
      for (int y = 0; y < s.y; ++y)
        if (game::BlockPtr b = engine.getBlockRef({x, y})) b->onPoolerModeInitFinish();
  }
  void tick(game::IPoint c, int n = 1) {
    for (int i = 0; i < n; ++i)
      if (game::BlockPtr b = engine.getBlockRef(c)) b->update(engine);
  }
  // Every cell of the grid once (two main passes).
  void tickAll() {
    const game::IPoint s = engine.getMapSize();
    engine.updata({0, 0, s.x, s.y});
    engine.updata({0, 0, s.x, s.y});
  }
  int spriteAt(game::IPoint c) const {
    const game::Block* b = at(c);
    const auto* rec = b ? cells.find(b->getBlockObject()) : nullptr;
    return rec ? rec->sprite : -1;
  }

  std::shared_ptr<game::BlocksManager> registry;
  game::HeadlessCellLayer cells;
  IndustrySea sea;
  ScriptedRandom random;
  FakeBuilder builder;
  game::BlocksEngine engine;
};

}  // namespace testing_support
