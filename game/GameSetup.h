// Registers the game's scenes and components with the engine, and starts the first scene.
#pragma once

namespace engine {
class Runtime;
}

namespace game {

void registerGame(engine::Runtime& runtime);
void startGame(engine::Runtime& runtime);

}  // namespace game
