// The career through the sea scene document: the areas the submarine sails in, and the road of a
// parked ship: built as the submarine comes near, tapped in the 3D view, boarded through the
// context button and the loading scene, the career saved on the way, and the next sea with the
// areas' depletion and the ship left behind parked where it lay.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/GameSetting.h"
#include "game/Menu/MenuPictures.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/Area.h"
#include "game/Pooler/Career/AreaManager.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/ShipPreload.h"
#include "game/Pooler/Gui/AreaNameView.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/UiSprites.h"
#include "game/World.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/game/Pooler/SeaWorldKit.h"

namespace {

using game::AreaManager;
using game::ISecretLoad;
using game::Pooler;
using game::ShipPreload;

struct CareerScene {
  CareerScene() {
    engine::PhysicsWorld::install(rt);
    pooler_test::SeaScene::registerOnce(rt);
    game::UiSprites::install();
    game::MenuPictures::install();  // the loading pictures
    game::AreaManager::reset();
    ISecretLoad::init();
    game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship",
                            pooler_test::boxDesign(92, 96, 16, 8));
  }
  ~CareerScene() {
    rt.quit();
    Pooler::IS_Form_StationCenter = false;
    Pooler::FromShip_ShipName.clear();
    Pooler::FromShip_AssName.clear();
    game::World::mapName.clear();
    game::World::nextSceneName.clear();
    game::GameSetting::isCareer = false;
    game::AreaManager::reset();
  }
  bool seaSetUp() const { return Pooler::instance && Pooler::instance->isSetUp(); }
  game::Area* area(const char* name) const {
    engine::GameObject* o = rt.findObject(std::string("Areas/") + name);
    return o ? o->getComponent<game::Area>() : nullptr;
  }
  void frames(int n) { rt.runFrames(n, 0.02f); }
  // Frames until the sea scene is set up again, at most n.
  bool untilSea(int n) {
    for (int i = 0; i < n; ++i, frames(1))
      if (rt.activeScene() && rt.activeScene()->name() == "Pooler" && seaSetUp()) return true;
    return false;
  }
  void mouse(glm::vec2 at, bool down) {
    rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
      in.setMousePosition(at);
      in.setMouseButton(0, down);
    });
  }
  void click(glm::vec2 at) {
    for (bool down : {false, true, false}) mouse(at, down);
  }

  pooler_test::SceneDocumentData data;
  builder_test::ReferenceScreen screen;
  engine::Runtime rt;
};

TEST(CareerSea, TheSubmarineSailsInTheHomeShallowsAndItsOresReachTheShip) {
  CareerScene s;
  ASSERT_TRUE(engine::SceneManager::get().loadScene("pooler"));
  s.frames(3);
  ASSERT_TRUE(s.seaSetUp());
  game::Area* home = s.area("Home Shallows");
  ASSERT_TRUE(home);
  EXPECT_EQ(AreaManager::stayArea(), home);
  EXPECT_EQ(home->stayLayered, 0);
  const game::IOreAreas* ores = Pooler::instance->services().oreAreas();
  ASSERT_TRUE(ores && ores->stayArea());
  EXPECT_FLOAT_EQ(ores->stayArea()->enrichment(), 10.0f / 30.0f);
  ASSERT_TRUE(game::ScientificSelector::instance);
  EXPECT_EQ(game::ScientificSelector::instance->stayArea(), home);
  ASSERT_TRUE(game::AreaNameView::instance);
  EXPECT_EQ(game::AreaNameView::instance->areaString, "Home Shallows Surface");
  EXPECT_EQ(ores->stayArea()->randomOreBlock() != nullptr, true);  // a drill's pick
}

