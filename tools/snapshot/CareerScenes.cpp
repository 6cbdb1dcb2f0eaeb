/*
 * Registers two career scenes that save parked ships through ISecretLoad before they load their
 * scene, so the records are in place when it starts. Whatever has to wait for the running scene is
 * left to a small component created after the load, which acts from its update. If the scene fails
 * to load, the builder returns and no such component is made.
 */
#include "CareerScenes.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/Crafts/Crafts.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/ShipPreload.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Pooler/PoolerUI.h"

namespace snapshot {
namespace {

game::ShipEntry parkedShip(const std::string& name, glm::vec3 pos) {
  return {.realName = name,
          .shipName = name + " hull",
          .assName = name + " parts",
          .pos = pos,
          .rot = {0, 40, 0},
          .tonnage = 20,
          .mass = 150,
          .massCenter = {0, 0, 0}};
}

// Selects the second ship once the screen has started.
struct SelectLater : engine::Component {
  int frames = 3;
  void update() override {
    // The counter reaches 0 on the third update and then goes negative, so the click happens once.
    if (--frames != 0) return;
    if (game::Vornak::Crafts* crafts = game::Vornak::Crafts::instance.get()) crafts->onShipIconClick(1);
  }
};

void craftsList(engine::Runtime& runtime) {
  game::ISecretLoad::init();
  game::ISecretLoad::saveWorldShipsInfo(
      std::nullopt, {parkedShip("Minnow", {120, 0, 80}), parkedShip("Pike", {330, 0, -250}),
                     parkedShip("Gar", {-280, 0, 240})});
  if (!engine::SceneManager::of(runtime).loadScene("Crafts")) return;
  engine::GameObject::create("select later")->addComponent<SelectLater>();
}

// Once the parked ship is built, the 3D view leads and looks at it, and a tap selects it.
struct TapParked : engine::Component {
  int frames = 0;
  bool tapped = false;
  void update() override {
    ++frames;
    if (frames == 2)
      if (game::PoolerUI* ui = game::PoolerUI::instance) ui->changeActivieCamera(3);
    const auto& ships = game::ShipPreload::run().shipPreloads;
    game::ShipPreload* ship = ships.empty() ? nullptr : ships.front().get();
    // Polled on each update until the ship reports itself built. The flag is set only after the
    // tap, so a missing camera merely delays it to a later update.
    if (tapped || !ship || !ship->isBuilt()) return;
    engine::Camera* camera = game::SubCamera::instance ? game::SubCamera::instance->camera3D.get() : nullptr;
    if (!camera) return;
    const glm::vec3 target = ship->transform()->position();
    // A ship at (14, 0, 12) puts the camera at (5, 3, 3), looking back at it from slightly above.
    camera->transform()->setPosition(target + glm::vec3(-9, 3, -9));
    camera->transform()->lookAt(target);
    ship->onPoolerClick();
    tapped = true;
  }
};

void parkedSea(engine::Runtime& runtime) {
  game::GameSetting::isCareer = true;
  game::ISecretLoad::init();
  // The text is stored under "Pike parts", the name parkedShip("Pike") writes into assName, so the
  // two must change together. Without a default assembly the ship's record is still saved.
  if (std::optional<std::string> assembly = game::Pooler::defaultAssemblyText())
    game::ISecretLoad::saveWithCreateMd5("Pike parts", *assembly);
  game::ISecretLoad::saveWorldShipsInfo(std::nullopt, {parkedShip("Pike", {14, 0, 12})});
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("tap parked")->addComponent<TapParked>();
}

}  // namespace

void registerCareerScenes() {
  engine::SceneBuilders::add("Crafts/list", craftsList);
  engine::SceneBuilders::add("Pooler/parked", parkedSea);
}

}  // namespace snapshot
