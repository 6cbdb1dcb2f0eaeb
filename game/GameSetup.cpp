// Registers the game with the engine and runs what the main menu will run once it exists.
#include "game/GameSetup.h"

#include "engine/Engine.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/ExceptionHandler.h"

namespace game {

void registerGame(engine::Runtime&) {}

void startGame(engine::Runtime&) {
  GamePath::init();
  ExceptionHandler::install();
  GameSetting::init();
  ILang::loadLangData();
}

}  // namespace game
