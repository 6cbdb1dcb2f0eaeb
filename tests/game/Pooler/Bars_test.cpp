// HUD bars under a scripted mouse: the roll bar springs back, the power bar holds, the direction
// switch snaps; the touch rectangles, and the two layout components.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "game/GameSetting.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Gui/CanvasPlatformChange.h"
#include "game/Pooler/Gui/DirectionBar.h"
#include "game/Pooler/Gui/PitchBar.h"
#include "game/Pooler/Gui/PoolerAutoVisible.h"
#include "game/Pooler/PoolerUI.h"
#include "game/World.h"
#include "tests/engine/ui/UiFixture.h"

using namespace game;
using engine::ui::RectTransform;

namespace {

// Feeds scripted mouse frames to HUD bars on a 1920 by 1080 canvas and compares their values,
// handle places and listener calls. makeBar builds a bar with its handle, hooks up the listener
// and runs one frame, after which the touch rectangle can be read. Bars that offer getValue report
// into the shared calls list, so its order and length show when a listener ran. The last two tests
// use the same canvas for the layout components.
class BarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::setHeadlessSize(1920, 1080);
    PoolerUI::run().canvasW = 1920;  // canvas units = screen pixels
  }
  // These settings are static and outlive the fixture, so a test that changed the camera mode or
  // the platform would otherwise carry over into the next one.
  void TearDown() override {
    engine::Screen::setHeadlessSize(1280, 720);
    World::activeCamera = 0;
    GameSetting::isAndroid = false;
  }

  // A bar at `pos` (anchored at `anchor`, pivot bottom-left) with a handle child at `handle`.
  template <class Bar>
  Bar* makeBar(glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, glm::vec2 handle) {
    RectTransform* r = ui_test::UiWorld::rect(ui.canvasObject, "bar", anchor, {0, 0}, pos, size);
    RectTransform* h =
        ui_test::UiWorld::rect(r->gameObject(), "handle", {0, 0}, {0.5f, 0.5f}, handle, {20, 20});
    auto* bar = r->gameObject()->addComponent<Bar>();
    bar->barRectTrans = h;
    // DirectionBar is read through getDirectionValue, so this branch is meant to drop out for a
    // bar without getValue at compile time; a test of such a bar adds its own listener.
    if constexpr (requires { bar->getValue(); })
      bar->addListener([this, bar] { calls.push_back(bar->getValue()); });
    // The handle has to be assigned before this frame, because the bar starts in it.
    ui.rt.runFrames(1, 1.0f / 60.0f);  // start
    return bar;
  }

  // Members are built in order and destroyed in reverse, so the run exists before the UI world and
  // outlasts the bars in it.
  game::SeaRun run;  // the HUD's sea run
  ui_test::UiWorld ui{{1920, 1080}};
  std::vector<float> calls;
};

TEST_F(BarsTest, RollBarFollowsTheDragAndSpringsBackToTheMiddle) {
  auto* bar = makeBar<BarHorizontalLeft>({0, 0}, {100, 50}, {400, 60}, {200, 30});
  EXPECT_EQ(bar->rect, glm::vec4(100, 50, 400, 60));
  // The bar spans x from 100 to 500, so the press at 300 is the middle, 0.5, and the release at 20
  // is held at 0.
  ui.dragMouse({300, 80}, {20, 80}, 4);  // past the left end
  ASSERT_GE(calls.size(), 3u);
  // The loop stops before the last call, which is the spring back and rises from 0 to 0.5.
  for (size_t i = 1; i + 1 < calls.size(); ++i) EXPECT_LE(calls[i], calls[i - 1]);
  EXPECT_FLOAT_EQ(calls[calls.size() - 2], 0.0f);
  EXPECT_FLOAT_EQ(calls.back(), 0.5f);  // one call on release, at the middle
  EXPECT_FLOAT_EQ(bar->getValue(), 0.5f);
  EXPECT_FALSE(bar->isClickBar);
}

TEST_F(BarsTest, APressOutsideLeavesTheBarAloneForTheWholeDrag) {
  auto* bar = makeBar<BarHorizontalLeft>({0, 0}, {100, 50}, {400, 60}, {200, 30});
  // The press at 700 is beyond the right end at 500 and the release at 150 is inside. Where the
  // press began decides, not where the pointer is now.
  ui.dragMouse({700, 80}, {150, 80}, 3);  // crosses the bar while held
  EXPECT_TRUE(calls.empty());
  EXPECT_FLOAT_EQ(bar->getValue(), 0.5f);
}

