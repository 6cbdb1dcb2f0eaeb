/*
 * Resolves the two root folders, trying an override first, then the environment, then a default.
 * Neither result is cached, so a changed override or variable shows at the next call.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {
std::filesystem::path dataOverride;
std::filesystem::path resourcesOverride;

std::filesystem::path defaultDataPath() {
  std::filesystem::path base;
  // A variable that is set but empty counts as unset; without HOME either, the base is the
  // system's temporary folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".local" / "share";
  else
    base = std::filesystem::temp_directory_path();
  return base / "quillomar" / "submarine";
}
}  // namespace

std::filesystem::path persistentDataPath() {
  std::filesystem::path p = dataOverride.empty() ? defaultDataPath() : dataOverride;
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  // The path is returned even when it could not be made, so a caller must expect later writes
  // there to fail.
  if (ec) Log::error("cannot create the data folder " + p.string() + ": " + ec.message());
  return p;
}

void setPersistentDataPath(const std::filesystem::path& path) { dataOverride = path; }

std::filesystem::path resourcesPath() {
  if (!resourcesOverride.empty()) return resourcesOverride;
  if (const char* env = std::getenv("SUB_RESOURCES"); env && *env) return env;
  return std::filesystem::path(SUB_SOURCE_DIR) / "resources";
}

void setResourcesPath(const std::filesystem::path& path) { resourcesOverride = path; }

}  // namespace engine::platform
