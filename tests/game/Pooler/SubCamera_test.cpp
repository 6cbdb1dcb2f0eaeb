// The sea camera over a hand-built scene: the sphere constraint's radius, the aim-mode zoom
// clamps, orbit drags that start on the HUD, the 2D-main layouts that ignore the pointer but keep
// the firing heading, and follow mode with and without a weapon.
#include "game/Pooler/3D/SubCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SphereRangeConstraint3D.h"
#include "game/Pooler/PoolerUI.h"
#include "game/World.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;
using engine::GameObject;

namespace {

// Compares axis by axis, so each component may be off by just under eps; the distance between two
// points that pass can be a little more than eps.
bool near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

// The scene holds just what the camera needs: two rigs it can hang under ("3D FollowSub" at rest,
// "3D FollowRoot" behind a weapon), a follow button with its label, the sphere constraint and the
// aim mask. The tests drive it through the input of whole frames or by calling its methods
// directly, then read its parent and local pose.
class SubCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::setHeadlessSize(1920, 1080);
    PoolerUI::run().canvasW = 1920;
    // The layout in which drags and the wheel move the camera; with 0 or 1 both are ignored, so
    // tests that need those set them on their own.
    World::activeCamera = 2;
    sub = GameObject::create("3D MainSubmarine");
    followSub = GameObject::create("3D FollowSub");
    // Fifty over the rig: build station mode hangs the camera here, which gives that test its
    // expected height.
    GameObject::create("BuildPoint", followSub)->transform()->setLocalPosition({0, 50, 0});
    followRoot = GameObject::create("3D FollowRoot");
    button = ui.box("follow", {100, 1000}, {120, 60});
    button->gameObject()->addComponent<engine::ui::Image>();
    button->gameObject()->addComponent<engine::ui::Button>();
    label = GameObject::create("label", button->gameObject())->addComponent<engine::ui::Text>();
    {
      // The batch lasts to the closing brace, so the camera's components are created and wired up
      // inside it, and the first frame comes only after it has ended.
      engine::Runtime::AwakeBatch batch(ui.rt);
      GameObject* camObject = GameObject::create("3D Camera", followSub);
      // Placed before SubCamera is added, since this local position is the one the camera has to
      // come back to after follow, aim and build station modes.
      camObject->transform()->setLocalPosition(kStart);
      cam = camObject->addComponent<engine::Camera>();
      constraint = camObject->addComponent<SphereRangeConstraint3D>();
      camera = camObject->addComponent<SubCamera>();
      camera->followButton = button->gameObject()->getComponent<engine::ui::Button>();
      camera->constraint = constraint;
      mask = GameObject::create("aimMask");
      // Off at first, so that a mask found active later was switched on by the camera.
      mask->setActive(false);
      camera->aimMask = mask;
    }
    // The camera's start runs within this frame, with the submarine's bounds still empty; that is
    // why a test can read the least constraint radius straight away.
    ui.rt.runFrames(1, 1.0f / 60.0f);
  }
  // Screen size and active view are static and would carry over into the next test, so both are
  // put back.
  void TearDown() override {
    engine::Screen::setHeadlessSize(1280, 720);
    World::activeCamera = 0;
  }
  engine::Transform* camT() { return camera->transform(); }
  // One frame with the mouse at `at`, the left button held or not and the wheel turned.
  void frame(glm::vec2 at, bool held, float wheel = 0) {
    // All three inputs are written on each frame, the wheel too, so a notch given to one frame is
    // back at 0 in the next.
    ui.rt.runFrames(1, 1.0f / 60.0f, [&](int, engine::Input& in) {
      in.setMousePosition(at);
      in.setMouseButton(0, held);
      in.setAxis("Mouse ScrollWheel", wheel);
    });
  }
  // The frame with the button up makes the press a fresh one at `from`. Five held frames follow,
  // so {900, 400} to {1300, 400} passes x = 900, 1000, 1100, 1200 and 1300, and the last frame
  // lets go at `to`.
  void drag(glm::vec2 from, glm::vec2 to) {
    frame(from, false);
    for (int i = 0; i <= 4; ++i) frame(glm::mix(from, to, i / 4.0f), true);
    frame(to, false);
  }

  // About 10.2 from the rig's origin, well inside the least constraint radius of 30, so the
  // constraint doesn't disturb the poses compared with it.
  static constexpr glm::vec3 kStart{0, 2, -10};
  // Declared before `ui`, hence destroyed after it: components that go down with the runtime still
  // have their run state.
  game::SeaRun run;
  ui_test::UiWorld ui;
  GameObject *sub = nullptr, *followSub = nullptr, *followRoot = nullptr, *mask = nullptr;
  engine::ui::RectTransform* button = nullptr;
  engine::ui::Text* label = nullptr;
  engine::Camera* cam = nullptr;
  SphereRangeConstraint3D* constraint = nullptr;
  SubCamera* camera = nullptr;
};

