#include "GameScenes.h"

#include "engine/Engine.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/Pooler/Gui/PoolerMenu.h"

namespace snapshot {
namespace {

// Lets the sea run a few ticks (the ring floods, the ship settles) before the menu pauses it.
struct PauseLater : engine::Component {
  int frames = 10;
  void update() override {
    if (--frames != 0) return;
    if (game::PoolerMenu* menu = game::PoolerMenu::instance) menu->show(true);
  }
};

void pausedSea(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("pause later")->addComponent<PauseLater>();
}

}  // namespace

void registerGameScenes() { engine::SceneBuilders::add("Pooler/paused", pausedSea); }

}  // namespace snapshot
