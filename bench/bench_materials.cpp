// The material rules at work on a full 200 x 200 ship: its hold boils over a hot keel while a
// wood and coal bunker and a diesel tank burn. Timed per tick from the start, per tick in the
// steady state (seeded draws, fuel refilled, after a warm-up), and soaked for ten simulated
// minutes: the soak counters (live blocks, cell objects, heap) are sampled every simulated
// minute; their spread after the first minute shows whether anything piles up.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/Blocks/BlocksEngine.h"
#include "tests/support/MaterialGridKit.h"

namespace {

using game::Block;
using game::IRect;
using testing_support::MaterialGrid;

constexpr int kSize = 200;
const IRect kFull{0, 0, kSize, kSize};

// Bytes held from malloc, mapped chunks included (glibc moves large blocks between mmap and
// the heap as its threshold adapts, which the heap figure alone shows as a jump).
size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// The bunker (wood and coal) and the diesel tank: the fuel cells and their type.
const char* fuelAt(int x, int y) {
  if (y >= 2 && y < 24 && x >= 120 && x < 160) return "diesel";
  if (y >= 60 && y < 80 && x >= 120 && x < 140) return "wood";
  if (y >= 60 && y < 80 && x >= 140 && x < 160) return "coal";
  return nullptr;
}

std::unique_ptr<MaterialGrid> buildScene(game::IRandomSource* draws = nullptr) {
  auto g = std::make_unique<MaterialGrid>(game::IPoint{kSize, kSize}, draws);
  g->sea.air = 1e12f;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      const bool hull = !edge && (x == 1 || y == 1 || x == kSize - 2 || y == kSize - 2);
      const char* name = edge ? "border" : hull ? "steel" : "air";
      if (!edge && !hull) {
        if (y < 40 && x < 100)
          name = "water";  // the hold
        else if (const char* fuel = fuelAt(x, y))
          name = fuel;
      }
      g->put({x, y}, name);
    }
  for (int x = 120; x < 160; ++x) g->at({x, 60})->setTemperature(600);  // the bunker's fire
  return g;
}

// The keel under the hold glows; under the tank it is warm enough to boil diesel.
void heatKeel(MaterialGrid& g) {
  for (int x = 2; x < 100; ++x) g.at({x, 1})->setTemperature(1500);
  for (int x = 120; x < 160; ++x) g.at({x, 1})->setTemperature(400);
}

// One tick of the scene, both passes; the scene keeps boiling and burning as it runs.
void BM_TickBoilingAndFire(benchmark::State& state) {
  const size_t before = heapInUse();
  auto g = buildScene();
  const size_t bytes = heapInUse() - before;
  for (auto _ : state) {
    heatKeel(*g);
    benchmark::DoNotOptimize(g->engine.updata(kFull));
    g->engine.threadUpdata(kFull);
  }
  state.counters["bytes_per_cell"] = static_cast<double>(bytes) / (kSize * kSize);
}
BENCHMARK(BM_TickBoilingAndFire)->Unit(benchmark::kMillisecond);

// The sea around the hull holds its skin cool, but for the keel under the hold and the tank.
void seaCoolsHull(MaterialGrid& g) {
  for (int i = 1; i < kSize - 1; ++i) {
    g.at({1, i})->setTemperature(15);
    g.at({kSize - 2, i})->setTemperature(15);
    g.at({i, kSize - 2})->setTemperature(15);
    if ((i >= 100 && i < 120) || i >= 160) g.at({i, 1})->setTemperature(15);
  }
}

// The stokers' round: bunker and tank cells that burned down (to air, or filled with steam
// meanwhile) get fresh fuel, and the bunker's floor is lit again, so the fire never runs out.
void refillFuel(MaterialGrid& g) {
  for (int x = 120; x < 160; ++x)
    for (int y = 2; y < 80; ++y)
      if (const char* fuel = fuelAt(x, y); fuel)
        if (Block* b = g.at({x, y}); b->getPState() == game::PState::gas && !b->isFire()) g.put({x, y}, fuel);
  for (int x = 120; x < 160; ++x)
    if (Block* b = g.at({x, 60}); b->getName() == "wood" || b->getName() == "coal") b->setTemperature(600);
}

