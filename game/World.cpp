// World: the scene root publishes itself and its game mode when it is created.
#include "game/World.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "game/Achievement/ACManager.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartsManager.h"
#include "game/GamePath.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<engine::GameObject> World::dpartParentObject;
engine::Handle<World> World::instance;

World::World() = default;
World::~World() = default;

// The order matters: the career store keeps its files in the world folder GamePath makes, and
// the scene's controller builds its block grid on the registry taken here.
void World::awake() {
  engine::Screen::setNeverSleep(true);
  instance = this;
  GamePath::init();
  ISecretLoad::init();
  achManager = std::make_unique<ACManager>();
  blocksManager = &BlocksManager::get();
  dpartsManager = &DpartsManager::get();
  dpartColorManager = std::make_unique<DpartMaterialsManager>();
  dpartParentObject = engine::Runtime::current().findObject("3D DParts Map");
  GameMode = gameMode;
}

// The sea scene's worker ends at its next loop test; the sea scene's own quit joins it.
void World::onApplicationQuit() {
  Pooler::run().isRunThread = false;
  Log::input().info("Stop Thread");
}

}  // namespace game
