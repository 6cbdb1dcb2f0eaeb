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

// A submarine of many parts as the sea scene builds it: one body whose parts are box colliders
// on child objects, each part with a tap trigger of its own on another layer, the whole
// rolling and pitching under a steady push and torque. The cost of one step once it is moving.
static void BM_PhysicsStepShipOfParts(benchmark::State& state) {
  Runtime rt;
  PhysicsWorld& world = PhysicsWorld::install(rt);
  constexpr int kPartLayer = 8, kTapLayer = 16;  // the game's layers; every pair collides
  GameObject* ship = GameObject::create("ship");
  ship->setLayer(kPartLayer);
  auto* body = ship->addComponent<Rigidbody>();
  body->setMass(400.0f);
  body->setUseGravity(false);
  body->setDrag(0.5f);
  body->setAngularDrag(0.5f);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* part = GameObject::create("part", ship);
    part->setLayer(kPartLayer);
    part->transform()->setLocalPosition({static_cast<float>(i % 20) * 0.5f - 5.0f,
                                         static_cast<float>(i / 20 % 5) * 0.5f, static_cast<float>(i / 100)});
    part->transform()->setLocalRotation(glm::quat(glm::vec3(0.0f, 0.3f * static_cast<float>(i % 7), 0.0f)));
    part->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
    GameObject* tap = GameObject::create("Collider Layer", part);
    tap->setLayer(kTapLayer);
    auto* trigger = tap->addComponent<BoxCollider>();
    trigger->setTrigger(true);
    trigger->setSize({0.6f, 0.6f, 0.6f});
  }
  auto push = [&] {
    body->addForce({50.0f, 0.0f, 200.0f});
    body->addTorque({30.0f, 10.0f, 40.0f});
    world.physicsStep(0.02f);
  };
  for (int i = 0; i < 100; ++i) push();  // under way, turning
  for (auto _ : state) {
    push();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PhysicsStepShipOfParts)->Arg(400)->Unit(benchmark::kMicrosecond);
