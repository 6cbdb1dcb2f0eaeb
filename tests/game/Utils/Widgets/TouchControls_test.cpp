// Touch controls: the stick value tables, the hold button, the zoom bar's clamps and modes, and
// the wheel zoom.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Pooler/Gui/IPressButton.h"
#include "game/Utils/CameraMove.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/IZoomBar.h"
#include "tests/game/Utils/Widgets/WidgetFixture.h"

using namespace game::Vornak;
using game::IPressButton;
using game::World;

namespace {

class TouchTest : public widget_test::WidgetTest {
 protected:
  // These are statics and would outlast the test. The mode callbacks capture a test's local vector
  // by reference, so one left in place could later write to a vector that is gone. The base class
  // then puts back the language and the game mode.
  void TearDown() override {
    IZoomBar::hooks = {};
    World::builderChangeMode = nullptr;
    World::poolerChangeMode = nullptr;
    World::activeCamera = 0;
    WidgetTest::TearDown();
  }
};

TEST_F(TouchTest, KnobStickFollowsTheDragWithinItsRadiusAndRecentresOnRelease) {
  auto* stick = build("Prefabs/UI/JoystickV1")->getComponent<IJoystickV1>();
  step();  // start, before the pointer enters
  const glm::vec2 c = centre(stick->gameObject());
  struct Case {
    glm::vec2 offset, knob, value;
  };
  // The knob offset is cut to length 50 and divided by 100 to give the value. (80, 60) is 100
  // long, so it is halved to (40, 30) and reads (0.4, 0.3). No value is therefore longer than 0.5.
  const Case cases[] = {
      {{80, 60}, {40, 30}, {0.4f, 0.3f}},  // 100 out: cut to the radius 50
      {{20, -10}, {20, -10}, {0.2f, -0.1f}},
      {{0, -200}, {0, -50}, {0.0f, -0.5f}},
  };
  for (const Case& k : cases) {
    // The pointer arrives first, is pressed there and only then moves, so the press begins inside
    // the stick.
    ui.mouse({{c, false}, {c, true}, {c + k.offset, true}});
    EXPECT_TRUE(stick->isPointed);
    EXPECT_TRUE(stick->changing);
    EXPECT_NEAR(stick->buttonRectTrans->anchoredPosition().x, k.knob.x, 1e-3);
    EXPECT_NEAR(stick->buttonRectTrans->anchoredPosition().y, k.knob.y, 1e-3);
    EXPECT_NEAR(stick->x, k.value.x, 1e-5);
    EXPECT_NEAR(stick->y, k.value.y, 1e-5);
    // The release puts the value and knob back in the same frame, while `changing` drops only one
    // frame later.
    ui.mouse({{c + k.offset, false}});
    EXPECT_FALSE(stick->isPointed);
    EXPECT_EQ(stick->x, 0.0f);
    EXPECT_EQ(stick->buttonRectTrans->anchoredPosition(), glm::vec2(0, 0));
    step();
    EXPECT_FALSE(stick->changing);
  }
}

TEST_F(TouchTest, KnobStickIgnoresAPressOutsideItsArea) {
  auto* stick = build("Prefabs/UI/JoystickV1")->getComponent<IJoystickV1>();
  const glm::vec2 c = centre(stick->gameObject());
  // The press lands 300 units to the side and the held pointer then moves onto the stick. Only
  // where the press began counts.
  ui.mouse({{c + glm::vec2(300, 0), false}, {c + glm::vec2(300, 0), true}, {c, true}});
  EXPECT_FALSE(stick->isPointed);
  EXPECT_EQ(stick->x, 0.0f);
}

TEST_F(TouchTest, KnobStickSetValueCapsTheRadius) {
  auto* stick = build("Prefabs/UI/JoystickV1")->getComponent<IJoystickV1>();
  step();
  struct Case {
    glm::vec2 in, knob;
  };
  // SetValue works the other way round, value * 100 for the knob: (0.3, 0.4) gives exactly 50 and
  // is kept, while (1, 0) gives 100 and is cut to 50, so x reads back as 0.5.
  for (Case k : {Case{{0.3f, 0.4f}, {30, 40}}, Case{{1, 0}, {50, 0}}, Case{{-0.1f, 0}, {-10, 0}}}) {
    stick->SetValue(k.in.x, k.in.y);
    EXPECT_NEAR(stick->buttonRectTrans->anchoredPosition().x, k.knob.x, 1e-3);
    EXPECT_NEAR(stick->buttonRectTrans->anchoredPosition().y, k.knob.y, 1e-3);
    EXPECT_NEAR(stick->x, k.knob.x * 0.01f, 1e-5);
  }
  // Setting the value from code moves the knob but must not look like a pointer holding it.
  EXPECT_FALSE(stick->isPointed);
}

TEST_F(TouchTest, ArrowStickValueTable) {
  auto* stick = build("Prefabs/UI/JoystickV2")->getComponent<IJoystickV2>();
  step();
  struct Case {
    bool up, down, left, right;
    float x, y;
    bool held;
  };
  // Each held arrow adds half a unit on its axis, so up with left is (-0.5, 0.5). Opposite arrows
  // cancel to 0, yet the stick still counts as held because arrows are down.
  const Case cases[] = {
      {true, false, true, false, -0.5f, 0.5f, true}, {false, false, false, false, 0, 0, false},
      {false, true, false, true, 0.5f, -0.5f, true}, {true, true, false, false, 0, 0, true},
      {false, false, true, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    // Written straight into the array in the order up, down, left, right; the step then works out
    // x, y and isPointed from it.
    stick->values = {c.up, c.down, c.left, c.right};
    step();
    EXPECT_EQ(stick->x, c.x);
    EXPECT_EQ(stick->y, c.y);
    EXPECT_EQ(stick->isPointed, c.held);
  }
}

TEST_F(TouchTest, ArrowStickPressedByPointerAndByCode) {
  auto* stick = build("Prefabs/UI/JoystickV2")->getComponent<IJoystickV2>();
  step();
  const glm::vec2 up = centre(stick->gameObject()->child(0));
  ui.mouse({{up, false}, {up, true}});
  EXPECT_TRUE(stick->values[IJoystickV2::Up]);
  step();
  EXPECT_EQ(stick->y, 0.5f);
  ui.mouse({{up, false}});
  step();
  EXPECT_FALSE(stick->isPointed);

  stick->SetValue(-0.5f, 0);
  EXPECT_EQ(stick->x, -0.5f);
  // SetValue also presses the arrow's own button, so the button state and the stick value agree.
  EXPECT_TRUE(stick->pressButtons[IJoystickV2::Left]->value);
  stick->SetValue(0.5f, 0);  // right pressed, left left as it was
  step();
  EXPECT_EQ(stick->x, 0.0f);
  // 0.1 is too small to press an arrow and releases both of them, whereas the 0.5 above left the
  // opposite arrow alone.
  stick->SetValue(0.1f, 0);
  EXPECT_FALSE(stick->values[IJoystickV2::Left]);
  EXPECT_FALSE(stick->values[IJoystickV2::Right]);
  EXPECT_EQ(stick->x, 0.0f);
}

TEST_F(TouchTest, HoldButtonDraggedOffStaysPressedUntilTheRelease) {
  auto* button = build("Prefabs/UI/JoystickV2")->child(3)->getComponent<IPressButton>();
  step();  // the stick takes the buttons' listener at start; this test takes it back
  int calls = 0;
  button->setValueChangeListener([&] { ++calls; });
  const glm::vec2 at = centre(button->gameObject());
  // Pressed on the button, then dragged 400 units away while held. The listener is called once for
  // the press and not again for leaving the button.
  ui.mouse({{at, false}, {at, true}, {at + glm::vec2(400, 0), true}});
  EXPECT_TRUE(button->value);
  EXPECT_EQ(button->image->sprite(), button->trueSprite);
  EXPECT_EQ(calls, 1);
  ui.mouse({{at + glm::vec2(400, 0), false}});
  EXPECT_FALSE(button->value);
  EXPECT_EQ(button->image->sprite(), button->falseSprite);
  EXPECT_EQ(calls, 2);
  // The listener hears changes made by the pointer only, so the count stays at 2.
  button->setValue(true);  // from code: no call
  EXPECT_EQ(calls, 2);
}

class ZoomBarTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    cam2D = engine::GameObject::create("2D camera")->addComponent<engine::Camera>();
    cam2D->orthographic = true;
    cam2D->orthographicSize = 5;
    cam3D = engine::GameObject::create("3D camera")->addComponent<engine::Camera>();
    // The template is built without these cameras, so they are assigned before the first step,
    // when start reads the size of 5.
    bar = build("Prefabs/UI/ZoomBar")->getComponent<IZoomBar>();
    bar->camera2D = cam2D;
    bar->camera3D = cam3D;
    bar->camera3DTrans = cam3D->transform();
    step();  // start: the rect, canvas width (the screen's without a scaler) and start size
  }
  // Press on the bar and drag vertically by dy canvas units.
  void drag(float dy, bool release = true) {
    // Hover, press, move, and then a release unless the caller wants the bar held, as the aim and
    // overlay tests do to look at it in mid-drag.
    const glm::vec2 from = centre(bar->gameObject());
    std::vector<ui_test::UiWorld::Step> steps{{from, false}, {from, true}, {from + glm::vec2(0, dy), true}};
    if (release) steps.push_back({from + glm::vec2(0, dy), false});
    ui.mouse(steps);
  }
  // Plain pointers to objects that belong to the runtime. A test that destroys one of them must
  // not use its pointer after that.
  engine::Camera* cam2D = nullptr;
  engine::Camera* cam3D = nullptr;
  IZoomBar* bar = nullptr;
};

