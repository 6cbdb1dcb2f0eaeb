// The 2D view's wave banner (label, slide-in, hold, slide-out, listener) and its camera (wheel
// zoom within its limits, right-button and two-finger drag, rest while the 3D view leads).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameSetting.h"
#include "game/Pooler/2D/PoolerCamera2D.h"
#include "game/Pooler/2D/WaveMono.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/Pooler/HudKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::ILang;
using game::PoolerCamera2D;
using game::WaveMono;

// Waves 1 and 2 take their number from the language table, while 4 and 12 are written as digits;
// head and tail are the same for all of them.
TEST(WaveBanner, LabelSpellsOutTheFirstThreeWaves) {
  hud_test::HudCanvas hud;  // the language tables as the scene has them
  const std::string head = ILang::get("wave1"), tail = ILang::get("wave2");
  EXPECT_EQ(WaveMono::label(2), head + ILang::get("number2") + tail);
  EXPECT_EQ(WaveMono::label(1), head + ILang::get("number1") + tail);
  EXPECT_EQ(WaveMono::label(12), head + "12" + tail);
  EXPECT_EQ(WaveMono::label(4), head + "4" + tail);
}

// The AI flag is static and outlives the scene, so the destructor clears it; otherwise a later
// test would start with boats on.
class WaveBannerRun : public ::testing::Test {
 protected:
  ~WaveBannerRun() override { game::GameSetting::isCreateAi = false; }
  // The flag is set before the prefab is added, because the banner decides in its first frame
  // whether to show wave 1. The listener stores the x position at the moment of the call, so one
  // vector proves both how often it fired and where the banner stood.
  WaveMono* banner(bool ai) {
    game::GameSetting::isCreateAi = ai;
    WaveMono* w = hud.add("Prefabs/Pooler/Wave")->getComponent<WaveMono>();
    w->setShowFinishedListener([this, w] { finishedAt.push_back(w->rectTrans->anchoredPosition().x); });
    return w;
  }
  // Frames of 0.01 s until the banner's step leaves `step`.
  int framesIn(WaveMono& w, int step) {
    // The count includes the frame in which the step changes, and is 0 if the banner is already in
    // another step. The cap of 10000 frames ends the loop when a banner never moves on.
    int n = 0;
    while (w.step == step && n < 10000) {
      hud.frames(1, 0.01f);
      ++n;
    }
    return n;
  }

  hud_test::HudCanvas hud;
  std::vector<float> finishedAt;
};

// The three counts are chained: each starts in the frame where the previous step ended, so their
// order can't change. A slide of 1380 units at 10 units a frame takes about 138 frames, and the
// tolerance allows two frames either way.
TEST_F(WaveBannerRun, SlidesInHolds100FramesSlidesOutThenCallsOnce) {
  WaveMono* w = banner(true);
  hud.frames(1, 0.01f);  // start: wave 1 begins with AI boats on
  EXPECT_EQ(w->step, WaveMono::SlidingIn);
  EXPECT_EQ(w->text->text(), WaveMono::label(1));
  const int in = framesIn(*w, WaveMono::SlidingIn);
  EXPECT_NEAR(in * 0.01f, 1.38f, 0.021f);  // 1380 units at 1000 a second, to the frame
  // The slide-in ends past zero and is not snapped back to it, hence a negative x.
  EXPECT_LT(w->rectTrans->anchoredPosition().x, 0.0f);
  EXPECT_EQ(framesIn(*w, WaveMono::Holding), 100);
  const int out = framesIn(*w, WaveMono::SlidingOut);
  EXPECT_NEAR(out * 0.01f, 1.38f, 0.021f);
  ASSERT_EQ(finishedAt.size(), 1u);
  EXPECT_FLOAT_EQ(finishedAt[0], WaveMono::kOffset);  // put back right before the call
  EXPECT_EQ(w->step, WaveMono::Idle);
  hud.frames(300, 0.01f);
  EXPECT_EQ(finishedAt.size(), 1u);
}

TEST_F(WaveBannerRun, WithoutAiBoatsNoBannerRunsUntilAsked) {
  WaveMono* w = banner(false);
  hud.frames(200, 0.01f);
  EXPECT_EQ(w->step, WaveMono::Idle);
  EXPECT_FLOAT_EQ(w->rectTrans->anchoredPosition().x, WaveMono::kOffset);
  w->startShow(12);
  // The text is set by the call itself, before any frame runs; only the movement needs frames.
  EXPECT_EQ(w->text->text(), WaveMono::label(12));
  hud.frames(2, 0.01f);
  EXPECT_LT(w->rectTrans->anchoredPosition().x, WaveMono::kOffset);
}

// The camera is assigned before the first frame, since the control switches itself off when it
// starts without one.
class Camera2D : public ::testing::Test {
 protected:
  Camera2D() {
    engine::GameObject* g = engine::GameObject::create("Main Camera");
    camera = g->addComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    control = g->addComponent<PoolerCamera2D>();
    control->mainCamera = camera;
    hud.frames(1);
  }
  ~Camera2D() override { game::World::activeCamera = 0; }
  // The wheel turns for exactly one frame. The second frame clears the axis, so the same turn
  // isn't counted again by later frames.
  void scroll(float wheel) {
    hud.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) { in.setAxis("Mouse ScrollWheel", wheel); });
    hud.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) { in.clearAxis("Mouse ScrollWheel"); });
  }

  hud_test::HudCanvas hud;
  engine::Camera* camera = nullptr;
  PoolerCamera2D* control = nullptr;
};

