// A career sea for the areas and parked ships: a fresh data folder with the world save store, a
// registry of every built-in block type, and the boats' sea (run, runtime, physics, the game's
// types and templates, the submarine at the origin, scripted draws). The career statics are put
// back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Blocks/BlocksManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/Area.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/SciArea.h"
#include "game/Pooler/Pooler.h"
#include "tests/game/Pooler/SeaWorldKit.h"
#include "tests/support/TempDir.h"

namespace career_test {

inline std::shared_ptr<game::BlocksManager> freshRegistry() {
  game::ISecretLoad::reset();
  game::GameSetting::reset();
  game::GamePath::reset();
  game::AreaManager::reset();
  auto registry = game::BlocksManager::create();
  game::ISecretLoad::init();
  return registry;
}

class CareerSea {
 public:
  CareerSea() = default;
  ~CareerSea() {
    game::Pooler::IS_Form_StationCenter = false;
    game::Pooler::FromShip_AssName.clear();
    game::AreaManager::reset();
    game::GameSetting::reset();
  }
  CareerSea(const CareerSea&) = delete;
  CareerSea& operator=(const CareerSea&) = delete;

  // A region of type T named `name`, a cylinder of `radius` over the whole water column.
  template <class T>
  T* region(const std::string& name, glm::vec3 at, float radius) {
    engine::GameObject* o = engine::GameObject::create(name);
    o->transform()->setPosition(at);
    T* r = o->addComponent<T>();
    r->cylinderRadius = radius;
    r->limitHeight = false;
    return r;
  }
  void frames(int n) { sea.runtime.runFrames(n, 0.02f); }

  testing_support::TempDir data;  // first: the store's folder lies inside it
  std::shared_ptr<game::BlocksManager> registry = freshRegistry();
  sea_world::SeaWorld sea;
  game::AreaManager* manager = engine::GameObject::create("Areas")->addComponent<game::AreaManager>();
};

}  // namespace career_test