TEST_F(BarsTest, RightBarRectangleIsPlacedFromTheCanvasRightEdge) {
  auto* bar = makeBar<BarHorizontalRight>({1, 0}, {-500, 50}, {400, 60}, {200, 30});
  // The anchor is the right edge, so the left side is 1920 - 500 = 1420. The press below at 1520
  // is then 100 of 400, or 0.25.
  EXPECT_EQ(bar->rect, glm::vec4(1420, 50, 400, 60));
  // The first frame has the button up, so the second is seen as a new press.
  ui.mouse({{{1520, 80}, false}, {{1520, 80}, true}});
  EXPECT_FLOAT_EQ(bar->getValue(), 0.25f);
  bar->setValue(0.9f);  // no clamp, no call
  EXPECT_FLOAT_EQ(bar->getValue(), 0.9f);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BarsTest, PowerBarHoldsWhereItIsLeftAndClampsItsSetters) {
  auto* bar = makeBar<BarVertical>({1, 0}, {-200, 100}, {80, 500}, {40, 0});
  EXPECT_EQ(bar->rect, glm::vec4(1720, 100, 80, 500));
  ui.dragMouse({1760, 110}, {1760, 500}, 3);  // 400 of 500
  ASSERT_FALSE(calls.empty());
  EXPECT_FLOAT_EQ(calls.back(), 0.8f);
  // Further frames after the release show that the value stays, unlike the bars that spring back.
  ui.rt.runFrames(3, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(bar->getValue(), 0.8f);
  const size_t n = calls.size();
  // 0.8 + 0.3 would be 1.1 and is held at 1; the -2 below is held at 0.
  bar->addValue(0.3f);
  EXPECT_FLOAT_EQ(bar->getValue(), 1.0f);
  bar->setValue(-2);
  EXPECT_FLOAT_EQ(bar->getValue(), 0.0f);
  EXPECT_EQ(calls.size(), n);  // setters never call the listener
}

TEST_F(BarsTest, PointerIsScaledToCanvasUnits) {
  PoolerUI::run().canvasW = 960;  // half the screen width: screen (3440, ...) lands at canvas 1720
  auto* bar = makeBar<BarVertical>({1, 0}, {-200, 100}, {80, 500}, {40, 0});
  EXPECT_EQ(bar->rect.x, 760.0f);
  // Both axes are halved. Height 200 is 100 above the bar's bottom, and 100 of 500 is 0.2.
  ui.mouse({{{1600, 400}, false}, {{1600, 400}, true}});  // canvas (800, 200)
  EXPECT_FLOAT_EQ(bar->getValue(), 0.2f);
}

TEST_F(BarsTest, PitchBarSpringsBackToTheMiddle) {
  auto* bar = makeBar<PitchBar>({1, 0}, {-200, 100}, {80, 400}, {40, 200});
  // The button is still down when this call ends, so the pressed state can be checked before the
  // next call lets go. Height 150 is 50 of 400, or 0.125.
  ui.mouse({{{1760, 150}, false}, {{1760, 150}, true}});
  EXPECT_TRUE(bar->isClickBar());
  EXPECT_FLOAT_EQ(bar->getValue(), 0.125f);
  ui.mouse({{{1760, 150}, false}});
  EXPECT_FLOAT_EQ(bar->getValue(), 0.5f);
  EXPECT_FLOAT_EQ(calls.back(), 0.5f);
  EXPECT_FALSE(bar->isClickBar());
}

TEST_F(BarsTest, DirectionSwitchReadsAndSnapsToThreePlaces) {
  struct Case {
    float at;  // handle height at release, fraction of the bar
    int value;
    float snapped;
  };
  // 0.34 still reads as the middle and 0.2 as the lower place, so the lower border lies between
  // them; the upper one lies between 0.5 and 0.7.
  for (const Case& k :
       {Case{0.5f, 0, 0.5f}, Case{0.7f, 1, 1.0f}, Case{0.2f, -1, 0.0f}, Case{0.34f, 0, 0.5f}}) {
    calls.clear();
    auto* bar = makeBar<DirectionBar>({0, 0}, {100, 100}, {60, 300}, {30, 150});
    EXPECT_EQ(bar->rect.x, 900.0f);
    bar->addListener([&] { calls.push_back(static_cast<float>(bar->getDirectionValue())); });
    // The pointer goes to the middle of the touch rectangle, 900 + 30, and not to the object's own
    // x of 100.
    const glm::vec2 p{930, 100 + 300 * k.at};
    ui.mouse({{p, false}, {p, true}, {p, false}});
    EXPECT_EQ(bar->getDirectionValue(), k.value) << k.at;
    EXPECT_EQ(calls.size(), 2u) << "a drag frame and the release";
    EXPECT_NEAR(bar->barRectTrans->anchoredPosition().y, 300 * k.snapped, 1e-3) << k.at;
    // The listener refers to this round's bar variable and to the shared list, so the bar must be
    // gone before the round ends and the next one clicks.
    ui.rt.destroyImmediate(bar->gameObject());
  }
}

TEST_F(BarsTest, DirectionSwitchSnapsOnAnyReleaseAndSetterMovesOnlyForItsThreeValues) {
  auto* bar = makeBar<DirectionBar>({0, 0}, {100, 100}, {60, 300}, {30, 150});
  bar->barRectTrans->setAnchoredPosition({30, 250});                   // left between places by code
  ui.mouse({{{10, 10}, false}, {{10, 10}, true}, {{10, 10}, false}});  // a tap elsewhere
  EXPECT_TRUE(calls.empty());
  // 250 of 300 is about 0.83, in the upper part, so the release moves the handle to the top even
  // though the tap missed the bar.
  EXPECT_FLOAT_EQ(bar->barRectTrans->anchoredPosition().y, 300);
  bar->setDirectionValue(-1);
  EXPECT_FLOAT_EQ(bar->barRectTrans->anchoredPosition().y, 0);
  bar->setDirectionValue(2);
  // The value 2 is stored as given, but it has no place on the bar, so the handle stays at the 0
  // set by -1.
  EXPECT_EQ(bar->getDirectionValue(), 2);
  EXPECT_FLOAT_EQ(bar->barRectTrans->anchoredPosition().y, 0);
}

TEST_F(BarsTest, AutoVisibleParksTheObjectInTheLayoutsItIsHiddenIn) {
  RectTransform* r = ui_test::UiWorld::rect(ui.canvasObject, "inset", {0, 0}, {0, 0}, {40, 60}, {100, 100});
  auto* v = r->gameObject()->addComponent<PoolerAutoVisible>();
  v->VisibleIn3D = false;
  struct Case {
    int mode;
    bool visible;
  };
  // Hidden and visible modes alternate, so the object must also find its way back from the parked
  // place to (40, 60).
  for (Case k : {Case{2, false}, Case{0, true}, Case{3, false}, Case{1, true}}) {
    World::activeCamera = k.mode;
    ui.rt.runFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(v->visible(), k.visible) << k.mode;
    EXPECT_EQ(r->anchoredPosition(), k.visible ? glm::vec2(40, 60) : PoolerAutoVisible::kParked) << k.mode;
  }
  // The loop ended in mode 1, where the object is visible, so only this flag can hide it now.
  v->ManualUnvisible = true;
  ui.rt.runFrames(1, 1.0f / 60.0f);
  EXPECT_FALSE(v->visible());
}

TEST_F(BarsTest, CanvasPlatformChangeSetsThePhoneResolutionOnlyOnAndroid) {
  for (bool android : {false, true}) {
    // The flag must be set before the component is added: the resolution is checked right after
    // that, with no frame in between.
    GameSetting::isAndroid = android;
    auto* scaler = ui.canvasObject->getComponent<engine::ui::CanvasScaler>();
    if (!scaler) scaler = ui.canvasObject->addComponent<engine::ui::CanvasScaler>();
    // The second round finds the scaler of the first, so the resolution is put back before each
    // check.
    scaler->setReferenceResolution({1920, 1080});
    engine::GameObject::create("platform")->addComponent<CanvasPlatformChange>();
    EXPECT_EQ(scaler->referenceResolution(), android ? glm::vec2(1080, 480) : glm::vec2(1920, 1080));
  }
}

}  // namespace
