// A grid over the real block registry for machine tests: a sea scene with electricity and
// air pools a test fills and inspects, a steel hull of air, builder-style placement, the
// play start of the sea scene, ticks, frames and the HUD controls of bound blocks.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/PoolerEngineSound.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "tests/support/MaterialGridKit.h"
#include "tests/support/SeaGrid.h"

namespace testing_support {

// The ship-wide pools: each request takes what is there (or what `grantElectric` decides).
class MachineSea final : public game::ISeaServices {
 public:
  float electric = 0.0f;  // charge held by the ship's batteries
  float air = 0.0f;       // air held by the inside air stores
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

struct MachineGrid : SeaGrid<MachineSea> {
  explicit MachineGrid(game::IPoint size = {40, 30}) : SeaGrid(size) { game::PoolerEngineSound::start(); }

  // Every cell air at 25 degrees, with a steel wall around `inside` (the hull).
  void hull(game::IRect inside) {
    fillAir();
    for (int x = inside.x - 1; x <= inside.x + inside.with; ++x)
      for (int y = inside.y - 1; y <= inside.y + inside.height; ++y) {
        const bool wall = x == inside.x - 1 || y == inside.y - 1 || x == inside.x + inside.with ||
                          y == inside.y + inside.height;
        if (wall) put({x, y}, "steel");
      }
  }
  // A probe that records what is put into `c`.
  MeProbe* probe(game::IPoint c) { return putProto<MeProbe>(c, probeProto); }
  // The sea scene's play start with the engines silent, listing the animated and bound cells.
  void startPlay() {
    game::PoolerEngineSound::start();
    SeaGrid::startPlay({.animated = true, .bound = true});
  }

  MeProbe probeProto{MeProbe::kId, nullptr, {}};
};

}  // namespace testing_support