TEST_F(ZoomBarTest, BuilderDragFollowsThePointerWithinTheBoundsAndSwitchesToViewMode) {
  World::GameMode = World::GameMode_Builder;
  std::vector<int> modes;
  World::builderChangeMode = [&](int m) { modes.push_back(m); };
  struct Case {
    float dy, size;
  };
  // Dragging up makes the view smaller by 0.005 per unit: 200 units take 5 to 4, and 100 units
  // down give 5.5. 2000 up would reach -5 and stops at 0.5; 2000 down would reach 15 and stops at
  // 10.
  for (Case c : {Case{200, 4}, Case{2000, 0.5f}, Case{-2000, 10}, Case{-100, 5.5f}}) {
    // Set back for each case so that the results do not add up from one drag to the next.
    cam2D->orthographicSize = 5;
    drag(c.dy);
    EXPECT_NEAR(cam2D->orthographicSize, c.size, 1e-4) << "drag " << c.dy;
    EXPECT_FALSE(bar->IsDragging());
  }
  // back() on an empty vector is undefined, so this check has to stop the test first.
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.back(), IZoomBar::kBuilderModeView);
}

TEST_F(ZoomBarTest, ADragStartedOffTheBarNeverCapturesIt) {
  World::GameMode = World::GameMode_Builder;
  // The press begins 500 units beside the bar. Crossing the bar and moving 300 up with the button
  // held must then leave the size at 5.
  const glm::vec2 off = centre(bar->gameObject()) + glm::vec2(500, 0);
  ui.mouse({{off, false},
            {off, true},
            {centre(bar->gameObject()), true},
            {centre(bar->gameObject()) + glm::vec2(0, 300), true}});
  EXPECT_FALSE(bar->IsDragging());
  EXPECT_EQ(cam2D->orthographicSize, 5.0f);
}

