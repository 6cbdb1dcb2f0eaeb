// The game executable: sets up the engine, registers the game and runs the first scene.
//   app                       opens the window and runs until it is closed
//   app --headless --frames N runs N frames without a window
//   app --scene NAME          starts in that scene (e.g. Builder) instead of the consent screen
// The consent screen ("Consent") passes a player who agreed before on to the sign-in screen
// ("Login"), which leads to the main menu.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"

namespace {

struct Options {
  int frames = -1;  // -1: until the player quits
  bool headless = false;
  std::string scene = game::kFirstScene;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      o.frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--headless"))
      o.headless = true;
    else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc)
      o.scene = argv[++i];
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parse(argc, argv);
  // The window outlives the runtime, whose render system draws into it.
  std::unique_ptr<engine::Window> window;
  if (!options.headless) {
    window = engine::Window::open();
    if (!window) return 1;
  }
  engine::Runtime runtime;
  if (window) {
    engine::Screen::setNeverSleep(true);
    // Escape is the game's own key (the sea scene's pause menu), never a way out of the app.
    runtime.addSystem(std::make_unique<engine::RenderSystem>(runtime, *window));
  }
  engine::PhysicsWorld::install(runtime);
  runtime.setTargetFrameRate(60);
  game::registerGame(runtime);
  game::startGame(runtime);
  if (!engine::SceneManager::get().loadScene(options.scene)) return 1;
  if (window && options.frames < 0) {
    runtime.run();
  } else {
    if (options.frames < 0) options.frames = 60;
    runtime.runFrames(options.frames, 1.0f / 60.0f);
  }
  runtime.quit();
  engine::Log::info("quit cleanly after " + std::to_string(engine::Time::frameCount()) + " frames");
  return 0;
}
