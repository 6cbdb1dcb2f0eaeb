// A sea for the boats, weapons and areas: the run (made before the runtime, so it outlives the
// scene), a runtime with physics and the game's document types, the built-in templates, the
// submarine as a body at the origin tagged "self ship", and a scripted source of random draws.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/GameSetup.h"
#include "game/Pooler/3D/AISpawn.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/SeaRun.h"
#include "game/World.h"
#include "tests/support/TestPaths.h"

namespace sea_world {

// Hands out the queued values in order, then `fallback`; range() maps a value onto [lo, hi].
class ScriptedRandom final : public game::IRandomSource {
 public:
  std::deque<float> values;
  float fallback = 0.5f;
  float value() override {
    if (values.empty()) return fallback;
    const float v = values.front();
    values.pop_front();
    return v;
  }
  int range(int lo, int hi) override {
    return std::clamp(lo + static_cast<int>(value() * static_cast<float>(hi - lo + 1)), lo, hi);
  }
};

class SeaWorld {
 public:
  SeaWorld() {
    static const bool registered = (game::registerGame(runtime), true);  // the types are process-wide
    (void)registered;
    engine::PhysicsWorld::install(runtime);
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    auto scripted = std::make_unique<ScriptedRandom>();
    random = scripted.get();
    run.random = std::move(scripted);
    engine::GameObject* body = engine::GameObject::create("3D MainSubmarine");
    body->setTag("self ship");
    body->addComponent<engine::BoxCollider>()->setSize({6, 2, 2});
    auto* rb = body->addComponent<engine::Rigidbody>();
    rb->setUseGravity(false);
    rb->setMass(1000);
    sub = body->addComponent<game::MainSubmarine>();
    runtime.runFrame(0.0f);  // the submarine starts (at the origin)
  }
  ~SeaWorld() {
    runtime.quit();
    game::World::stopUpdata = false;
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }
  SeaWorld(const SeaWorld&) = delete;
  SeaWorld& operator=(const SeaWorld&) = delete;

  // The submarine at a world position; its depth follows in the run.
  void placeSub(glm::vec3 at) {
    sub->placeAt(at, {0, 0, 0});
    game::MainSubmarine::run().deep = -10 * at.y;
  }
  // A boat from its template, placed and started (counted).
  game::AISubMono* boat(glm::vec3 at, float heading = 0, bool isShip = true, int mode = 1) {
    engine::GameObject* o =
        engine::instantiate(std::string(game::AISubMono::kTemplatePrefix) + std::to_string(mode));
    EXPECT_TRUE(o);
    if (!o) return nullptr;
    game::AISubMono* b = o->getComponent<game::AISubMono>();
    b->initAiShip(isShip, mode, at, heading);
    runtime.runFrame(0.0f);
    return b;
  }
  // A spawn area (cylinder) at a position.
  game::AISpawn* spawnArea(glm::vec3 at, float radius) {
    engine::GameObject* o = engine::GameObject::create("spawn");
    o->transform()->setPosition(at);
    auto* a = o->addComponent<game::AISpawn>();
    a->cylinderRadius = radius;
    a->limitHeight = false;
    return a;
  }
  // Physics steps with frames of one step each.
  void steps(int n) { runtime.runFrames(n, engine::Time::fixedDeltaTime()); }
  template <class T>
  int count() const {
    int n = 0;
    for (const auto& scene : runtime.scenes())
      for (engine::GameObject* root : scene->roots())
        for (T* c : root->getComponentsInChildren<T>())
          if (!c->gameObject()->isDestroying()) ++n;
    return n;
  }
  template <class T>
  T* first() const {
    for (const auto& scene : runtime.scenes())
      for (engine::GameObject* root : scene->roots())
        for (T* c : root->getComponentsInChildren<T>())
          if (!c->gameObject()->isDestroying()) return c;
    return nullptr;
  }

  game::SeaRun run;
  engine::Runtime runtime;
  ScriptedRandom* random = nullptr;
  game::MainSubmarine* sub = nullptr;
};

}  // namespace sea_world