TEST(SphereRangeConstraint3D, RadiusFromTheSubmarineBounds) {
  // Three times the longest side, whichever axis that is, but at least 30: 12 x 3 = 36, 1 x 3 = 3
  // is raised to 30, and 14 x 3 = 42 comes from the height.
  struct Case {
    glm::vec3 size;
    float radius;
  };
  const Case cases[] = {{{4, 3, 12}, 36}, {{0.5f, 0.2f, 1}, 30}, {{2, 14, 3}, 42}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SubCamera::constraintRadiusFor(c.size), c.radius) << c.size.z;
}

TEST_F(SubCameraTest, StartFitsTheConstraintToTheSubmarine) {
  EXPECT_FLOAT_EQ(constraint->constraintRadius, 30);  // bounds still empty: the least radius
  // The second vector holds half sizes: 6 along z is a side of 12, and 12 x 3 = 36.
  MainSubmarine::run().bounds = {{0, 0, 0}, {2, 1.5f, 6}};
  // Called again by hand because the run in SetUp saw no bounds yet.
  camera->start();
  EXPECT_FLOAT_EQ(constraint->constraintRadius, 36);
}

TEST_F(SubCameraTest, ConstraintKeepsTheRadiusAboveItsFloorAndPullsBack) {
  constraint->SetConstraintRadius(0.01f);
  EXPECT_FLOAT_EQ(constraint->constraintRadius, 0.1f);
  constraint->SetConstraintRadius(5);
  // At distance 10 with a radius of 5 the local position is scaled by 5 / 10, which keeps its
  // direction and gives {0, 3, 4}.
  camT()->setLocalPosition({0, 6, 8});
  constraint->ConstrainToSphereRange();
  EXPECT_TRUE(near(camT()->localPosition(), {0, 3, 4}));
  camT()->setLocalPosition({0, 3, 0});  // inside: untouched
  constraint->ConstrainToSphereRange();
  EXPECT_TRUE(near(camT()->localPosition(), {0, 3, 0}));
}

TEST(SphereRangeConstraint3D, WithoutAParentItSwitchesItselfOff) {
  engine::Runtime rt;
  // In place before the component is added, because the message is logged during addComponent; no
  // frame is run here.
  testing_support::LogCapture log;
  auto* c = GameObject::create("loose")->addComponent<SphereRangeConstraint3D>();
  EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(log.contains("[loose] 没有父物体！脚本无法生效，将自动禁用"));
}

TEST_F(SubCameraTest, WheelInAimModeStopsAtTheFieldOfViewLimits) {
  GameObject* point = GameObject::create("aim point", sub);
  // The last argument asks for the mask; the angles are local to the aiming point.
  camera->setAimMode(true, point->transform(), {0, 90, 0}, true);
  EXPECT_TRUE(mask->activeSelf());
  // canScale gates the wheel's movement along the view. The field of view still answers the wheel
  // while it is off.
  EXPECT_FALSE(SubCamera::run().canScale);
  struct Case {
    float fov, wheel, after;
  };
  // A wheel unit takes 50 degrees off, held within 2 to 60: 30 - 0.2 x 50 = 20, 10 - 50 stops at
  // 2, 50 + 50 stops at 60. The first two cases start on a limit and push outwards.
  const Case cases[] = {{2, 1, 2}, {60, -1, 60}, {30, 0.2f, 20}, {10, 1, 2}, {50, -1, 60}};
  for (const Case& c : cases) {
    // Set anew for each case, so none depends on where the one before it ended.
    cam->fieldOfView = c.fov;
    frame({1500, 500}, false, c.wheel);
    EXPECT_FLOAT_EQ(cam->fieldOfView, c.after) << c.fov << " " << c.wheel;
  }
  EXPECT_TRUE(near(camT()->position(), point->transform()->position()));  // the wheel moved nothing
}