TEST_F(ZoomBarTest, AimModeFieldOfViewStaysWithinTwoAndSixty) {
  World::GameMode = World::GameMode_Freedom;
  World::activeCamera = 2;
  // Game mode, active camera and this hook together put the bar in aim mode. TouchTest resets the
  // last two and the base fixture the first.
  IZoomBar::hooks.subCameraIsAimMode = [] { return true; };
  cam3D->fieldOfView = 2;
  drag(100);  // above the start: narrower, but already at 2
  EXPECT_EQ(cam3D->fieldOfView, 2.0f);
  drag(-200, false);  // below: widens every frame it is held, up to 60
  // 80 more held frames at one spot. The pointer no longer moves, yet the field of view goes on
  // widening until it meets the bound.
  ui.mouse(std::vector<ui_test::UiWorld::Step>(80, {centre(bar->gameObject()) + glm::vec2(0, -200), true}));
  EXPECT_EQ(cam3D->fieldOfView, 60.0f);
}

TEST_F(ZoomBarTest, OverTheBarTheSeaSceneGoesBackToToolModeZero) {
  World::GameMode = World::GameMode_Freedom;
  std::vector<int> modes;
  World::poolerChangeMode = [&](int m) { modes.push_back(m); };
  // A single frame with the pointer over the bar and nothing pressed is enough, and it gives
  // exactly one call.
  ui.mouse({{centre(bar->gameObject()), false}});
  EXPECT_EQ(modes, std::vector<int>{IZoomBar::kToolModeDefault});
}

