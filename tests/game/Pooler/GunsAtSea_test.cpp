// The gun road through the sea scene document, played with the pointer: a hull with a turret core
// and shell boxes under a three-barrel turret. A tap on the turret makes the fire button the
// gun's; each press fires a salvo at the predicted impact point, where the first wave's boat
// waits, until the boat sinks. Below the sea line the turret does not fire.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/Blocks/Machines/Weapons/TurretCore.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/RotationRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Dparts/RunScripts/ShotShellRS.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/Shell.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::AISubMono;
using game::ShotShellRS;

// A 40 x 12 steel hull with a gun core and two shell boxes.
std::string gunHullDesign() {
  testing_support::PowerGrid g;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 12; ++y) g.put({x, y}, x == 0 || y == 0 || x == 39 || y == 11 ? "steel" : "air");
  g.place<game::LargeBlock>(game::IPoint{3, 3}, "turretCore");
  g.place<game::Block>(game::IPoint{14, 3}, "turretShell");
  g.place<game::Block>(game::IPoint{20, 3}, "turretShell");
  const game::IPoint size = g.engine.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= 40 || y >= 12) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

std::string record(int n, int id, glm::vec3 cells) {
  return "\"" + std::to_string(n) + "\":{\"id\":" + std::to_string(id) + ",\"uid\":" + std::to_string(n) +
         ",\"mat\":\"normal\",\"pos\":\"" + game::IUtils::vector3Serialize(cells * 0.16f) +
         "\",\"rot\":\"0^0^0\",\"sca\":\"1^1^1\",\"m\":0,\"col1\":\"4D545E\",\"col2\":\"7A8085\",\"linked\":"
         "\"start\",\"meshPoint\":\"null\"}";
}

// A deck piece with turret_3 on top.
std::string gunAssembly() {
  return "{\"dparts\":{" + record(0, 74, {0, 0, 0}) + "," + record(1, 68, {0, 3, 0}) + "},\"count\":2}";
}

class GunsAtSea : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string design = gunHullDesign();
    game::GameSetting::isCreateAi = true;
    ASSERT_TRUE(sea.launch(design, gunAssembly()));
  }
  void TearDown() override { game::GameSetting::isCreateAi = false; }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  ShotShellRS* gun() const {
    for (game::DpartParent* owner :
         game::World::dpartParentObject->getComponentsInChildren<game::DpartParent>(true))
      if (auto* s = owner->gameObject()->getComponent<ShotShellRS>()) return s;
    return nullptr;
  }
  int shells() const {
    int n = 0;
    for (const auto& scene : sea.runtime->scenes())
      for (engine::GameObject* root : scene->roots())
        if (root->getComponent<game::Shell>() && !root->isDestroying()) ++n;
    return n;
  }
  // Taps `target` in the 3D view, seen full screen from behind and above.
  void tap(glm::vec3 target) {
    game::PoolerUI::instance->changeActivieCamera(2);
    engine::Camera* camera = game::SubCamera::instance->camera3D.get();
    camera->transform()->setPosition(target + glm::vec3(0, 2.5f, -3.0f));
    camera->transform()->lookAt(target);
    frame();
    click(glm::vec2(camera->worldToScreenPoint(target)));
  }
  void frame() { sea.runtime->runFrames(1, engine::Time::fixedDeltaTime()); }
  // A press and a release of the primary pointer, a frame each.
  void click(glm::vec2 at) {
    for (bool down : {true, false})
      sea.runtime->runFrames(1, engine::Time::fixedDeltaTime(), [&](int, engine::Input& in) {
        in.setMousePosition(at);
        in.setMouseButton(0, down);
      });
  }
  void click(const engine::GameObject* ui) {
    const engine::Rect r = static_cast<const engine::ui::RectTransform*>(ui->transform())->worldRect();
    click(glm::vec2(r.x + r.width / 2, r.y + r.height / 2));
  }
  engine::GameObject* fireButton() const { return sea.runtime->findObject("Canvas/fire"); }

  testing_support::SeaLaunch sea;
};

TEST_F(GunsAtSea, ATappedTurretsSalvosFromTheFireButtonSinkTheBoatAtTheImpactPoint) {
  ASSERT_TRUE(until([] { return !AISubMono::run().aiList.empty(); }, 1200)) << "the first wave comes";
  AISubMono* boat = AISubMono::run().aiList.front().get();
  engine::Handle<AISubMono> kept(boat);
  boat->rigidbody->setKinematic(true);
  ShotShellRS* t = gun();
  ASSERT_TRUE(t);
  ASSERT_EQ(t->FirePoints.size(), 3u);
  ASSERT_TRUE(t->turretCore.lock()) << "the turret claimed the hull's core";
  EXPECT_EQ(t->gameObject()->name(), "TurretCore_attach");
  EXPECT_GT(t->shotSpeed, 1.0f);
  t->turretCore.lock()->setReadyingTime(1);  // a quick loader keeps the test short
  // The submarine is held with the turret a unit above the sea line.
  engine::Transform* sub = game::MainSubmarine::instance->transform();
  game::MainSubmarine::rigidbody()->setKinematic(true);
  sub->setPosition(sub->position() + glm::vec3(0, 1 - t->transform()->position().y, 0));
  frame();

  // Before any tap the fire button serves the grid's weapons: the gun stays silent.
  click(fireButton());
  EXPECT_EQ(shells(), 0);

  auto* selector = t->gameObject()->getComponent<game::SelectorRS>();
  tap(selector->boxCollider->bounds().center());
  ASSERT_TRUE(selector->isMainSelecting) << "the tap picked the turret";
  EXPECT_EQ(game::Pooler::instance->fireWeapon, 1) << "the fire button serves the gun";
  // The gunner raises the barrels 20 degrees.
  t->rotationRS->headTransform->setLocalEulerAngles({0, 0, -20});
  frame();
  ASSERT_GT(t->S, 1.0f) << "a range is predicted";

  int salvos = 0;
  while (kept && !boat->isSink && salvos < 12) {
    SCOPED_TRACE(salvos);
    ASSERT_TRUE(until([&] { return t->turretCore.lock()->isReady() && shells() == 0; }, 600)) << "reloaded";
    boat->transform()->setPosition(t->targetPosition * glm::vec3(1, 0, 1));
    const int damage = boat->damage;
    click(fireButton());
    ++salvos;
    EXPECT_EQ(shells(), 3) << "one shell per muzzle";
    ASSERT_TRUE(until([&] { return shells() == 0; }, 600));
    EXPECT_GT(boat->damage, damage) << "the salvo met the boat";
  }
  EXPECT_TRUE(boat->isSink);
  EXPECT_GE(salvos, 2);

  // Below the sea line a press fires nothing.
  ASSERT_TRUE(until([&] { return t->turretCore.lock()->isReady(); }, 600));
  sub->setPosition(sub->position() - glm::vec3(0, 20, 0));
  frame();
  click(fireButton());
  EXPECT_EQ(shells(), 0);
  EXPECT_TRUE(t->turretCore.lock()->isReady()) << "the core kept its shells";
}

}  // namespace
