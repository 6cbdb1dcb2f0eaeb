// A launch into the sea scene document, as the builder's launch leaves it: "Last Ship.ship"
// (and, when given, "Last Ship.ass") in a temporary data folder, the built-in resources, the
// scene "pooler" loaded, and the statics put back afterwards. Also a powered test hull and
// the HUD's power bar.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Drive/Propeller.h"
#include "game/Blocks/Machines/Drive/Shaft.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/GamePath.h"
#include "game/GameSetup.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/support/PowerKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace testing_support {

// A 32 x 12 steel hull: four batteries, a small electric engine bound to the power bar, a shaft
// line and a propeller that forms part of the right wall, with the sea to its right.
inline std::string poweredHullDesign() {
  PowerGrid g;
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 12; ++y) g.put({x, y}, x == 0 || y == 0 || x == 31 || y == 11 ? "steel" : "air");
  for (int x = 3; x < 7; ++x) g.place<game::Battery>({x, 3}, "battery");
  g.place<game::LargeBlock>(game::IPoint{17, 5}, "smallElectorEngine")->setBindId(game::BindId::PowerBar);
  for (int x = 20; x < 29; ++x) g.place<game::Shaft>({x, 5}, "shaft")->setDir(0);
  g.place<game::Propeller>({29, 3}, "propeller");  // receives at (29, 5)
  const game::IPoint size = g.engine.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= 32 || y >= 12) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

// The HUD's power bar: every block bound to it gets the bar's value.
inline void pushPowerBar(game::BlocksEngine& grid, float value) {
  const game::IPoint size = grid.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (auto* s = dynamic_cast<game::SolidBlock*>(grid.getBlock(x, y));
          s && !s->isNeedDelete() && s->isCanBind() && s->getCurrentBindId() == game::BindId::PowerBar)
        s->onPowerBarPush(value);
}

class SeaLaunch {
 public:
  // The data folder, resources and paths first: the registry a test hull is drawn with reads
  // its career books from there.
  SeaLaunch() {
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    game::GamePath::init();
  }
  // Stores the hand-off files (without an assembly the scene sails its built-in one) and loads
  // the scene; false when it did not load.
  bool launch(const std::string& design, const std::optional<std::string>& assembly = std::nullopt) {
    runtime.emplace();
    engine::PhysicsWorld::install(*runtime);
    static const bool registered = (game::registerGame(*runtime), true);  // the types are process-wide
    (void)registered;
    game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", design);
    if (assembly) game::IUtils::write2txt(game::GamePath::dpartFolder + "Last Ship.ass", *assembly);
    return engine::SceneManager::get().loadScene("pooler");
  }
  ~SeaLaunch() {
    if (runtime) runtime->quit();
    runtime.reset();
    game::World::GameMode = 0;
    game::ISecretLoad::reset();
    game::GamePath::reset();
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }
  SeaLaunch(const SeaLaunch&) = delete;
  SeaLaunch& operator=(const SeaLaunch&) = delete;

  TempDir data;
  std::optional<engine::Runtime> runtime;
};

}  // namespace testing_support
