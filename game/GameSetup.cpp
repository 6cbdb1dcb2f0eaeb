#include "game/GameSetup.h"

#include "engine/Engine.h"

namespace game {

void registerGame(engine::Runtime&) {}

void startGame(engine::Runtime&) {}

}  // namespace game
