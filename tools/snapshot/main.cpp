// snapshot: renders a named scene off-screen after N frames and writes a PNG, so CI and
// reviews can look at the game without a display.
//   snapshot <scene> [--frames N] [--width W] [--height H] [--out file.png] [--demo-ship]
// --demo-ship runs in a fresh temporary data folder holding a small built-in ship as
// "Last Ship.ship", so the sea scene ("Pooler") has a hull to sail without touching the player's data.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "AchievementScenes.h"
#include "BuilderScenes.h"
#include "CareerScenes.h"
#include "DemoScenes.h"
#include "DemoShip.h"
#include "GameScenes.h"
#include "JointScenes.h"
#include "ModScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneBuilders.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "game/GamePath.h"
#include "game/GameSetup.h"
#include "game/Utils/IUtils.h"

namespace {

struct Options {
  std::string scene;
  std::string out;
  int frames = 1;
  int width = 960;
  int height = 540;
  bool demoShip = false;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    auto value = [&](int& target) {
      if (i + 1 >= argc) return false;
      target = std::atoi(argv[++i]);
      return true;
    };
    if (!std::strcmp(argv[i], "--frames")) {
      if (!value(o.frames)) return false;
    } else if (!std::strcmp(argv[i], "--width")) {
      if (!value(o.width)) return false;
    } else if (!std::strcmp(argv[i], "--height")) {
      if (!value(o.height)) return false;
    } else if (!std::strcmp(argv[i], "--demo-ship")) {
      o.demoShip = true;
    } else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      o.out = argv[++i];
    } else if (argv[i][0] != '-' && o.scene.empty()) {
      o.scene = argv[i];
    } else {
      return false;
    }
  }
  if (o.out.empty()) {
    o.out = o.scene;
    for (char& c : o.out)
      if (c == '/') c = '_';
    o.out += ".png";
  }
  return !o.scene.empty() && o.frames >= 1 && o.width > 0 && o.height > 0;
}

}  // namespace

int main(int argc, char** argv) {
  snapshot::registerDemoScenes();
  snapshot::registerBuilderScenes();
  snapshot::registerGameScenes();
  snapshot::registerJointScenes();
  snapshot::registerCareerScenes();
  snapshot::registerModScenes();
  snapshot::registerAchievementScenes();
  Options o;
  if (!parse(argc, argv, o)) {
    std::cerr << "usage: snapshot <scene> [--frames N>=1] [--width W] [--height H] [--out file.png] "
                 "[--demo-ship]\n";
    return 2;
  }
  // The window outlives the runtime and its render system.
  auto window = engine::Window::open({.title = "snapshot",
                                      .width = o.width,
                                      .height = o.height,
                                      .visible = false,
                                      .resizable = false,
                                      .vsync = false});
  if (!window) return 1;
  std::filesystem::path dataFolder;
  if (o.demoShip) {
    char pattern[] = "/tmp/snapshot-data-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::cerr << "could not make a temporary data folder\n";
      return 1;
    }
    dataFolder = pattern;
    engine::platform::setPersistentDataPath(dataFolder);
  }
  engine::Runtime runtime;
  engine::PhysicsWorld::install(runtime);
  game::registerGame(runtime);
  game::startGame(runtime);
  if (o.demoShip &&
      !game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", snapshot::demoShipDesign())) {
    std::cerr << "could not write the demo ship\n";
    return 1;
  }
  auto* rs = runtime.addSystem(std::make_unique<engine::RenderSystem>(runtime, *window));
  // A scene built in code by that name, else the scene document resources/Scenes/<name>.json.
  if (const engine::SceneBuilders::Builder* build = engine::SceneBuilders::find(o.scene)) {
    (*build)(runtime);
  } else if (!engine::SceneManager::of(runtime).loadScene(o.scene)) {
    std::cerr << "no scene named '" << o.scene << "': neither a scene document nor one of";
    for (auto& n : engine::SceneBuilders::names()) std::cerr << ' ' << n;
    std::cerr << '\n';
    return 2;
  }
  runtime.runFrames(o.frames - 1, 1.0f / 60.0f);
  rs->requestCapture();
  runtime.runFrame(1.0f / 60.0f);
  auto image = rs->takeCapture();
  runtime.quit();
  if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder);
  if (!image || !engine::writePngFile(o.out, *image)) {
    std::cerr << "could not write " << o.out << '\n';
    return 1;
  }
  std::cout << "wrote " << o.out << " (" << image->width << "x" << image->height << ", scene " << o.scene
            << ", " << o.frames << " frames)\n";
  return 0;
}
