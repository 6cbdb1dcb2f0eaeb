// A sea scene built in code for the controller's tests: the stored hull "Last Ship.ship" (and
// optionally "Last Ship.ass") in a temporary data folder, the scene's objects in their order,
// the built-in resources, and the statics put back afterwards.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/GamePath.h"
#include "game/GameSetup.h"
#include "game/Pooler/2D/WaterBackGround.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace pooler_test {

// A design text of steel (id 2) cells and air (id 0) cells.
inline std::string designText(const std::vector<game::IPoint>& steel,
                              const std::vector<game::IPoint>& air = {}) {
  std::string blocks;
  int n = 0;
  auto add = [&](int id, game::IPoint p) {
    if (n) blocks += ",";
    blocks += "\"" + std::to_string(n++) + "\":{\"id\":" + std::to_string(id) +
              ",\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
  };
  for (auto p : steel) add(2, p);
  for (auto p : air) add(0, p);
  return "{\"sw\":0,\"sh\":0,\"w\":1,\"h\":1,\"blocks\":{" + blocks + "},\"count\":" + std::to_string(n) +
         "}";
}

// A closed steel box w x h at (x0, y0) with air inside.
inline std::string boxDesign(int x0, int y0, int w, int h) {
  std::vector<game::IPoint> steel, air;
  for (int x = x0; x < x0 + w; ++x)
    for (int y = y0; y < y0 + h; ++y)
      (x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1 ? steel : air).push_back({x, y});
  return designText(steel, air);
}

// The first record of the built-in assembly, as a one-part assembly.
inline std::string onePartAssembly(const std::string& extra = "") {
  return std::string(
             R"({"dparts":{"0":{"id":51,"uid":0,"mat":"normal","pos":"0.64^0^0","rot":"0^0^0","sca":"1^1^1",)") +
         R"("m":0,"col1":"4D545E","col2":"7A8085","linked":"start","meshPoint":"null"}},"count":1)" + extra +
         "}";
}

// For tests that load the scene document itself: a temporary data folder with its game
// folders and the built-in resources, put back (with the statics the scene sets) at the end.
// Declare it before the Runtime, so the scene is gone before this goes.
class SceneDocumentData {
 public:
  SceneDocumentData() {
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    game::GamePath::init();
  }
  ~SceneDocumentData() {
    game::World::GameMode = 0;
    game::GamePath::reset();
    game::ISecretLoad::reset();
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }
  SceneDocumentData(const SceneDocumentData&) = delete;
  SceneDocumentData& operator=(const SceneDocumentData&) = delete;

  testing_support::TempDir data;
};

class SeaScene {
 public:
  explicit SeaScene(std::optional<std::string> ship, std::optional<std::string> assembly = std::nullopt) {
    registerOnce(runtime);
    engine::PhysicsWorld::install(runtime);
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    game::GamePath::init();
    if (ship) game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", *ship);
    if (assembly) game::IUtils::write2txt(game::GamePath::dpartFolder + "Last Ship.ass", *assembly);
    engine::GameObject::create("2D Builder Map");
    engine::GameObject::create("3D DParts Map");
    auto* body = engine::GameObject::create("3D MainSubmarine");
    sub = body->addComponent<game::MainSubmarine>();
    engine::GameObject* world = engine::GameObject::create("World");
    world->addComponent<game::World>();
    game::World::GameMode = game::World::GameMode_Freedom;
    engine::GameObject* controller = engine::GameObject::create("Pooler");
    controller->transform()->setParent(world->transform());
    pooler = controller->addComponent<game::Pooler>();
  }
  ~SeaScene() {
    runtime.quit();
    game::Pooler::IS_Form_StationCenter = false;
    game::World::stopUpdata = false;
    game::World::GameMode = 0;
    game::ISecretLoad::reset();
    game::GamePath::reset();
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }

  // The game's document types (parts, widgets, the sea scene's components), once per process.
  static void registerOnce(engine::Runtime& runtime) {
    static const bool done = (game::registerGame(runtime), true);
    (void)done;
  }

  game::BlocksEngine& grid() const { return *pooler->blocksEngine; }
  // The first frame runs the start steps (and the first tick).
  void startUp() { runtime.runFrame(0.0f); }

  testing_support::TempDir data;
  engine::Runtime runtime;
  game::MainSubmarine* sub = nullptr;
  game::Pooler* pooler = nullptr;
};

}  // namespace pooler_test
