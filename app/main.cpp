// The game executable: sets up the engine, registers the game and runs the first scene.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Engine.h"
#include "game/GameSetup.h"

namespace {

struct Options {
  int frames = -1;  // -1: until the player quits
  bool headless = false;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) o.frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--headless")) o.headless = true;
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parse(argc, argv);
  engine::Runtime runtime;
  game::registerGame(runtime);
  game::startGame(runtime);
  // No window yet: run headless for a bounded number of frames.
  if (options.frames < 0) options.frames = 60;
  runtime.runFrames(options.frames, 1.0f / 60.0f);
  runtime.quit();
  engine::Log::info("quit cleanly after " + std::to_string(engine::Time::frameCount()) + " frames");
  return 0;
}
