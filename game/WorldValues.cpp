// The process-wide scene values and the tool-mode switch.
#include "game/WorldValues.h"

namespace game {

IPoint WorldValues::mapSize{200, 200};
std::string WorldValues::mapName = "unname";
std::string WorldValues::dpartName = "unname";
std::string WorldValues::nextSceneName;
int WorldValues::GameMode = 0;
int WorldValues::GameMode_Builder = 0;
int WorldValues::GameMode_Freedom = 1;
int WorldValues::GameMode_Assembler = 2;
int WorldValues::activeCamera = 0;
std::atomic<bool> WorldValues::stopUpdata{false};

std::function<void(int)> WorldValues::poolerChangeMode;
std::function<void(int)> WorldValues::builderChangeMode;

void WorldValues::changeMode(int mode) {
  if (GameMode == GameMode_Freedom) {
    if (poolerChangeMode) poolerChangeMode(mode);
  } else if (GameMode == GameMode_Builder) {
    if (builderChangeMode) builderChangeMode(mode);
  }
}

}  // namespace game
