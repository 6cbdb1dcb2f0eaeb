// The grid layer with every one of its 200 x 200 cells changed in one frame: the CPU cost of
// the changes, and of the changes plus the upload the next draw does. Target: <= 1 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/render/GridLayer.h"
#include "engine/render/Window.h"

namespace {

// Both benchmarks build the same grid and change it the same way; the second also uploads inside
// its timed loop, so the gap between their times is the upload's share. The first opens no window,
// while the second opens one before it creates the grid.
constexpr int kSize = 200;

void changeEveryCell(engine::GridLayer& grid, int frame) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The caller raises frame by one per pass, so a cell never gets the sprite index it had the
      // pass before: at (0, 0), 63 is followed by 0.
      const int v = x + y + frame;
      grid.setCell(x, y, v % 64, engine::Color32(v & 255, (v >> 1) & 255, 200, 255), v & 3, (v & 7) != 0);
    }
}

engine::GridLayer* makeGrid() {
  auto* grid = engine::GameObject::create("Blocks")->addComponent<engine::GridLayer>();
  auto atlas = std::make_shared<engine::Texture2D>(128, 128);
  grid->setSprites(engine::cutSpriteSheet(atlas, 16, 16, 16));
  grid->resize(kSize, kSize);
  return grid;
}

void BM_GridLayerChangeEveryCell(benchmark::State& state) {
  engine::Runtime runtime;
  engine::GridLayer* grid = makeGrid();
  int frame = 0;
  for (auto _ : state) {
    changeEveryCell(*grid, ++frame);
    benchmark::DoNotOptimize(grid->cell(kSize - 1, kSize - 1));
  }
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_GridLayerChangeEveryCell)->Unit(benchmark::kMicrosecond);

void BM_GridLayerChangeEveryCellAndUpload(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = engine::Window::open(
      {.title = "bench", .width = 64, .height = 64, .visible = false, .resizable = false, .vsync = false});
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  {
    // The inner block destroys the runtime, and the grid with it, while the window declared
    // outside still exists.
    engine::Runtime runtime;
    engine::GridLayer* grid = makeGrid();
    // Uploading once before the loop keeps the first transfer out of the timing.
    grid->upload();
    int frame = 0;
    for (auto _ : state) {
      changeEveryCell(*grid, ++frame);
      grid->upload();
    }
    state.SetItemsProcessed(state.iterations() * kSize * kSize);
  }
}
BENCHMARK(BM_GridLayerChangeEveryCellAndUpload)->Unit(benchmark::kMicrosecond);

}  // namespace
