// World: the scene root publishes itself and its game mode when it is created.
#include "game/World.h"

#include "game/GamePath.h"

namespace game {

IPoint World::mapSize{200, 200};
std::string World::mapName = "unname";
std::string World::dpartName = "unname";
std::string World::nextSceneName;
int World::GameMode = 0;
int World::GameMode_Builder = 0;
int World::GameMode_Freedom = 1;
int World::GameMode_Assembler = 2;
int World::activeCamera = 0;
std::atomic<bool> World::stopUpdata{false};
engine::Handle<engine::GameObject> World::dpartParentObject;
engine::Handle<World> World::instance;

void World::awake() {
  instance = this;
  GamePath::init();
  GameMode = gameMode;
}

}  // namespace game
