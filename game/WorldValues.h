// The process-wide scene values every scene reads: game mode, map size, the names handed from
// one scene to the next. Plain values, apart from World, so that the block grid and the helpers
// reach them without the scene object model; World inherits them, so World::mapSize still reads.
#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "game/Utils/IPoint.h"

namespace game {

struct WorldValues {
  static IPoint mapSize;             // cells of every block map
  static std::string mapName;        // 2D design last opened or saved
  static std::string dpartName;      // 3D assembly last opened or saved
  static std::string nextSceneName;  // for the loading scene; empty for none
  static int GameMode;
  static int GameMode_Builder;
  static int GameMode_Freedom;
  static int GameMode_Assembler;
  static int activeCamera;  // sea-scene view layout 0-3; "main view is 3D" is activeCamera > 1
  // Pause flag of the sea scene's overlays; the worker thread reads it too.
  static std::atomic<bool> stopUpdata;

  // Tool mode of the running editor: the sea scene or the builder; nothing in the assembler.
  static void changeMode(int mode);
  // Receivers of changeMode, installed by the sea scene and the builder while they run.
  static std::function<void(int)> poolerChangeMode;
  static std::function<void(int)> builderChangeMode;
};

}  // namespace game
