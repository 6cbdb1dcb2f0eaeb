// The gun road through the sea scene document, played with the pointer: a hull with a turret core
// and shell boxes under a three-barrel turret. A tap on the turret makes the fire button the
// gun's; each press fires a salvo at the predicted impact point, where the first wave's boat
// waits, until the boat sinks. Below the sea line the turret does not fire. The depth-charge
// thrower's template fires a charge set to its core's depth the same way.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/Blocks/Machines/Weapons/TurretCore.h"
#include "game/Dparts/RunScripts/RotationRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Dparts/RunScripts/ShotShellRS.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/DepthCharge3DMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/Shell.h"
#include "game/Pooler/Pooler.h"
#include "tests/support/SeaPartsKit.h"

namespace {

using game::AISubMono;
using game::DepthChargeThrowerRS;
using game::ShotShellRS;
using testing_support::partRecord;

// A 40 x 12 steel hull with a gun core and two shell boxes.
std::string gunHullDesign() {
  return testing_support::walledHullDesign(40, 12, [](testing_support::PowerGrid& g) {
    g.place<game::LargeBlock>(game::IPoint{3, 3}, "turretCore");
    g.place<game::Block>(game::IPoint{14, 3}, "turretShell");
    g.place<game::Block>(game::IPoint{20, 3}, "turretShell");
  });
}

class GunsAtSea : public testing_support::PartsAtSea {
 protected:
  void TearDown() override { game::GameSetting::isCreateAi = false; }
  // After the design is drawn: its grid puts the settings back when it goes.
  bool launch(const std::string& design, const std::string& assembly, bool withBoats) {
    game::GameSetting::isCreateAi = withBoats;
    return sea.launch(design, assembly);
  }
  // The submarine held with the part a unit above the sea line.
  void holdAboveTheSea(const engine::Component* part) {
    engine::Transform* sub = game::MainSubmarine::instance->transform();
    game::MainSubmarine::rigidbody()->setKinematic(true);
    sub->setPosition(sub->position() + glm::vec3(0, 1 - part->transform()->position().y, 0));
    frame();
  }
  int shells() const { return roots<game::Shell>(); }
  engine::GameObject* fireButton() const { return hud("Canvas/fire"); }
};

TEST_F(GunsAtSea, ATappedTurretsSalvosFromTheFireButtonSinkTheBoatAtTheImpactPoint) {
  // A deck piece with turret_3 on top.
  ASSERT_TRUE(launch(gunHullDesign(),
                     testing_support::assembly({partRecord(0, 74, {0, 0, 0}), partRecord(1, 68, {0, 3, 0})}),
                     true));
  ASSERT_TRUE(until([] { return !AISubMono::run().aiList.empty(); }, 1200)) << "the first wave comes";
  AISubMono* boat = AISubMono::run().aiList.front().get();
  engine::Handle<AISubMono> kept(boat);
  boat->rigidbody->setKinematic(true);
  ShotShellRS* t = part<ShotShellRS>();
  ASSERT_TRUE(t);
  ASSERT_EQ(t->FirePoints.size(), 3u);
  ASSERT_TRUE(t->turretCore.lock()) << "the turret claimed the hull's core";
  EXPECT_EQ(t->gameObject()->name(), "TurretCore_attach");
  EXPECT_GT(t->shotSpeed, 1.0f);
  t->turretCore.lock()->setReadyingTime(1);  // a quick loader keeps the test short
  holdAboveTheSea(t);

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
  engine::Transform* sub = game::MainSubmarine::instance->transform();
  sub->setPosition(sub->position() - glm::vec3(0, 20, 0));
  frame();
  click(fireButton());
  EXPECT_EQ(shells(), 0);
  EXPECT_TRUE(t->turretCore.lock()->isReady()) << "the core kept its shells";
}

TEST_F(GunsAtSea, TheThrowerTemplateFiresOneChargeSetToItsCoresDepthFromTheFireButton) {
  const std::string design = testing_support::walledHullDesign(40, 12, [](testing_support::PowerGrid& g) {
    g.place<game::LargeBlock>(game::IPoint{3, 3}, "depthChargeThrowerCore");
    g.place<game::Block>(game::IPoint{14, 3}, "depthCharge");
  });
  // A deck piece with depth_charge_thrower_1 on top.
  ASSERT_TRUE(launch(design,
                     testing_support::assembly({partRecord(0, 74, {0, 0, 0}), partRecord(1, 87, {0, 3, 0})}),
                     false));
  ASSERT_TRUE(until([&] { return part<DepthChargeThrowerRS>() != nullptr; }, 20)) << "the parts load";
  auto* t = part<DepthChargeThrowerRS>();
  std::shared_ptr<game::TurretCore> core = t->turretCore.lock();
  ASSERT_TRUE(core) << "the thrower claimed the hull's thrower core";
  EXPECT_EQ(t->gameObject()->name(), "TurretCore_attach");
  core->setSettingValue(400);  // the explosion depth set on the 2D block
  core->setReadyingTime(1);
  holdAboveTheSea(t);
  ASSERT_TRUE(until([&] { return core->isReady(); }, 600)) << "loaded from the charge box";

  auto* selector = t->gameObject()->getComponent<game::SelectorRS>();
  tap(selector->boxCollider->bounds().center());
  ASSERT_TRUE(selector->isMainSelecting) << "the tap picked the thrower";
  EXPECT_EQ(game::Pooler::instance->fireWeapon, 2) << "the fire button serves depth charges";
  click(fireButton());
  EXPECT_EQ(roots<game::DepthCharge3DMono>(), 1) << "one charge from the one muzzle";
  EXPECT_EQ(roots<game::Shell>(), 0);
  EXPECT_FLOAT_EQ(t->activityDeep, 400);
  EXPECT_FALSE(core->isReady()) << "the core reloads";
  click(fireButton());
  EXPECT_EQ(roots<game::DepthCharge3DMono>(), 1) << "not ready: the press does nothing";
}

}  // namespace