TEST_F(ZoomBarTest, TheBuilderMovesFragmentsWhileOneIsBeingPlaced) {
  World::GameMode = World::GameMode_Builder;
  std::vector<int> modes;
  World::builderChangeMode = [&](int m) { modes.push_back(m); };
  ui.mouse({{centre(bar->gameObject()), false}});
  // Hovering alone changes no mode in the builder; the same hover does once the hook reports that
  // parts are being loaded.
  EXPECT_TRUE(modes.empty());
  IZoomBar::hooks.builderIsLoadParts = [] { return true; };
  ui.mouse({{centre(bar->gameObject()), false}});
  EXPECT_EQ(modes, std::vector<int>{IZoomBar::kBuilderModeMoveParts});
}

TEST_F(ZoomBarTest, ALaterBarHandsOverItsCamerasAndIsDiscarded) {
  engine::GameObject* oldCamera = cam2D->gameObject();
  engine::Runtime::current().destroy(oldCamera);
  // Destruction takes effect during this step. The bar's own reference then reads as empty,
  // whereas the fixture's cam2D still holds the old address and is not used below.
  step();
  EXPECT_FALSE(bar->camera2D);  // went with its scene
  auto* newCam = engine::GameObject::create("new 2D camera")->addComponent<engine::Camera>();
  newCam->orthographicSize = 3;
  engine::GameObject* second = engine::GameObject::create("second bar", ui.canvasObject);
  engine::ui::ensureRectTransform(second);
  // Fields are in place before awake, as when a document builds the bar.
  {
    // The batch holds awake back until the end of this block. Without it, awake would run inside
    // addComponent, before camera2D is assigned, and the second bar would have no camera to hand
    // over.
    engine::Runtime::AwakeBatch batch(ui.rt);
    second->addComponent<IZoomBar>()->camera2D = newCam;
  }
  step();
  // The first bar remains the instance and takes the new camera, so the size it reports is the new
  // camera's 3 and no longer 5.
  EXPECT_EQ(IZoomBar::instance.get(), bar);
  EXPECT_EQ(bar->camera2D.get(), newCam);
  EXPECT_EQ(bar->CurrentOrthoSize(), 3.0f);
}