TEST_F(SubCameraTest, WheelOutsideAimModeMovesAlongTheView) {
  // The pointer is clear of the follow button. The camera has no rotation, so its view runs along
  // +z and one notch takes z from -10 to -5.
  frame({1500, 500}, false, 1);
  EXPECT_TRUE(near(camT()->localPosition(), kStart + glm::vec3(0, 0, 5)));  // under "3D FollowSub": 5 a notch
}

TEST_F(SubCameraTest, DragOrbitsButNotWhenItBeginsOnAHudButton) {
  const glm::quat before = camT()->rotation();
  // Where the press lands decides for the whole drag: the pointer leaves the button after the
  // first held frame, yet the camera must stay put until release.
  drag({100, 1000}, {900, 400});  // starts on the follow button, leaves it
  EXPECT_TRUE(near(camT()->position(), kStart));
  EXPECT_LT(std::abs(glm::dot(camT()->rotation(), before)) - 1.0f, 1e-6f);
  // A new press on open sea orbits again, so the block ended with the earlier release.
  drag({900, 400}, {1300, 400});
  EXPECT_FALSE(near(camT()->position(), kStart));
  EXPECT_NEAR(glm::length(camT()->position()), glm::length(kStart), 1e-3f);  // round the submarine
}

TEST_F(SubCameraTest, TwoDMainViewIgnoresDragsButTheHeadingFollows) {
  for (int mode : {0, 1}) {
    World::activeCamera = mode;
    // The pose is reset per mode, because the previous pass left the camera turned by 45 degrees.
    camT()->setLocalPosition(kStart);
    camT()->setLocalEulerAngles({0, 0, 0});
    drag({900, 400}, {1300, 400});
    frame({900, 400}, false, 1);
    EXPECT_TRUE(near(camT()->localPosition(), kStart)) << mode;
    EXPECT_NEAR(MainSubmarine::run().fireAngle, 90, 1e-3f);  // looking along +Z
    // The fire angle is the camera's yaw plus 90, so 45 gives 135; with the submarine's heading at
    // 0 the radar line is its negative. Both are refreshed by the next frame even though the
    // pointer is ignored.
    camT()->setLocalEulerAngles({0, 45, 0});
    frame({900, 400}, false);
    EXPECT_NEAR(MainSubmarine::run().fireAngle, 135, 1e-3f) << mode;
    EXPECT_NEAR(SubCamera::run().radarLineAngle, -135, 1e-3f);  // submarine heading 0
  }
}

TEST_F(SubCameraTest, FollowWithoutAWeaponStaysOff) {
  // A text the camera never writes, so "Follow" below proves that the refused click still
  // refreshed the label.
  label->setText("?");
  camera->onFollowButtonClick();
  EXPECT_FALSE(SubCamera::run().isFollowMode);
  EXPECT_EQ(label->text(), "Follow");
  EXPECT_EQ(camT()->parent(), followSub->transform());
}

