// What a mod says of itself: made from its code module's `initialize`, or read from the
// "info.json" beside a switched-off mod. `name` is the folder name: it keys the mod's asset
// bundle, its "res" folder and its language tables.
#pragma once
#include <string>

namespace game {

struct ModInfo {
  std::string name{};
  std::string author{};
  std::string version{};
  std::string game_version{};
  std::string describe{};
  // Kept in memory only: nothing in the game reads it, so it is never written to a file.
  std::string upload_password{};
};

}  // namespace game
