/*
 * Registers two scene builders for snapshots that need a state the plain scene does not start
 * with. Each builder loads a scene and adds a helper component, which counts down its updates and
 * then changes the running game once.
 */
#include "AchievementScenes.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/Achievement/Achievement.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace snapshot {
namespace {

// Once the sea has settled, the submarine is sent off at speed.
struct PushLater : engine::Component {
  int frames = 5;
  void update() override {
    // Starting from 5, the count reaches 0 on the fifth update. Later it is negative, so the push
    // happens once and is not retried if the submarine is missing then.
    if (--frames != 0) return;
    game::MainSubmarine* sub = game::MainSubmarine::instance.get();
    if (!sub) return;
    if (auto* body = sub->gameObject()->getComponent<engine::Rigidbody>()) body->setVelocity({-30, 0, 0});
  }
};

void achievementSea(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("push later")->addComponent<PushLater>();
}

// Shows two goals completed once the screen has listed them.
struct CompleteShown : engine::Component {
  int frames = 2;
  void update() override {
    if (--frames != 0) return;
    engine::GameObject* o = engine::Runtime::current().findObject("Achievement");
    auto* screen = o ? o->getComponent<game::Achievement>() : nullptr;
    if (!screen || !screen->achManager) return;
    for (int id : {0, 9})
      if (game::ACBasic* goal = screen->achManager->getAchievementById(id)) goal->m_isCompletion = true;
    // Runs after both flags are set, so each cell is initialised again with the goals already
    // complete.
    for (game::ACCell& cell : screen->cells) cell.init();
  }
};

void achievementList(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Achievement")) return;
  engine::GameObject::create("complete shown")->addComponent<CompleteShown>();
}

}  // namespace

void registerAchievementScenes() {
  engine::SceneBuilders::add("Pooler/achievement", achievementSea);
  engine::SceneBuilders::add("Achievement/list", achievementList);
}

}  // namespace snapshot
