// Industry, transport and cargo machine tests: a sea scene with the machine kit's pools, the
// store of a docked station and the progress bar, over an air-filled grid of the real
// registry with play start and ticks.
#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "game/Blocks/Machines/Cargo/IDockStation.h"
#include "tests/support/MachineTestKit.h"

namespace testing_support {

// A station's store as the career keeps it: units per id in a book of `bookSize` ids, solid
// and liquid totals against their capacities.
class FakeStation final : public game::IDockStation {
 public:
  FakeStation(const game::IBlockRegistry& registry, int bookSize)
      : registry_(registry), cargoCounts(bookSize, 0) {}

  int isCanAddCargos(int id, int count) const override {
    if (!inBook(id)) return 0;
    switch (tagOf(id)) {
      case 1: return std::min(count, canStoreSoild - soildCount);
      case 2: return std::min(count, canStoreLiquid - liquidCount);
      default: return count;
    }
  }
  void addCargos(int id, int count) override {
    const int tag = inBook(id) ? tagOf(id) : 0;
    if (tag != 1 && tag != 2) return;
    const int n =
        std::max(0, std::min(count, tag == 1 ? canStoreSoild - soildCount : canStoreLiquid - liquidCount));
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
  float requireElectric(game::Block& taker, float require) override {
    return pools.requireElectric(taker, require);
  }
  float requireAir(float require) override { return pools.requireAir(require); }
  void chargeAir(float charge) override { pools.chargeAir(charge); }
  void setBlockProgress(float fraction) override { progressShown.push_back(fraction); }
  game::IDockStation* satyStation() override { return docked; }
};

struct IndustryGrid : SeaGrid<IndustrySea> {
  explicit IndustryGrid(game::IPoint size = {24, 16}) : SeaGrid(size) {
    fillAir();
    sea.pools.electric = 1e9f;
    sea.pools.air = 1e9f;
  }

  // Placed as the builder places it, facing `dir`, with the setting given.
  template <class T = game::Block>
  T* place(game::IPoint c, std::string_view name, int dir = 0, int setting = 0) {
    game::Block* b = placeBlock(c, name);
    if (!b) return nullptr;
    if (auto* r = dynamic_cast<game::RotationBlock*>(b)) r->setDir(dir);
    if (auto* s = dynamic_cast<game::SolidBlock*>(b); s && s->isCanSettingValue() != -1)
      s->setSettingValue(setting);
    return as<T>(c);
  }
};

}  // namespace testing_support
