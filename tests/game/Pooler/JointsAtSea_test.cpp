// The movable parts at sea, through the scene document: an assembly with a turntable that
// carries a linked block, a claw and a magnet sails; a tap in the 3D view picks the turntable,
// the panel's stick dragged by the pointer turns its table and the block rides along, and a
// parked magnet the submarine's magnet caught is let go by custom button 1 while the propeller
// is the selected part.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/ClawRS.h"
#include "game/Dparts/RunScripts/MagneticConnector.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/Rotation2RS.h"
#include "game/Dparts/RunScripts/Rotation3RS.h"
#include "game/Dparts/RunScripts/RotationRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Dparts/RunScripts/SimulateParentFollow.h"
#include "game/Dparts/RunScripts/TelescopicRS.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerItemSelector.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::PoolerItemSelector;

constexpr float kDt = 0.02f;

// A part record of the assembly file, at `cells` (0.16 world units each) under the parts root.
std::string record(int n, int id, glm::vec3 cells, const std::string& linked = "start") {
  return "\"" + std::to_string(n) + "\":{\"id\":" + std::to_string(id) + ",\"uid\":" + std::to_string(n) +
         ",\"mat\":\"normal\",\"pos\":\"" + game::IUtils::vector3Serialize(cells * 0.16f) +
         "\",\"rot\":\"0^0^0\",\"sca\":\"1^1^1\",\"m\":0,\"col1\":\"4D545E\",\"col2\":\"7A8085\",\"linked\":"
         "\"" +
         linked + "\",\"meshPoint\":\"null\"}";
}

// A hull piece, its propeller, a turntable with a block off its axis linked to it, a claw, a
// magnet, both cardan joints and a telescopic rod.
std::string jointsAssembly() {
  const std::string parts[] = {
      record(0, 74, {0, 0, 0}),              // sub_deck_3_1
      record(1, 54, {4, 0, 0}),              // propeller_2
      record(2, 88, {-2, 2, 0}, "start,3"),  // rotating_platform_1, carrying part 3
      record(3, 0, {-1.2f, 2.9f, 0}),        // cube
      record(4, 89, {2, 2, 0}),              // claw_1
      record(5, 91, {0, 2.5f, 3}),           // magnetic_connector
      record(6, 92, {-2, 2, 3}),             // cardan_joint_1
      record(7, 93, {2, 2, 3}),              // cardan_joint_2
      record(8, 90, {-4, 0, 0}),             // telescopic_rod_1
  };
  std::string dparts;
  for (const std::string& p : parts) dparts += (dparts.empty() ? "" : ",") + p;
  return "{\"dparts\":{" + dparts + "},\"count\":9}";
}

template <class T>
T* script() {
  for (game::DpartParent* owner :
       game::World::dpartParentObject->getComponentsInChildren<game::DpartParent>(true))
    if (T* s = owner->gameObject()->getComponent<T>()) return s;
  return nullptr;
}

game::Dpart* partOfUid(int uid) {
  for (game::DpartParent* owner :
       game::World::dpartParentObject->getComponentsInChildren<game::DpartParent>(true))
    if (game::Dpart* p = owner->getDpart(); p && p->uid == uid) return p;
  return nullptr;
}

