// The alert panel: its button layout and label texts per language, its actions, and how a
// Chinese message draws.
#include "game/Utils/AlertBox.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "tests/game/Utils/Widgets/WidgetFixture.h"
#include "tests/support/GlyphInk.h"

using game::AlertBox;

namespace {

class AlertBoxTest : public widget_test::WidgetTest {
 protected:
  // Builds the panel from its prefab and returns the instance it published while being created.
  // This is null if the prefab did not build, hence the ASSERT in each test before the pointer is
  // used.
  AlertBox* box() {
    build("Prefabs/UI/AlertBox");
    return AlertBox::instance.get();
  }
};

TEST_F(AlertBoxTest, IsHiddenAtCreationAndPublishesItself) {
  AlertBox* a = box();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->isShown());
  EXPECT_TRUE(a->confirmRT);
}

TEST_F(AlertBoxTest, LayoutAndLabelsFollowTheCancelLabelAndTheLanguage) {
  struct Case {
    int lang;
    const char* confirm;
    const char* cancel;
    const char* shownConfirm;
    const char* shownCancel;
    bool twoButtons;
  };
  // In languages 0 and 1 the two Chinese standard labels are shown in English, and in language 2
  // they stay as given. Custom labels such as Retry or OK pass through unchanged. An empty cancel
  // label means a panel with one button.
  const Case cases[] = {
      {0, "确定", "取消", "Confirm", "Cancel", true},
      {1, "确定", "取消", "Confirm", "Cancel", true},
      {2, "确定", "取消", "确定", "取消", true},
      {0, "确定", "", "Confirm", "", false},
      {2, "确定", "", "确定", "", false},
      {0, "Retry", "Quit", "Retry", "Quit", true},
      {1, "OK", "", "OK", "", false},
  };
  AlertBox* a = box();
  ASSERT_NE(a, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lang) + " " + c.confirm + "/" + c.cancel);
    game::GameSetting::lang = c.lang;
    // The same box serves all the cases, so going from one button back to two also checks that the
    // cancel button returns and the confirm button moves again.
    a->Show("message", {}, c.confirm, {}, c.cancel);
    EXPECT_TRUE(a->isShown());
    EXPECT_EQ(a->msg->text(), "message");
    EXPECT_EQ(a->confirm->text(), c.shownConfirm);
    EXPECT_EQ(a->cancel->text(), c.shownCancel);
    EXPECT_EQ(a->cancelButton->gameObject()->activeSelf(), c.twoButtons);
    // Alone, the confirm button sits at x 0; with a cancel button beside it, it moves 61 to the
    // right.
    EXPECT_FLOAT_EQ(a->confirmRT->anchoredPosition().x, c.twoButtons ? 61.0f : 0.0f);
    EXPECT_FLOAT_EQ(a->confirmRT->anchoredPosition().y, 24.0f);  // the template's y stays
  }
}

TEST_F(AlertBoxTest, EachButtonRunsOnlyItsOwnActionAndCloses) {
  AlertBox* a = box();
  ASSERT_NE(a, nullptr);
  int confirmed = 0, cancelled = 0;
  step();
  a->Show(
      "delete?", [&] { ++confirmed; }, "确定", [&] { ++cancelled; }, "取消");
  // The step after Show lets the new layout take effect before the button's centre is worked out
  // for the click.
  step();
  ui.click(centre(a->cancelButton->gameObject()));
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(a->isShown());

  // The counters carry on from the first round: confirmed goes from 0 to 1 while cancelled must
  // stay at 1.
  a->Show(
      "again?", [&] { ++confirmed; }, "确定", [&] { ++cancelled; }, "取消");
  step();
  ui.click(centre(a->confirmButton->gameObject()));
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(a->isShown());
}

TEST_F(AlertBoxTest, ASecondShowReplacesTheActionsAndAMissingActionStillCloses) {
  AlertBox* a = box();
  ASSERT_NE(a, nullptr);
  int first = 0;
  step();
  a->Show(
      "one", [&] { ++first; }, "OK");
  // Shown over the first message without an answer in between. Its empty action must replace the
  // earlier one, so the click runs nothing, leaves first at 0 and still closes the panel.
  a->Show("two", {}, "OK");
  step();
  ui.click(centre(a->confirmButton->gameObject()));
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(a->isShown());
}

