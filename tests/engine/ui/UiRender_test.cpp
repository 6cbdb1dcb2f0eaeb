/*
 * Draws a panel, a button and three labels over a camera's background in a hidden window, then
 * reads the frame back and checks its pixels. Flat areas are compared by exact colour. Text is
 * compared with the font's atlas through compareWithAtlas, which counts pixels that agree, are
 * missing or are stray. The test skips itself where no window can be opened.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/GlyphInk.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The panel is 300 wide, which leaves a strip of 100 pixels on the right where only the camera's
// background shows.
constexpr int kW = 400, kH = 200;

using testing_support::compareWithAtlas;
using Ink = testing_support::GlyphInk;

TEST(UiRender, APanelWithAButtonAndEnglishAndChineseLabelsDrawsOverTheCamera) {
  auto window = Window::open(
      {.title = "ui", .width = kW, .height = kH, .visible = false, .resizable = false, .vsync = false});
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context can be created here";
  {
    // The render system is given *window, so the runtime that owns it has to end before the window
    // does; the inner block sees to that.
    Runtime rt;
    auto* render = rt.addSystem(std::make_unique<RenderSystem>(rt, *window));
    auto* cam = GameObject::create("Camera")->addComponent<Camera>();
    cam->backgroundColor = {0, 0, 1, 1};

    auto* canvasObject = GameObject::create("Canvas");
    canvasObject->addComponent<Canvas>();
    auto* panel = ui_test::UiWorld::rect(canvasObject, "panel", {0, 0}, {0, 0}, {0, 0}, {300, 200});
    panel->gameObject()->addComponent<ui::Image>()->setColor({0.25f, 0.25f, 0.25f, 1});
    auto* buttonRect =
        ui_test::UiWorld::rect(panel->gameObject(), "button", {0, 0}, {0, 0}, {20, 20}, {120, 50});
    buttonRect->gameObject()->addComponent<ui::Image>()->setColor({1, 0, 0, 1});
    buttonRect->gameObject()->addComponent<Button>();
    auto* okRect = ui_test::UiWorld::rect(buttonRect->gameObject(), "label", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    okRect->stretchToParent();
    auto* ok = okRect->gameObject()->addComponent<Text>();
    ok->setText("OK");
    ok->setFontSize(24);
    ok->setAlignment(TextAnchor::MiddleCenter);
    auto* english =
        ui_test::UiWorld::rect(panel->gameObject(), "english", {0, 1}, {0, 1}, {20, -20}, {260, 50})
            ->gameObject()
            ->addComponent<Text>();
    english->setText("Dive deeper");
    english->setFontSize(32);
    auto* chinese =
        ui_test::UiWorld::rect(panel->gameObject(), "chinese", {0, 1}, {0, 1}, {20, -80}, {260, 60})
            ->gameObject()
            ->addComponent<Text>();
    chinese->setText("潜艇下潜");
    chinese->setFontSize(40);
    chinese->setColor({0, 1, 0, 1});
    // A u32string yields one code point per step, where the UTF-8 text would yield single bytes.
    // Three characters are enough, as the label's fourth repeats its first. A font without them
    // would make the ink counts below meaningless.
    for (char32_t cp : std::u32string(U"潜艇下")) ASSERT_TRUE(chinese->font()->hasGlyph(cp));

    // The request has to come before the frame it captures, and the picture is taken only after
    // that frame has run.
    render->requestCapture();
    rt.runFrame(1.0f / 60.0f);
    auto shot = render->takeCapture();
    ASSERT_TRUE(shot);
    auto at = [&](int x, int y) {
      const uint8_t* p = shot->pixel(x, y);
      return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(350, 100), glm::ivec3(0, 0, 255)) << "the camera's picture beside the panel";
    // Right of the button, which ends at x = 20 + 120 = 140, and below both panel labels. The grey
    // is 0.25 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(at(200, 30), glm::ivec3(64, 64, 64)) << "panel";
    // Five pixels inside the button's corner at (20, 20), well away from the centred "OK".
    EXPECT_EQ(at(25, 25), glm::ivec3(255, 0, 0)) << "button";

    // Each label needs its own test for ink, chosen against what lies behind it. White on dark
    // grey is bright in all three channels.
    Ink en = compareWithAtlas(*english, *shot,
                              [](const uint8_t* p) { return p[0] > 150 && p[1] > 150 && p[2] > 150; });
    // Green letters: the low red limit keeps white text from counting.
    Ink zh = compareWithAtlas(*chinese, *shot, [](const uint8_t* p) { return p[1] > 150 && p[0] < 120; });
    // The button behind is pure red, so red says nothing here; only green and blue tell the white
    // letters from it.
    Ink okInk = compareWithAtlas(*ok, *shot, [](const uint8_t* p) { return p[1] > 150 && p[2] > 150; });
    EXPECT_GT(en.agree, 200);
    EXPECT_GT(zh.agree, 400);
    EXPECT_GT(okInk.agree, 50);
    // Errors are measured against the label's own size: with 400 agreeing pixels, fewer than 20
    // may be missing and fewer than 20 stray.
    for (const Ink* i : {&en, &zh, &okInk}) {
      EXPECT_LT(i->missing, i->agree / 20);
      EXPECT_LT(i->stray, i->agree / 20);
    }
    // Images, then all three labels: two batches.
    EXPECT_EQ(UiSystem::of(rt).drawCallsLastFrame(), 2);
  }
}

}  // namespace
