// Frame dispatch and transform costs of the object model.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

// Gives each object in the frame benchmark one small rotation, so its time is dispatch plus a
// transform change; the other benchmark runs no frames and reads a world position through a chain
// of parents.
struct Spinner : engine::Component {
  void update() override { transform()->rotate({0, 1, 0}, 1.0f); }
};

void BM_FrameWithSpinners(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::create("s")->addComponent<Spinner>();
  for (auto _ : state) rt.runFrame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSpinners)->Arg(1000)->Arg(10000);

void BM_DeepChildWorldPosition(benchmark::State& state) {
  engine::Runtime rt;
  engine::GameObject* at = engine::GameObject::create("root");
  engine::GameObject* root = at;
  for (int i = 0; i < 16; ++i) {
    at = engine::GameObject::create("c", at);
    at->transform()->setLocalPosition({1, 0, 0});
  }
  float x = 0;
  for (auto _ : state) {
    // Moving the root before each read means a world position kept for the object 16 levels down
    // would be out of date.
    root->transform()->setLocalPosition({x += 0.001f, 0, 0});
    benchmark::DoNotOptimize(at->transform()->position());
  }
}
BENCHMARK(BM_DeepChildWorldPosition);

}  // namespace
