// Cost per tick of a 60 x 60 block of cables fed 1001 from one corner: the feed (one wave
// through the block) plus the block's own ticks, and how many pushes leave the cables; and
// the cost of one value fed into a closed ring of transmitters, which the nesting limit cuts.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/RemoteSignalTransmitter.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "tests/support/SignalKit.h"

namespace {

using game::IRect;
using testing_support::SignalGrid;

void BM_CableBlockFedFromCorner(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SignalGrid g({n + 1, n});
  for (int x = 1; x <= n; ++x)
    for (int y = 0; y < n; ++y) g.put({x, y}, "cable");
  testing_support::SignalProbe* source = g.probe({0, 0});
  const IRect block{1, 0, n, n};
  const auto droppedBefore = game::SignalNet::droppedCount();
  const auto putsBefore = game::SignalNet::putCount();
  for (auto _ : state) {
    g.engine.putWe(source, {1, 0}, 1001.0f);  // the source's push of this tick
    g.engine.updata(block);                   // every cable's tick: two main passes
    g.engine.updata(block);
  }
  state.counters["cells"] = static_cast<double>(n) * n;
  state.counters["puts_per_tick"] = benchmark::Counter(
      static_cast<double>(game::SignalNet::putCount() - putsBefore), benchmark::Counter::kAvgIterations);
  state.counters["dropped"] = static_cast<double>(game::SignalNet::droppedCount() - droppedBefore);
  benchmark::DoNotOptimize(g.as<game::Cable>({n, n - 1})->voltage);
}
BENCHMARK(BM_CableBlockFedFromCorner)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_TransmitterRingFeed(benchmark::State& state) {
  SignalGrid g;
  using game::RemoteSignalTransmitter;
  // (10,10) -> (14,10) -> (14,14) -> (10,14) -> back to (10,10).
  const struct {
    game::IPoint at;
    int dir;
  } ring[] = {{{10, 10}, 1}, {{14, 10}, 0}, {{14, 14}, 3}, {{10, 14}, 2}};
  for (auto r : ring)
    g.put<RemoteSignalTransmitter>(r.at, "remoteSignalTransmitter", r.dir)->setSettingValue(4);
  testing_support::SignalProbe* source = g.probe({9, 10});
  for (auto _ : state) g.engine.putWe(source, {10, 10}, 1001.0f);
  state.counters["hops_per_feed"] = game::SignalNet::kMaxDepth;
}
BENCHMARK(BM_TransmitterRingFeed)->Unit(benchmark::kMicrosecond);

}  // namespace
