// Steps a pile of boxes and balls falling onto a floor: the cost of one physics step.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

static void BM_PhysicsStep(benchmark::State& state) {
  Runtime rt;
  PhysicsWorld& world = PhysicsWorld::install(rt);
  GameObject* floor = GameObject::create("floor");
  floor->transform()->setPosition({0, -0.5f, 0});
  floor->addComponent<BoxCollider>()->setSize({200, 1, 200});
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* g = GameObject::create("body");
    g->transform()->setPosition({static_cast<float>(i % 20) * 1.5f - 15.0f,
                                 1.0f + static_cast<float>(i / 20) * 1.2f, static_cast<float>(i % 7)});
    if (i % 2)
      g->addComponent<BoxCollider>();
    else
      g->addComponent<SphereCollider>();
    g->addComponent<Rigidbody>()->setDrag(0.5f);
  }
  for (auto _ : state) {
    world.physicsStep(0.02f);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

static void BM_Raycast(benchmark::State& state) {
  Runtime rt;
  PhysicsWorld& world = PhysicsWorld::install(rt);
  for (int i = 0; i < 300; ++i) {
    GameObject* g = GameObject::create("box");
    g->transform()->setPosition({static_cast<float>(i % 20) * 2.0f, 0, static_cast<float>(i / 20) * 2.0f});
    g->addComponent<BoxCollider>();
  }
  RaycastHit hit;
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 38.0f ? 0.0f : x + 0.37f;
    benchmark::DoNotOptimize(world.raycast({x, 10, 15}, {0, -1, 0}, &hit));
  }
}
BENCHMARK(BM_Raycast);