TEST_F(AlertBoxTest, NotImplementedSpeaksThePlayersLanguage) {
  AlertBox* a = box();
  ASSERT_NE(a, nullptr);
  game::GameSetting::lang = 2;
  // The language is read when the panel is shown, so the call is repeated after lang changes.
  AlertBox::ShowNotImplemented();
  EXPECT_EQ(a->msg->text(), "功能尚未实现，敬请期待下个版本");
  EXPECT_EQ(a->cancel->text(), "取消");
  game::GameSetting::lang = 0;
  AlertBox::ShowNotImplemented();
  EXPECT_EQ(a->msg->text(), "This function is not implemented yet, please wait for the next version");
  EXPECT_EQ(a->confirm->text(), "Confirm");
  EXPECT_EQ(a->cancel->text(), "Cancel");
  EXPECT_TRUE(a->cancelButton->gameObject()->activeSelf());
}

// Rendered off-screen: the panel sprite shows, and the Chinese message draws each glyph's own
// shape (the font has every one of them, so none is a missing-glyph box).
TEST(AlertBoxRender, AChineseMessageDrawsOnThePanel) {
  widget_test::registerOnce();
  constexpr int kW = 640, kH = 360;
  auto window = engine::Window::open(
      {.title = "alert", .width = kW, .height = kH, .visible = false, .resizable = false, .vsync = false});
  // Skipped before lang or the scene is touched, so there is nothing to put back on this path.
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context can be created here";
  // lang is static and shared with the other tests, so its value is kept here and put back at the
  // end.
  const int savedLang = game::GameSetting::lang;
  {
    // The runtime and its render system use the window, so they are destroyed first, at the end of
    // this block.
    engine::Runtime rt;
    auto* render = rt.addSystem(std::make_unique<engine::RenderSystem>(rt, *window));
    engine::GameObject::create("Camera")->addComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    ASSERT_NE(engine::instantiate("Prefabs/UI/AlertBox", canvas), nullptr);
    AlertBox* a = AlertBox::instance.get();
    ASSERT_NE(a, nullptr);
    game::GameSetting::lang = 2;
    a->Show("潜艇已准备下潜", {}, "确定", {}, "取消");
    rt.runFrame(1.0f / 60.0f);
    // A capture is requested first, filled by the next frame and only then taken. The frame before
    // the request has already drawn the message once.
    render->requestCapture();
    rt.runFrame(1.0f / 60.0f);
    auto shot = render->takeCapture();
    ASSERT_TRUE(shot);
    for (char32_t cp : std::u32string(U"潜艇已准备下潜")) EXPECT_TRUE(a->msg->font()->hasGlyph(cp));
    EXPECT_EQ(a->msg->layout().glyphs.size(), 7u);
    // Missing-glyph boxes would all look alike and bring this count down, even though seven glyphs
    // were laid out.
    EXPECT_EQ(testing_support::distinctShapes(*a->msg), 6u) << "six different characters, one twice";
    // A pixel counts as ink when red, green and blue are all above 160, which the light text
    // reaches and the navy panel does not.
    const testing_support::GlyphInk ink = testing_support::compareWithAtlas(
        *a->msg, *shot, [](const uint8_t* p) { return p[0] > 160 && p[1] > 160 && p[2] > 160; });
    // The first limit makes sure enough ink was found for the ratios to mean something. Missing
    // and stray pixels may each reach just under 5 percent of it: with 1000 agreeing, fewer than
    // 50.
    EXPECT_GT(ink.agree, 600);
    EXPECT_LT(ink.missing, ink.agree / 20);
    EXPECT_LT(ink.stray, ink.agree / 20);
    // The panel's navy fill at a spot between message and buttons; the black background outside it.
    const uint8_t* panel = shot->pixel(kW / 2 - 180, kH / 2 - 20);
    EXPECT_GT(panel[2], panel[0]);
    EXPECT_GT(panel[2], 40);
    const uint8_t* outside = shot->pixel(10, 10);
    EXPECT_LT(outside[0] + outside[1] + outside[2], 10);
  }
  game::GameSetting::lang = savedLang;
}

}  // namespace
