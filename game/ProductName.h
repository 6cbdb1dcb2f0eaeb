// The application's product name (kept with the settings, whose first language follows it).
// "Brellik", the game's title, names the domestic edition.
#pragma once
#include <string_view>

namespace game {

std::string_view productName();

}  // namespace game
