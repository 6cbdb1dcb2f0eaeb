// Document readers of the career ship list screen ("Crafts").
#pragma once

namespace game {

void registerCraftsComponentTypes();

}  // namespace game
