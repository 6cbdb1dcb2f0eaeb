// Registers the game's scenes and components with the engine, and starts the first scene.
#pragma once

namespace engine {
class Runtime;
}

namespace game {

// The consent screen; it passes a player who agreed before on to "Login".
inline constexpr const char* kFirstScene = "Consent";

void registerGame(engine::Runtime& runtime);
void startGame(engine::Runtime& runtime);

}  // namespace game
