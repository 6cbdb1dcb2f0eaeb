// What the game knows of one loaded mod: its folder name, which keys its asset bundle, its "res"
// folder and its language tables.
#pragma once
#include <string>

namespace game {

struct ModInfo {
  std::string name;
};

}  // namespace game