TEST_F(ZoomBarTest, TheDebugOverlayShowsTheBarsStateOnlyWhileGizmosAreOn) {
  World::GameMode = World::GameMode_Builder;
  step();
  // The overlay does not exist until it is first needed, so the getter gives null here and an
  // object after the step with gizmos on.
  EXPECT_EQ(bar->debugOverlay(), nullptr) << "nothing is drawn while the overlay is off";
  bar->enableGizmos = true;
  bar->gizmoColor = {1, 0, 0, 0.5f};
  cam3D->fieldOfView = 45;
  step();
  engine::GameObject* overlay = bar->debugOverlay();
  ASSERT_TRUE(overlay && overlay->activeInHierarchy());
  auto* area = dynamic_cast<engine::ui::RectTransform*>(overlay->find("area")->transform());
  ASSERT_TRUE(area);
  // The bar's `rect` carries its width in z and its height in w.
  EXPECT_EQ(area->rect().width, bar->rect.z);
  EXPECT_EQ(area->rect().height, bar->rect.w);
  EXPECT_EQ(area->worldRect().x, dynamic_cast<engine::ui::RectTransform*>(bar->transform())->worldRect().x);
  EXPECT_EQ(area->gameObject()->getComponent<engine::ui::Image>()->color(), bar->gizmoColor);
  auto* text = overlay->find("state/Text")->getComponent<engine::ui::Text>();
  ASSERT_TRUE(text);
  // The whole text is compared, so the formats count too: three decimals for the size and the
  // camera's z, one for the field of view. The mode line reads 0 because nothing has been dragged
  // yet.
  EXPECT_EQ(text->text(),
            "IZoomBar 状态\n鼠标在区域内: False\n拖动中: False\n当前模式: 0\n正交大小: 5.000\nFOV: "
            "45.0\n相机Z: 0.000");

  // Left held so that the overlay reports a running drag. 200 units up take the size from 5 to 4,
  // as in the builder table.
  drag(200, /*release=*/false);
  EXPECT_NE(text->text().find("鼠标在区域内: True\n拖动中: True"), std::string::npos) << text->text();
  EXPECT_NE(text->text().find("正交大小: 4.000"), std::string::npos) << text->text();
  // The overlay is drawn over the canvas but never takes the pointer.
  const engine::Rect panel =
      dynamic_cast<engine::ui::RectTransform*>(overlay->find("state")->transform())->worldRect();
  EXPECT_EQ(ui.events().raycast({panel.x + 20, panel.y + 20}), nullptr);

  bar->enableGizmos = false;
  step();
  // Switching off only deactivates the overlay; the object still exists, so the pointer taken
  // earlier can be used here.
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(ZoomBarTest, OnlyABarAtASceneRootPersists) {
  // The bar under the canvas stays in its scene with the canvas.
  EXPECT_EQ(ui.canvasObject->scene(), ui.rt.activeScene());
  // The fixture's bar has to go first, or the new one would be the later bar and be discarded in
  // its favour.
  engine::Runtime::current().destroy(bar->gameObject());
  step();
  engine::GameObject* root = engine::GameObject::create("root bar");
  engine::ui::ensureRectTransform(root);
  root->addComponent<IZoomBar>();
  step();
  EXPECT_EQ(IZoomBar::instance.get(), root->getComponent<IZoomBar>());
  // At the scene root the bar is moved to the persistent scene, unlike the one under the canvas.
  EXPECT_EQ(root->scene(), ui.rt.persistentScene());
}

TEST_F(TouchTest, WheelZoomStaysWithinItsBounds) {
  auto* camObject = engine::GameObject::create("Main Camera");
  camObject->setTag("MainCamera");
  auto* cam = camObject->addComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  auto* move = camObject->addComponent<CameraMove>();
  step();
  ASSERT_EQ(move->mainCamera.get(), cam);
  // Sets the wheel axis anew in every one of the given frames, so the zoom is applied once per
  // frame.
  auto wheel = [&](float axis, int frames) {
    ui.rt.runFrames(frames, 1.0f / 60.0f,
                    [&](int, engine::Input& in) { in.setAxis("Mouse ScrollWheel", axis); });
  };
  // The size falls by the axis value, 5 - 0.1 = 4.9. Ten frames of 1.0 would then pass zero and
  // are held at 0.5, and ten frames of -3 would add 30 but end at 15.8.
  wheel(0.1f, 1);
  EXPECT_NEAR(cam->orthographicSize, 4.9f, 1e-5);
  wheel(1.0f, 10);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 0.5f);
  wheel(-3.0f, 10);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 15.8f);
}

}  // namespace