glm::vec2 centreOf(engine::GameObject* g) {
  const engine::Rect r = static_cast<engine::ui::RectTransform*>(g->transform())->worldRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Presses, moves and releases the primary pointer, one frame per point.
void pointer(engine::Runtime& rt, const std::vector<std::pair<glm::vec2, bool>>& path) {
  for (const auto& [at, down] : path)
    rt.runFrames(1, kDt, [&](int, engine::Input& in) {
      in.setMousePosition(at);
      in.setMouseButton(0, down);
    });
}

// Puts the sea's 3D camera full screen outside the hull, looking at `target`; returns where
// `target` shows on the screen.
glm::vec2 lookAt(engine::Runtime& rt, glm::vec3 target) {
  game::PoolerUI::instance->changeActivieCamera(2);
  engine::Camera* camera = game::SubCamera::instance->camera3D.get();
  camera->transform()->setPosition(target + glm::vec3(0, 2.5f, -3.0f));
  camera->transform()->lookAt(target);
  rt.runFrames(1, kDt);  // the physics queries see the poses of a step
  return glm::vec2(camera->worldToScreenPoint(target));
}

TEST(JointsAtSea, APointerTapAndStickDragTurnTheTurntableAndTheLinkedBlockRidesAlong) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(pooler_test::boxDesign(92, 96, 16, 8), jointsAssembly()));
  engine::Runtime& rt = *sea.runtime;
  rt.runFrames(4, kDt);
  ASSERT_TRUE(game::Pooler::instance && game::Pooler::instance->isSetUp());
  PoolerItemSelector* panel = PoolerItemSelector::instance.get();
  game::RotationRS* turntable = script<game::RotationRS>();
  game::ClawRS* claw = script<game::ClawRS>();
  ASSERT_TRUE(panel && turntable && claw);
  ASSERT_TRUE(turntable->baseTransform) << "the template names its table";
  EXPECT_TRUE(claw->headTransform && claw->head2Transform && claw->baseTransform);
  // The multi-stage joints have every piece, the rod both pieces.
  const game::Rotation2RS* cardan = script<game::Rotation2RS>();
  const game::Rotation3RS* arm = script<game::Rotation3RS>();
  const game::TelescopicRS* rod = script<game::TelescopicRS>();
  ASSERT_TRUE(cardan && arm && rod);
  for (const auto* piece :
       {&cardan->base1Transform, &cardan->head1Transform, &cardan->base2Transform, &cardan->head2Transform,
        &arm->base1Transform, &arm->head1Transform, &arm->base2Transform, &arm->head2Transform,
        &arm->base3Transform, &arm->head3Transform, &rod->base1Transform, &rod->base2Transform})
    EXPECT_TRUE(*piece);
  EXPECT_EQ(rod->base1MoveLimit.size(), 2u);
  EXPECT_EQ(rod->base2MoveLimit.size(), 2u);

  // The link was made two frames in: the block follows the table.
  game::Dpart* block = partOfUid(3);
  ASSERT_TRUE(block);
  auto* follow = block->getDpartObject()->getComponent<game::SimulateParentFollow>();
  ASSERT_TRUE(follow);
  engine::Transform* table = turntable->baseTransform.get();
  EXPECT_EQ(follow->targetParent.get()->gameObject()->name(), "table");
  EXPECT_FALSE(partOfUid(4)->getDpartObject()->getComponent<game::SimulateParentFollow>()) << "not linked";

  // A tap on the turntable's tap box picks it and shows one stick.
  auto* selector = turntable->gameObject()->getComponent<game::SelectorRS>();
  const glm::vec2 at = lookAt(rt, selector->boxCollider->bounds().center());
  pointer(rt, {{at, false}, {at, true}, {at, false}});
  ASSERT_EQ(game::SelectorRS::run().mainSelectorRS.get(), selector);
  ASSERT_TRUE(panel->joystick1 && panel->joystick1->gameObject()->activeInHierarchy());
  EXPECT_FALSE(panel->joystick2->gameObject()->activeInHierarchy());
  EXPECT_FALSE(claw->gameObject()->getComponent<game::SelectorRS>()->isSelecting);

  // Holding the stick full right for half a second turns the table at half its speed.
  const float before = table->localEulerAngles().y;
  const glm::vec3 heldAt = table->inverseTransformPoint(block->getDpartObject()->transform()->position());
  const glm::vec2 stick = centreOf(panel->joystick1->gameObject());
  std::vector<std::pair<glm::vec2, bool>> drag = {{stick, false}, {stick, true}};
  for (int i = 0; i < 25; ++i) drag.push_back({stick + glm::vec2(200, 0), true});
  pointer(rt, drag);
  const float turned = game::IUtils::reviseAngleIn360(table->localEulerAngles().y - before);
  EXPECT_NEAR(turned, turntable->baseSpeed * 0.5f * kDt * 26, turntable->baseSpeed * kDt)
      << "the stick is held from its press on";
  EXPECT_LT(
      glm::distance(table->inverseTransformPoint(block->getDpartObject()->transform()->position()), heldAt),
      1e-3f)
      << "the block keeps its place on the table";
  EXPECT_EQ(claw->headTransform->localEulerAngles(), glm::vec3(0.0f)) << "the claw was not selected";

  // Released, the table stays.
  pointer(rt, {{stick + glm::vec2(200, 0), false}});
  const float still = table->localEulerAngles().y;
  rt.runFrames(5, kDt);
  EXPECT_EQ(table->localEulerAngles().y, still);
}

TEST(JointsAtSea, TheJointKeysDriveTheSelectedPartsStickToo) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(pooler_test::boxDesign(92, 96, 16, 8), jointsAssembly()));
  engine::Runtime& rt = *sea.runtime;
  rt.runFrames(4, kDt);
  game::RotationRS* turntable = script<game::RotationRS>();
  game::TelescopicRS* rod = script<game::TelescopicRS>();
  ASSERT_TRUE(turntable && rod);
  engine::Transform* table = turntable->baseTransform.get();
  engine::Transform* inner = rod->base1Transform.get();

  // Keys held with nothing selected move nothing.
  auto hold = [&](const char* key, int frames) {
    for (int i = 0; i < frames; ++i)
      rt.runFrames(1, kDt, [&](int, engine::Input& in) { in.setKey(key, true); });
    rt.runFrames(1, kDt, [&](int, engine::Input& in) { in.setKey(key, false); });
  };
  const float rest = table->localEulerAngles().y;
  hold("l", 10);
  EXPECT_EQ(table->localEulerAngles().y, rest);

  // The turntable tapped: "Joint 1 Right" turns its table at half its speed.
  auto* selector = turntable->gameObject()->getComponent<game::SelectorRS>();
  const glm::vec2 at = lookAt(rt, selector->boxCollider->bounds().center());
  pointer(rt, {{at, false}, {at, true}, {at, false}});
  ASSERT_EQ(game::SelectorRS::run().mainSelectorRS.get(), selector);
  hold("l", 25);
  const float turned = game::IUtils::reviseAngleIn360(table->localEulerAngles().y - rest);
  EXPECT_NEAR(turned, turntable->baseSpeed * 0.5f * kDt * 25, turntable->baseSpeed * kDt);
  const float still = table->localEulerAngles().y;
  rt.runFrames(5, kDt);
  EXPECT_EQ(table->localEulerAngles().y, still) << "released, it stays";

  // The rod tapped: "Joint 1 Down" slides it out.
  auto* rodSelector = rod->gameObject()->getComponent<game::SelectorRS>();
  const glm::vec2 rodAt = lookAt(rt, rodSelector->boxCollider->bounds().center());
  pointer(rt, {{rodAt, false}, {rodAt, true}, {rodAt, false}});
  ASSERT_EQ(game::SelectorRS::run().mainSelectorRS.get(), rodSelector);
  const float in = inner->localPosition().z;
  hold("k", 5);
  EXPECT_NEAR(inner->localPosition().z - in, rod->speed * 0.5f * kDt * 5, 1e-4f);
}