long countCells(const MaterialGrid& g, bool (*what)(const Block&)) {
  long n = 0;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) n += what(*g.at({x, y}));
  return n;
}
bool isBoiling(const Block& b) { return b.getPState() == game::PState::mushy; }
bool isFire(const Block& b) { return b.isFire(); }

// The same ship in its steady state, as a player meets it minutes into a run: seeded draws,
// the sea holding the skin cool, fuel refilled and relit every ten simulated seconds, timed
// after 3000 ticks (two and a half minutes), when heat has spread and steam fills most of the
// hull. The counters show it still boils and burns.
void BM_HotTickBoilingAndFireSteady(benchmark::State& state) {
  constexpr int kWarmUpTicks = 3000, kRefillEvery = 200;
  game::SeededRandom draws(20261226u);
  auto g = buildScene(&draws);
  long tick = 0;
  auto step = [&] {
    if (++tick % kRefillEvery == 0) refillFuel(*g);
    heatKeel(*g);
    seaCoolsHull(*g);
    benchmark::DoNotOptimize(g->engine.updata(kFull));
    g->engine.threadUpdata(kFull);
  };
  while (tick < kWarmUpTicks) step();
  long fires = 0, boiling = 0, samples = 0;
  for (auto _ : state) {
    step();
    if (tick % kRefillEvery == 1) {
      state.PauseTiming();
      fires += countCells(*g, isFire), boiling += countCells(*g, isBoiling), ++samples;
      state.ResumeTiming();
    }
  }
  state.counters["fire_cells"] = samples ? static_cast<double>(fires) / samples : 0.0;
  state.counters["boiling_cells"] = samples ? static_cast<double>(boiling) / samples : 0.0;
}
BENCHMARK(BM_HotTickBoilingAndFireSteady)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_BoilingAndFireSoak(benchmark::State& state) {
  const int minutes = static_cast<int>(state.range(0));
  double liveSpread = 0, objectSpread = 0, heapSpread = 0;
  long boiling = 0, fires = 0, boilingPeak = 0, firePeak = 0;
  for (auto _ : state) {
    auto g = buildScene();
    long liveMin = LONG_MAX, liveMax = 0;
    size_t objMin = SIZE_MAX, objMax = 0, heapMin = SIZE_MAX, heapMax = 0;
    for (int tick = 0; tick < minutes * 60 * 20; ++tick) {
      heatKeel(*g);
      benchmark::DoNotOptimize(g->engine.updata(kFull));
      g->engine.threadUpdata(kFull);
      if (tick % 200 == 0) {  // every 10 simulated seconds: is it still boiling and burning?
        long b = 0, f = 0;
        for (int x = 0; x < kSize; ++x)
          for (int y = 0; y < kSize; ++y) {
            b += g->at({x, y})->getPState() == game::PState::mushy;
            f += g->at({x, y})->isFire();
          }
        boilingPeak = std::max(boilingPeak, b), firePeak = std::max(firePeak, f);
      }
      if (tick % (60 * 20) == 0 && tick > 0) {
        const long live = Block::liveCount();
        const size_t objects = g->cells.liveCount();
        const size_t heap = heapInUse();
        liveMin = std::min(liveMin, live), liveMax = std::max(liveMax, live);
        objMin = std::min(objMin, objects), objMax = std::max(objMax, objects);
        heapMin = std::min(heapMin, heap), heapMax = std::max(heapMax, heap);
      }
    }
    liveSpread = static_cast<double>(liveMax - liveMin);
    objectSpread = static_cast<double>(objMax - objMin);
    heapSpread = static_cast<double>(heapMax - heapMin);
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        const Block* b = g->at({x, y});
        boiling += b->getPState() == game::PState::mushy;
        fires += b->isFire();
      }
  }
  state.counters["live_blocks_spread"] = liveSpread;
  state.counters["cell_objects_spread"] = objectSpread;
  state.counters["heap_spread_bytes"] = heapSpread;
  state.counters["boiling_cells_at_end"] = static_cast<double>(boiling);
  state.counters["fire_cells_at_end"] = static_cast<double>(fires);
  state.counters["boiling_cells_peak"] = static_cast<double>(boilingPeak);
  state.counters["fire_cells_peak"] = static_cast<double>(firePeak);
}
BENCHMARK(BM_BoilingAndFireSoak)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