TEST_F(SubCameraTest, FollowRidesTheWeaponAndReturnsWhenItIsGone) {
  GameObject* torpedo = GameObject::create("torpedo");
  torpedo->transform()->setPosition({20, -3, 5});
  SubCamera::run().lastWeaponTransform = torpedo->transform();
  camera->onFollowButtonClick();
  ASSERT_TRUE(SubCamera::run().isFollowMode);
  EXPECT_EQ(label->text(), "Cancel");
  EXPECT_EQ(camT()->parent(), followRoot->transform());
  // Moved after follow began: the root must track the weapon frame by frame, not just take its
  // place once.
  torpedo->transform()->setPosition({25, -3, 5});
  frame({900, 400}, false);
  EXPECT_TRUE(near(followRoot->transform()->position(), {25, -3, 5}));
  // The camera is told while the transform still exists, and only then is the torpedo destroyed.
  camera->onFollowTransformDestory(torpedo->transform());
  ui.rt.destroy(torpedo);
  // 30 frames are 0.5 s, inside the grace period; with the next 40 it comes to about 1.17 s and
  // follow mode ends by itself.
  ui.rt.runFrames(30, 1.0f / 60.0f);
  EXPECT_TRUE(SubCamera::run().isFollowMode);  // a second's grace
  ui.rt.runFrames(40, 1.0f / 60.0f);
  EXPECT_FALSE(SubCamera::run().isFollowMode);
  EXPECT_EQ(camT()->parent(), followSub->transform());
  EXPECT_TRUE(near(camT()->localPosition(), kStart));
}

TEST_F(SubCameraTest, LeavingFollowInAimModeReturnsToTheAimingPoint) {
  GameObject* point = GameObject::create("aim point", sub);
  point->transform()->setLocalPosition({3, 1, 0});
  camera->setAimMode(true, point->transform(), {0, 90, 0}, false);
  GameObject* shell = GameObject::create("shell");
  shell->transform()->setPosition({40, 2, 0});
  SubCamera::run().lastWeaponTransform = shell->transform();
  // Follow is laid over aim mode and doesn't end it: the aiming point and its angles must be kept,
  // since leaving follow puts the camera back there with a zero local position.
  camera->setFollow(true);
  ASSERT_EQ(camT()->parent(), followRoot->transform());
  camera->setFollow(false);
  EXPECT_TRUE(SubCamera::run().isAimMode);
  EXPECT_EQ(camT()->parent(), point->transform());
  EXPECT_TRUE(near(camT()->localPosition(), {0, 0, 0}));
  EXPECT_TRUE(near(camT()->localEulerAngles(), {0, 90, 0}));
  // Switching off needs no aiming point; it hands the camera back to its resting rig and restores
  // the three movement flags.
  camera->setAimMode(false, nullptr, {}, false);
  EXPECT_EQ(camT()->parent(), followSub->transform());
  EXPECT_TRUE(SubCamera::run().canMove && SubCamera::run().canScale && SubCamera::run().canRotate);
}

TEST_F(SubCameraTest, AimModeWithoutAnAimingPointLeavesTheViewAlone) {
  testing_support::LogCapture log;
  // The mask is asked for as well, but the request is refused as a whole: mode, mask, parent and
  // position all stay as they were.
  camera->setAimMode(true, nullptr, {0, 90, 0}, true);
  EXPECT_FALSE(SubCamera::run().isAimMode);
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_EQ(camT()->parent(), followSub->transform());
  EXPECT_TRUE(near(camT()->localPosition(), kStart));
  EXPECT_TRUE(log.contains("aim mode asked without an aiming point"));
}

TEST_F(SubCameraTest, BuildStationModeLooksDownOnTheSpotAndSwapsTheMainView) {
  testing_support::LogCapture quiet;  // the HUD finds none of its controls here
  PoolerUI hud;
  World::activeCamera = 0;
  // The rig goes to the spot and the camera to its build point, 50 higher: -20 + 50 = 30. The main
  // view changes from 0 to 3 meanwhile.
  camera->setBuilderStationMode(true, {10, -20, 4});
  EXPECT_TRUE(near(camT()->position(), {10, 30, 4}));
  EXPECT_NEAR(glm::dot(camT()->forward(), glm::vec3(0, -1, 0)), 1.0f, 1e-3f);
  EXPECT_EQ(World::activeCamera, 3);
  EXPECT_FALSE(SubCamera::run().canScale);
  // The spot is of no use when leaving; the camera returns to its resting place under "3D
  // FollowSub".
  camera->setBuilderStationMode(false, {});
  EXPECT_EQ(camT()->parent(), followSub->transform());
  EXPECT_TRUE(near(camT()->localPosition(), kStart));
}

}  // namespace