TEST(JointsAtSea, CustomButton1WithThePropellerSelectedLetsTheCaughtPartGo) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(pooler_test::boxDesign(92, 96, 16, 8), jointsAssembly()));
  engine::Runtime& rt = *sea.runtime;
  rt.runFrames(3, kDt);
  ASSERT_TRUE(game::Pooler::instance && game::Pooler::instance->isSetUp());
  PoolerItemSelector* panel = PoolerItemSelector::instance.get();
  game::MagneticConnector* ours =
      game::World::dpartParentObject->getComponentInChildren<game::MagneticConnector>(true);
  ASSERT_TRUE(panel && ours);
  ASSERT_TRUE(ours->parentRb) << "the submarine's body holds the magnet part";
  EXPECT_EQ(ours->parentRb->gameObject()->name(), "3D MainSubmarine");

  // A parked magnet part on a body of its own, made after the submarine loaded: it cannot be
  // tapped, but its magnet works. It floats just off ours and is caught.
  engine::GameObject* parked = engine::GameObject::create("parked ship");
  parked->addComponent<engine::Rigidbody>()->setUseGravity(false);
  std::unique_ptr<game::Dpart> parkedPart = game::DpartsManager::get().getDPartById(91)->clone(parked);
  ASSERT_TRUE(parkedPart && parkedPart->getDpartObject());
  parkedPart->onPoolerModeCreate();
  engine::GameObject* part = parkedPart->getDpartObject();
  auto* theirs = part->getComponentInChildren<game::MagneticConnector>();
  ASSERT_TRUE(theirs);
  parked->transform()->setPosition(ours->transform()->position() + glm::vec3(0, 0, 0.3f) -
                                   theirs->transform()->localPosition());
  for (int i = 0; i < 10 && !ours->isConnected; ++i) rt.runFrames(1, kDt);
  ASSERT_TRUE(ours->isConnected && theirs->isConnected);
  ASSERT_TRUE(parked->getComponent<game::SimulateParentFollow>());
  EXPECT_FALSE(part->getComponent<game::SelectorRS>() && part->getComponent<game::SelectorRS>()->boxCollider)
      << "a part made later has no tap box";

  // The submarine moves; the caught part comes along, held where it was caught.
  rt.runFrames(1, kDt);
  engine::Transform* magnet = ours->transform();
  const glm::vec3 held = magnet->inverseTransformPoint(theirs->transform()->position());
  EXPECT_LT(glm::length(held), 0.05f);
  engine::Transform* sub = game::MainSubmarine::instance->transform();
  sub->setPosition(sub->position() + glm::vec3(2, 0, 0));
  rt.runFrames(2, kDt);
  EXPECT_LT(glm::distance(magnet->inverseTransformPoint(theirs->transform()->position()), held), 1e-3f);

  // The propeller is tapped; its button both stops it and releases the magnet.
  game::PropellerRS* propeller = game::AssemblerForceArrow::propellers->front().get();
  auto* propSelector = propeller->gameObject()->getComponent<game::SelectorRS>();
  const glm::vec2 at = lookAt(rt, propSelector->boxCollider->bounds().center());
  pointer(rt, {{at, false}, {at, true}, {at, false}});
  ASSERT_EQ(game::SelectorRS::run().mainSelectorRS.get(), propSelector);
  panel->custom1ButtonGo->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_FALSE(propeller->isOpen);
  EXPECT_FALSE(ours->isConnected || theirs->isConnected);
  rt.runFrames(1, kDt);
  EXPECT_FALSE(parked->getComponent<game::SimulateParentFollow>());
  const glm::vec3 leftAt = parked->transform()->position();
  sub->setPosition(sub->position() + glm::vec3(2, 0, 0));
  rt.runFrames(2, kDt);
  EXPECT_LT(glm::distance(parked->transform()->position(), leftAt), 0.05f) << "it stays behind";
}

}  // namespace
