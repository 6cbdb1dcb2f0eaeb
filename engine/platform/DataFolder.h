// Where the game keeps the player's files, and where the built-in resources live.
#pragma once
#include <filesystem>

namespace engine::platform {

// $XDG_DATA_HOME (default ~/.local/share) + "/quillomar/submarine", made on first use.
std::filesystem::path persistentDataPath();
// Points the data folder elsewhere (tests use a temporary folder). Empty restores the default.
void setPersistentDataPath(const std::filesystem::path& path);

// The built-in resources folder: $SUB_RESOURCES when set, else the source tree's resources/.
std::filesystem::path resourcesPath();
void setResourcesPath(const std::filesystem::path& path);

}  // namespace engine::platform
