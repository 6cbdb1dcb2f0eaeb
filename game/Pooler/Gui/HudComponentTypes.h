// Document readers of the sea-scene HUD's bars and layout components.
#pragma once

namespace game {

void registerHudComponentTypes();

}  // namespace game