TEST_F(Camera2D, WheelZoomStopsAtTheLimits) {
  EXPECT_FLOAT_EQ(control->currentSize, 5.0f);
  // Each row goes on from the size the last one left: 5 - 2 = 3, 3 - 10 stops at 0.5, 0.5 + 1 =
  // 1.5, 1.5 + 40 stops at 15.8, 15.8 - 0.5 = 15.3.
  const struct { float wheel, size; } steps[] = {{2, 3}, {10, 0.5f}, {-1, 1.5f}, {-40, 15.8f}, {0.5f, 15.3f}};
  for (const auto& s : steps) {
    scroll(s.wheel);
    EXPECT_FLOAT_EQ(camera->orthographicSize, s.size) << s.wheel;
  }
}

TEST_F(Camera2D, RestsWhileThe3DViewLeadsOrThePointerIsOnTheHud) {
  game::World::activeCamera = 2;
  scroll(2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
  game::World::activeCamera = 1;  // 2D main again
  auto* button = ui_test::UiWorld::rect(hud.canvasObject, "button", {0, 0}, {0, 0}, {0, 0}, {200, 200});
  button->gameObject()->addComponent<engine::ui::Image>();
  // The pointer gets a frame of its own to settle over the button before the wheel turns.
  hud.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setMousePosition({100, 100}); });
  scroll(2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
  hud.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setMousePosition({600, 400}); });
  scroll(2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.0f);
}

TEST_F(Camera2D, RightButtonDragMovesTheViewAgainstThePointer) {
  const glm::vec3 start = camera->transform()->position();
  // The first point only sets where the drag begins. The next two add up to 100 px right and 40 px
  // down, which move the view by -1.0 and +0.4.
  const glm::vec2 path[] = {{600, 300}, {650, 300}, {700, 260}};
  for (glm::vec2 p : path)
    hud.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
      in.setMousePosition(p);
      in.setMouseButton(1, true);
    });
  EXPECT_NEAR(camera->transform()->position().x, start.x - 1.0f, 1e-4f);  // 100 px x -0.01
  EXPECT_NEAR(camera->transform()->position().y, start.y + 0.4f, 1e-4f);
  hud.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setMouseButton(1, false); });
  // Zero means that no drag is under way. If the old point (700, 260) were kept, the press at
  // (100, 100) below would throw the view 6 units sideways.
  EXPECT_EQ(control->lastPonitPos, glm::vec3(0.0f));
  // A new drag starts where the pointer is now: no jump.
  const glm::vec3 at = camera->transform()->position();
  hud.rt.runFrames(1, 0.02f, [](int, engine::Input& in) {
    in.setMousePosition({100, 100});
    in.setMouseButton(1, true);
  });
  EXPECT_NEAR(glm::length(camera->transform()->position() - at), 0.0f, 1e-5f);
}

TEST_F(Camera2D, TwoFingersDragOneFingerDoesNot) {
  // The second finger keeps 80 px to the right of the first, so both move together and the gap
  // never changes.
  auto touches = [](glm::vec2 first, int count, engine::TouchPhase phase) {
    std::vector<engine::Touch> t{{.fingerId = 0, .position = first, .phase = phase}};
    if (count == 2) t.push_back({.fingerId = 1, .position = first + glm::vec2(80, 0), .phase = phase});
    return t;
  };
  const glm::vec3 start = camera->transform()->position();
  for (glm::vec2 p : {glm::vec2(600, 300), glm::vec2(620, 300)})
    hud.rt.runFrames(
        1, 0.02f, [&](int, engine::Input& in) { in.setTouches(touches(p, 1, engine::TouchPhase::Moved)); });
  EXPECT_EQ(camera->transform()->position(), start);
  // Again the first frame only marks the start; the 50 px upwards in the second lower the view by
  // 0.5.
  for (glm::vec2 p : {glm::vec2(600, 300), glm::vec2(600, 350)})
    hud.rt.runFrames(
        1, 0.02f, [&](int, engine::Input& in) { in.setTouches(touches(p, 2, engine::TouchPhase::Moved)); });
  EXPECT_NEAR(camera->transform()->position().y, start.y - 0.5f, 1e-4f);
  hud.rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
    in.setTouches(touches({600, 350}, 1, engine::TouchPhase::Ended));
  });
  EXPECT_EQ(control->lastPonitPos, glm::vec3(0.0f));
}

// This test does without the fixture, which would supply a camera.
TEST(Camera2DSetUp, WithoutACameraItSaysSoAndStops) {
  hud_test::HudCanvas hud;
  testing_support::LogCapture log;
  auto* control = engine::GameObject::create("Main Camera")->addComponent<PoolerCamera2D>();
  hud.frames(1);
  EXPECT_FALSE(control->enabled());
  EXPECT_TRUE(log.contains("[CameraMove] 找不到主摄像机！"));
}

}  // namespace