TEST(CareerSea, AParkedShipIsBuiltNearBoardedAndTheShipLeftBehindIsParked) {
  CareerScene s;
  game::GameSetting::isCareer = true;
  const std::string assembly = *Pooler::defaultAssemblyText();
  ISecretLoad::saveWithCreateMd5("P_ship", pooler_test::boxDesign(90, 94, 20, 10));
  ISecretLoad::saveWithCreateMd5("P_ass", assembly);
  const game::ShipEntry parked{.realName = "Pike",
                               .shipName = "P_ship",
                               .assName = "P_ass",
                               .pos = {30, 0, 20},
                               .rot = {0, 45, 0},
                               .tonnage = 20,
                               .mass = 150,
                               .massCenter = {0, 0, 0}};
  ISecretLoad::saveWorldShipsInfo(std::nullopt, {parked});
  game::World::mapName = "Minnow";
  ASSERT_TRUE(engine::SceneManager::get().loadScene("pooler"));
  s.frames(3);
  ASSERT_TRUE(s.seaSetUp());
  ASSERT_EQ(ShipPreload::run().shipPreloads.size(), 1u);
  ShipPreload* pike = ShipPreload::run().shipPreloads[0].get();
  ASSERT_TRUE(pike);
  for (int i = 0; i < 140 && !pike->isBuilt(); ++i) s.frames(1);  // checked every 101 frames
  ASSERT_TRUE(pike->isBuilt());

  // A drill's picks in the home shallows: copper, which depletes.
  game::Area* home = s.area("Home Shallows");
  ASSERT_TRUE(home);
  sea_world::ScriptedRandom draws;
  draws.fallback = 0.9f;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(home->randomOreBlock(draws)->getName(), "copperOre");
  const float poor = home->poor;

  // A tap on the parked ship in the full-screen 3D view.
  game::PoolerUI::instance->changeActivieCamera(2);
  engine::Camera* camera = game::SubCamera::instance->camera3D.get();
  ASSERT_TRUE(camera);
  // Aim at the middle of its largest collider: the ship floats, and its origin can lie in a gap
  // between parts that the swell moves the ray through.
  const auto largestCentre = [&] {
    glm::vec3 centre = pike->transform()->position();
    float volume = -1.0f;
    for (const engine::Collider* c : pike->gameObject()->getComponentsInChildren<engine::Collider>()) {
      const glm::vec3 size = c->bounds().size();
      if (size.x * size.y * size.z > volume) {
        volume = size.x * size.y * size.z;
        centre = c->bounds().center();
      }
    }
    return centre;
  };
  const glm::vec3 target = largestCentre();
  camera->transform()->setPosition(target + glm::vec3(-12, 4, -12));
  camera->transform()->lookAt(target);
  s.frames(1);
  s.click(glm::vec2(camera->worldToScreenPoint(largestCentre())));
  game::PoolerCustomButton* panel = game::PoolerCustomButton::instance.get();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->isShow);
  EXPECT_EQ(panel->owner(), pike);
  EXPECT_EQ(panel->button1Text->text(), "Drive");

  const glm::vec3 left = game::MainSubmarine::instance->transform()->position();
  s.click(builder_test::Pointer::centre(panel->button1->gameObject()));
  EXPECT_TRUE(Pooler::IS_Form_StationCenter);
  EXPECT_EQ(Pooler::FromShip_AssName, "P_ass");
  EXPECT_EQ(Pooler::FromShip_Position, glm::vec3(30, 0, 20));
  EXPECT_EQ(game::World::mapName, "Pike");
  const std::string leftShip = ISecretLoad::mainAssNamePath;
  ASSERT_FALSE(leftShip.empty());
  ASSERT_TRUE(s.untilSea(300)) << "through the loading scene back to the sea";

  // The new sea: Pike is the submarine, Minnow lies parked where it was left, the shallows keep
  // their depletion.
  EXPECT_NEAR(glm::distance(game::MainSubmarine::instance->transform()->position(), glm::vec3(30, 0, 20)), 0,
              1.0f);
  ASSERT_EQ(ShipPreload::run().shipPreloads.size(), 1u);
  const ShipPreload* minnow = ShipPreload::run().shipPreloads[0].get();
  ASSERT_TRUE(minnow);
  EXPECT_EQ(minnow->realName, "Minnow");
  EXPECT_EQ(minnow->assName, leftShip);
  EXPECT_LT(glm::distance(minnow->position, left), 0.5f);
  ASSERT_TRUE(s.area("Home Shallows"));
  EXPECT_FLOAT_EQ(s.area("Home Shallows")->poor, poor);
}

}  // namespace
