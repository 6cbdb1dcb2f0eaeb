// Per-frame CPU cost of the sea: rebuilding the drawn patch and the height queries game code makes.
#include <benchmark/benchmark.h>

#include "engine/water/GerstnerWaves.h"
#include "engine/water/WaterSurfaceMesh.h"

namespace {

// Both benchmarks run on this one set of waves, so a change here shifts both results and ends
// their comparison with earlier runs.
engine::GerstnerWaves fourWaves() {
  return engine::GerstnerWaves({
      {.direction = {1, 0.3f}, .wavelength = 24, .amplitude = 0.9f, .steepness = 0.8f},
      {.direction = {-0.4f, 1}, .wavelength = 11, .amplitude = 0.4f, .steepness = 0.7f},
      {.direction = {0.7f, -0.7f}, .wavelength = 5, .amplitude = 0.15f, .steepness = 0.9f},
      {.direction = {0.2f, 1}, .wavelength = 2.5f, .amplitude = 0.05f, .steepness = 0.6f},
  });
}

void BM_WaterSurfaceRebuild(benchmark::State& state) {
  engine::GerstnerWaves waves = fourWaves();
  engine::WaterSurfaceMesh mesh(400.0f, static_cast<int>(state.range(0)));
  float t = 0;
  for (auto _ : state) {
    t += 0.016f;
    // Time and the last argument move on every pass, so no two builds get the same input: after 10
    // passes t is about 0.16 and the point is {0.16, 0}.
    mesh.build(waves, t, {t, 0});
    benchmark::DoNotOptimize(mesh.positions().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mesh.positions().size()));
}
BENCHMARK(BM_WaterSurfaceRebuild)->Arg(64)->Arg(128);

void BM_WaveHeightQuery(benchmark::State& state) {
  engine::GerstnerWaves waves = fourWaves();
  float x = 0, sum = 0;
  for (auto _ : state) {
    sum += waves.height(x += 0.37f, 12.5f, 3.0f);
    // Nothing else reads the sum, so without this the compiler could drop the height calls being
    // timed.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaveHeightQuery);

}  // namespace
