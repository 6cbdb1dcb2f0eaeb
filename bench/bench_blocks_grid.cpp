// Cost of one grid tick (main pass + thread pass) over a full 200 x 200 ship, the memory
// per cell, and a soak run that replaces cells for simulated minutes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>

#include "tests/support/BlockTestKit.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::IRect;
using testing_support::KitGrid;

const IRect kFull{0, 0, 200, 200};

// Bytes the program holds from malloc, mapped chunks included: glibc serves large blocks
// (the grid's arrays, layer chunks) by mmap until a freed one raises its threshold, and
// from the heap afterwards, so the heap figure alone jumps between otherwise equal runs.
size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Border ring at the edge, a steel hull inside it (solids with their pressure rule), then
// `fill` everywhere inside; with `floodedRows` the lowest rows inside the hull hold water.
std::unique_ptr<KitGrid> buildShip(int floodedRows) {
  auto g = std::make_unique<KitGrid>();
  g->registry.add<testing_support::KitSolidSteel>(2);
  g->sea.freedom = true;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y) {
      const bool edge = x == 0 || y == 0 || x == 199 || y == 199;
      const bool hull = !edge && (x == 1 || y == 1 || x == 198 || y == 198);
      const Block& proto = edge                  ? g->registry.border()
                           : hull                ? g->registry.steel()
                           : y - 2 < floodedRows ? g->registry.water()
                                                 : g->registry.air();
      g->engine.createBlock({x, y}, proto, false)->setTemperature(25);
    }
  // A warm engine room so the heat rule does real work somewhere.
  for (int x = 90; x < 110; ++x)
    for (int y = 120; y < 140; ++y) g->engine.getBlock(x, y)->setTemperature(400);
  return g;
}

void tickShip(benchmark::State& state, int floodedRows) {
  const size_t before = heapInUse();
  auto g = buildShip(floodedRows);
  const size_t bytes = heapInUse() - before;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g->engine.updata(kFull));
    g->engine.threadUpdata(kFull);
  }
  state.counters["bytes_per_cell"] = static_cast<double>(bytes) / (200.0 * 200.0);
}

void BM_TickAllAirSteelHull(benchmark::State& state) { tickShip(state, 0); }
BENCHMARK(BM_TickAllAirSteelHull)->Unit(benchmark::kMillisecond);

// The all-air ship as a player meets it minutes into a run: timed after 3000 ticks (two and
// a half minutes), when the engine room's heat has spread and the air has cycled.
void BM_TickAllAirSteady(benchmark::State& state) {
  auto g = buildShip(0);
  for (int tick = 0; tick < 3000; ++tick) {
    benchmark::DoNotOptimize(g->engine.updata(kFull));
    g->engine.threadUpdata(kFull);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(g->engine.updata(kFull));
    g->engine.threadUpdata(kFull);
  }
}
BENCHMARK(BM_TickAllAirSteady)->Unit(benchmark::kMillisecond);

void BM_TickHalfFlooded(benchmark::State& state) { tickShip(state, 98); }
BENCHMARK(BM_TickHalfFlooded)->Unit(benchmark::kMillisecond);

// A flooded hold over a hot keel: the keel row is held at 1500 degrees, so the water above
// boils, steam rises through the air, cools and condenses or vanishes, and the boiling
// cells cool back to water. The grid keeps changing phase for as long as it runs.
void BM_TickBoilingWater(benchmark::State& state) {
  auto g = buildShip(60);
  for (int x = 2; x < 198; ++x)
    for (int y = 2; y < 62; ++y) g->engine.getBlock(x, y)->setTemperature(95);
  long boiling = 0;
  for (auto _ : state) {
    for (int x = 2; x < 198; ++x) g->engine.getBlock(x, 1)->setTemperature(1500);
    benchmark::DoNotOptimize(g->engine.updata(kFull));
    g->engine.threadUpdata(kFull);
  }
  for (int x = 2; x < 198; ++x)
    for (int y = 2; y < 198; ++y) boiling += g->engine.getBlock(x, y)->getPState() == game::PState::mushy;
  state.counters["boiling_cells"] = static_cast<double>(boiling);
  state.counters["live_blocks"] = static_cast<double>(Block::liveCount());
}
BENCHMARK(BM_TickBoilingWater)->Unit(benchmark::kMillisecond);

// Simulated minutes of play at 20 ticks a second: every tick some cells melt, break or
// fill (replacement and removal), and a machine list keeps references to a few blocks
// that may leave the grid meanwhile, as thrust and battery lists do.
void BM_SoakReplaceCells(benchmark::State& state) {
  const int minutes = static_cast<int>(state.range(0));
  size_t peak = 0, firstMinutePeak = 0;
  long liveAfter = 0, liveFirstMinute = 0;
  size_t cellObjects = 0;
  size_t endBytes = 0;
  size_t layerBytes = 0;
  long fluidCells = 0;
  for (auto _ : state) {
    const size_t before = heapInUse();
    auto g = buildShip(40);
    game::SeededRandom rnd(7);
    std::vector<BlockPtr> machineList;
    for (int tick = 0; tick < minutes * 60 * 20; ++tick) {
      for (int i = 0; i < 200; ++i) {
        const game::IPoint c{rnd.range(2, 197), rnd.range(2, 197)};
        switch (rnd.range(0, 3)) {
          case 0: g->engine.createBlock(c, g->registry.steel(), false); break;
          case 1: g->engine.createBlock(c, g->registry.water(), true); break;
          case 2: g->engine.removeBlock(c); break;
          default: g->engine.removeBlock(c, true, 150.0f); break;
        }
      }
      if (tick % 20 == 0) {
        machineList.push_back(g->engine.getBlockRef({rnd.range(2, 197), rnd.range(2, 197)}));
        if (machineList.size() > 64) machineList.erase(machineList.begin());
      }
      benchmark::DoNotOptimize(g->engine.updata(kFull));
      g->engine.threadUpdata(kFull);
      if (tick % 200 == 0) peak = std::max(peak, heapInUse() - before);
      if (tick == 60 * 20 - 1) firstMinutePeak = peak, liveFirstMinute = Block::liveCount();
    }
    liveAfter = Block::liveCount();
    endBytes = heapInUse() - before;
    layerBytes = g->cells.memoryBytes() + g->engine.memoryBytes();
    // Cell objects and how many cells hold fluids: the heap follows the mix of block types,
    // which the random replacement drifts; leaks show as objects beyond cells + pool.
    cellObjects = g->cells.liveCount() - g->engine.unusedObjectCount();
    fluidCells = 0;
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 200; ++y) fluidCells += g->engine.getBlock(x, y)->isFluid();
  }
  // First simulated minute against the whole run: flat when nothing piles up.
  state.counters["live_blocks_first_minute"] = static_cast<double>(liveFirstMinute);
  state.counters["live_blocks"] = static_cast<double>(liveAfter);
  state.counters["peak_bytes_first_minute"] = static_cast<double>(firstMinutePeak);
  state.counters["peak_bytes"] = static_cast<double>(peak);
  state.counters["end_bytes"] = static_cast<double>(endBytes);
  state.counters["grid_and_layer_bytes"] = static_cast<double>(layerBytes);
  state.counters["cell_objects_in_grid"] = static_cast<double>(cellObjects);
  state.counters["fluid_cells"] = static_cast<double>(fluidCells);
}
BENCHMARK(BM_SoakReplaceCells)->Arg(3)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
