// Document readers of the menu, settings, key-binding and loading scenes' components.
#pragma once

namespace game {

void registerMenuComponentTypes();

}  // namespace game
