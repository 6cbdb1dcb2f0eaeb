// GamePath: the fifteen data folders, created in a fixed order on the first init.
#include "game/GamePath.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/Utils/IUtils.h"

namespace game {

// The root that the other folders are built on. Like them it is empty until init has run, so
// joining a file name to it earlier gives a bare relative path.
std::string GamePath::SDPATH;
std::string GamePath::logFolder;
std::string GamePath::shipsFolder;
std::string GamePath::dpartFolder;
std::string GamePath::cacheFolder;
std::string GamePath::thumbnailFolder;
std::string GamePath::builderThumbnailFolder;
std::string GamePath::assemblerThumbnailFolder;
std::string GamePath::groupsFolder;
std::string GamePath::groupsThumbnailFolder;
std::string GamePath::customFolder;
std::string GamePath::customThumbnailFolder;
std::string GamePath::worldFolder;
std::string GamePath::worldThumbnailFolder;
std::string GamePath::modFolder;
std::string GamePath::exportFolder;
bool GamePath::isInit = false;

void GamePath::init() {
  if (isInit) return;
  std::filesystem::path data = engine::platform::persistentDataPath();
  engine::Log::info("Persistent Data Path: " + data.string());
  // The slash is added by hand because the loop below joins plain strings, not filesystem paths.
  SDPATH = (data / "Halvorine").string() + "/";
  struct Folder {
    std::string* field;
    // A pointer, not a copy, since on a first init thumbnailFolder is still empty while the table
    // is being built.
    const std::string* base;
    const char* name;
  };
  // Order matters: a base is read when its row is reached, so thumbnailFolder must be filled
  // before the rows that build on it. With SDPATH "/d/Halvorine/" its own row gives
  // "/d/Halvorine/thumbnail/", and the next one "/d/Halvorine/thumbnail/builder/".
  const Folder folders[] = {
      {.field = &logFolder, .base = &SDPATH, .name = "logs/"},
      {.field = &shipsFolder, .base = &SDPATH, .name = "ships/"},
      {.field = &dpartFolder, .base = &SDPATH, .name = "ships3D/"},
      {.field = &cacheFolder, .base = &SDPATH, .name = "cache/"},
      {.field = &thumbnailFolder, .base = &SDPATH, .name = "thumbnail/"},
      {.field = &builderThumbnailFolder, .base = &thumbnailFolder, .name = "builder/"},
      {.field = &assemblerThumbnailFolder, .base = &thumbnailFolder, .name = "assembler/"},
      {.field = &groupsFolder, .base = &SDPATH, .name = "groups/"},
      {.field = &groupsThumbnailFolder, .base = &thumbnailFolder, .name = "groups/"},
      {.field = &customFolder, .base = &SDPATH, .name = "custom/"},
      {.field = &customThumbnailFolder, .base = &thumbnailFolder, .name = "custom/"},
      {.field = &worldFolder, .base = &SDPATH, .name = "world/"},
      {.field = &worldThumbnailFolder, .base = &thumbnailFolder, .name = "world/"},
      {.field = &modFolder, .base = &SDPATH, .name = "mods/"},
      {.field = &exportFolder, .base = &SDPATH, .name = "exps/"},
  };
  for (const Folder& f : folders) {
    std::string path = *f.base + f.name;
    IUtils::createFolder(path);
    *f.field = std::move(path);
  }
  // Set last, so an init cut short by an exception runs in full at the next call.
  isInit = true;
}

// Touches only memory: the folders and their files stay on disk, and the paths are empty until
// init runs again.
void GamePath::reset() {
  isInit = false;
  for (std::string* s : {&SDPATH, &logFolder, &shipsFolder, &dpartFolder, &cacheFolder, &thumbnailFolder,
                         &builderThumbnailFolder, &assemblerThumbnailFolder, &groupsFolder,
                         &groupsThumbnailFolder, &customFolder, &customThumbnailFolder, &worldFolder,
                         &worldThumbnailFolder, &modFolder, &exportFolder})
    s->clear();
}

}  // namespace game
