// The game's data folders under the engine's persistent data folder, made once per process.
#pragma once
#include <string>

namespace game {

class GamePath {
 public:
  // Every path ends with "/".
  static std::string SDPATH;
  static std::string logFolder;
  static std::string shipsFolder;
  static std::string dpartFolder;
  static std::string cacheFolder;
  static std::string thumbnailFolder;
  static std::string builderThumbnailFolder;
  static std::string assemblerThumbnailFolder;
  static std::string groupsFolder;
  static std::string groupsThumbnailFolder;
  static std::string customFolder;
  static std::string customThumbnailFolder;
  static std::string worldFolder;
  static std::string worldThumbnailFolder;
  static std::string modFolder;
  static std::string exportFolder;
  static bool isInit;

  // Idempotent: fills the paths and creates each missing folder on the first call.
  static void init();
  // Forgets the paths so the next init computes them again (a changed data folder, tests).
  static void reset();
};

}  // namespace game
