#include "GameScenes.h"

#include "engine/Engine.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/PoolerUI.h"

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

// The 3D view leads; once the first wave is out, its boats are brought in front of the camera,
// which looks from under the sea line at them, the submarine and the seabed.
struct BattleView : engine::Component {
  int frames = 0;
  bool placed = false;
  void update() override {
    if (++frames == 2)
      if (game::PoolerUI* ui = game::PoolerUI::instance) ui->changeActivieCamera(3);
    const auto& boats = game::AISubMono::run().aiList;
    game::MainSubmarine* sub = game::MainSubmarine::instance.get();
    if (placed || boats.empty() || !sub) return;
    placed = true;
    const glm::vec3 at = sub->transform()->position();
    for (size_t i = 0; i < boats.size(); ++i)
      if (game::AISubMono* boat = boats[i].get()) {
        boat->transform()->setPosition(at + glm::vec3(6.0f + 9.0f * static_cast<float>(i), 0, 22));
        boat->setAngle(250);
      }
    if (game::SubCamera* camera = game::SubCamera::instance.get()) {
      camera->transform()->setLocalPosition({-4, -3, -10});
      camera->transform()->setLocalEulerAngles({-4, 22, 0});
    }
  }
};

void battleSea(engine::Runtime& runtime) {
  game::GameSetting::isCreateAi = true;
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("battle view")->addComponent<BattleView>();
}

}  // namespace

void registerGameScenes() {
  engine::SceneBuilders::add("Pooler/paused", pausedSea);
  engine::SceneBuilders::add("Pooler/battle", battleSea);
}

}  // namespace snapshot
