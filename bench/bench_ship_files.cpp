// Reading ship design files: the parse alone over 5 000 / 40 000 / 200 000 records (time should
// grow with the records, not their square), and the builder's largest design (every cell of its
// 187 x 187 editable area) parsed and placed into the real registry's grid, as a launch does.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "game/Blocks/BlockSaveRecord.h"
#include "game/Builder/Builder.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Pooler/ShipMapLoader.h"
#include "tests/support/SeaGrid.h"
#include "tests/support/TempDir.h"

namespace {

using game::IPoint;
using game::ShipDesign;
using Grid = testing_support::SeaGrid<testing_support::FakeSea>;

// The registry reads settings and career books: from a folder of the benchmark's own, made on
// first use (a global would race the data folder's own statics).
void useOwnDataFolder() { static const testing_support::TempDir data; }

constexpr int kMapSide = 200;
constexpr int kAreaSide = kMapSide - 2 * game::Builder::kAreaMargin + 1;  // 187

// Single-cell types of the real registry a builder design holds (air and the border are never
// saved; multi-cell machines would cover their neighbours).
std::vector<int> singleCellTypes(const game::BlocksManager& registry) {
  std::vector<int> ids;
  for (int id = 2; id < registry.getBlockCount(); ++id) {
    const game::Block* b = registry.getBlockById(id);
    if (b && !b->isLargerBlock()) ids.push_back(id);
  }
  return ids;
}

// The builder's fullest design: every cell of the editable area, mostly hull plates with a
// seeded mix of every other single-cell type, written by the game's own writer.
std::string fullDesignText() {
  useOwnDataFolder();
  Grid g({kMapSide, kMapSide});
  const std::vector<int> ids = singleCellTypes(*g.registry);
  const game::Block* steel = g.registry->getBlockByName("steel");
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
  std::bernoulli_distribution hull(0.7);
  const int from = game::Builder::kAreaMargin;
  for (int x = from; x < from + kAreaSide; ++x)
    for (int y = from; y < from + kAreaSide; ++y)
      g.engine.createBlock({x, y}, hull(random) ? *steel : *g.registry->getBlockById(ids[pick(random)]),
                           false);
  return ShipDesign::fromGrid(g.engine).toText();
}

// A design text of n records: the full design's records repeated, each on its own cell of a
// map wide enough to hold them all.
std::string designOf(int n, IPoint& mapSize) {
  static const std::string full = fullDesignText();
  auto design = ShipDesign::parse(full);
  const std::vector<game::ShipDesignRecord>& source = design.value->records;
  ShipDesign out;
  mapSize = {1000, n / 1000 + 1};
  for (int i = 0; i < n; ++i) {
    game::ShipDesignRecord r = source[static_cast<size_t>(i) % source.size()];
    r.coor = {i % 1000, i / 1000};
    r.data["x"] = r.coor.x;
    r.data["y"] = r.coor.y;
    out.records.push_back(std::move(r));
  }
  return out.toText();
}

void BM_ParseDesign(benchmark::State& state) {
  IPoint mapSize;
  const std::string text = designOf(static_cast<int>(state.range(0)), mapSize);
  for (auto _ : state) {
    auto design = ShipDesign::parse(text, mapSize);
    if (!design || static_cast<int64_t>(design.value->records.size()) != state.range(0))
      state.SkipWithError("design not read whole");
    benchmark::DoNotOptimize(design);
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseDesign)->Arg(5000)->Arg(40000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The largest builder design read from its text and placed into a fresh grid of the real
// registry, as the sea scene's launch does.
void BM_ParseAndPlaceFullDesign(benchmark::State& state) {
  const std::string text = fullDesignText();
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Grid>(IPoint{kMapSide, kMapSide});
    state.ResumeTiming();
    auto design = ShipDesign::parse(text, {kMapSide, kMapSide});
    const int placed = design ? game::ShipMapLoader::loadBlocks(g->engine, *design.value) : 0;
    if (placed != kAreaSide * kAreaSide) state.SkipWithError("design not placed whole");
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ParseAndPlaceFullDesign)->Unit(benchmark::kMillisecond);

}  // namespace
