// A play scene for run-script tests: its own sea run, runtime and part panel over a ship grid of
// the real registry, the built-in resources and the game's component types, in play mode.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/GameSetup.h"
#include "game/Pooler/SeaRun.h"
#include "game/World.h"
#include "tests/support/TestPaths.h"

namespace testing_support {

template <class Grid, class Panel = game::PartPanel>
struct RunScriptRig {
  static constexpr float kDt = 0.02f;

  RunScriptRig() {
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    engine::PhysicsWorld::install(rt);
    static const bool registered = (game::registerGame(rt), true);  // the types are process-wide
    (void)registered;
    game::World::GameMode = game::World::GameMode_Freedom;
    game::PartPanel::instance = &panel;
  }
  ~RunScriptRig() {
    game::PartPanel::instance = nullptr;
    rt.quit();
    game::World::GameMode = 0;
  }
  // A part root of catalogue id `id` with its DpartParent and selector; `cell` is its grid
  // cell (none: a part of a parked ship).
  engine::GameObject* partObject(const char* name, int id, std::optional<game::IPoint> cell) {
    parts.push_back(std::make_unique<game::Dpart>(id, nullptr));
    if (cell) parts.back()->set2DMapCoor(*cell);
    engine::GameObject* o = engine::GameObject::create(name);
    o->addComponent<game::DpartParent>()->init(parts.back().get());
    o->addComponent<game::SelectorRS>();
    return o;
  }
  static void select(engine::Component* script) {
    script->gameObject()->getComponent<game::SelectorRS>()->setMainSelecting(true);
  }
  void frames(int n = 1) { rt.runFrames(n, kDt); }

  game::SeaRun run;
  engine::Runtime rt;
  Panel panel;
  Grid g;
  std::vector<std::unique_ptr<game::Dpart>> parts;
};

}  // namespace testing_support
