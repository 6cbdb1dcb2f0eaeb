// Every label of the builder (palette, panels, menus), of the assembler (top bar in words,
// dialogs, menus) and of the sea scene (HUD, pause and game-over menus), in each of the three languages: no
// Latin word is broken across lines, and no glyph lies outside its text's rect or the button the text sits
// on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/support/SeaLaunchKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace {

// 0x3000 is the full-width space used in Chinese text.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// A coarse limit: all code points from 0x2E80 up count as CJK, where a line may break between any
// two characters. German umlauts lie far below it and are treated as Latin letters.
bool isCjk(char32_t c) { return c >= 0x2E80; }

// What is wrong with one label, or nothing.
std::string faults(engine::ui::Text& text) {
  // Only wrapping labels are examined; for the others neither the line breaks nor the glyph bounds
  // are checked.
  if (text.text().empty() || !text.wrap()) return {};
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(text.gameObject()->transform());
  if (!rect) return {};
  // The line limits of the layout are indexes into the parsed characters. Using the raw string
  // would shift them by the length of any rich-text tags.
  const auto chars = engine::ui::parseRichText(text.text(), text.richText());
  const engine::ui::TextLayoutResult& layout = text.layout();
  std::string out;
  for (size_t i = 1; i < layout.lines.size(); ++i) {
    const size_t b = layout.lines[i].begin;
    // A soft wrap starts the next line exactly where the last one ended, while a newline leaves a
    // gap of one: in "ab\ncd" the first line ends at 2 and the second begins at 3.
    if (b == 0 || b >= chars.size() || b != layout.lines[i - 1].end) continue;  // after a newline
    const char32_t before = chars[b - 1].cp, after = chars[b].cp;
    // "wareh|ouse" is reported as a split at 5. A break after a space, or with a CJK character on
    // either side, is allowed.
    if (!isSpace(before) && !isCjk(before) && !isCjk(after)) out += " split at " + std::to_string(b) + ";";
  }
  // The nearest button above the label bounds it too.
  const engine::ui::RectTransform* button = nullptr;
  // The walk starts at the label's own object and ends at the first Button found, so outer buttons
  // play no part. A label without one is measured against its own rect only.
  for (engine::GameObject* o = text.gameObject(); o && !button; o = o->parent())
    if (o->getComponent<engine::ui::Button>())
      button = dynamic_cast<engine::ui::RectTransform*>(o->transform());
  const engine::Rect own = rect->rect();
  for (const engine::ui::LaidOutGlyph& g : layout.glyphs) {
    const glm::vec2 lo = text.layoutToLocal(g.min), hi = text.layoutToLocal(g.max);
    // One unit of tolerance on each side keeps rounding at the edges from being reported.
    if (lo.x < own.x - 1 || lo.y < own.y - 1 || hi.x > own.x + own.width + 1 ||
        hi.y > own.y + own.height + 1) {
      out += " outside its rect;";
      // One report per label is enough, so the first glyph outside ends the loop.
      break;
    }
    if (button) {
      const engine::Rect b = button->rect();
      // Label and button have separate local spaces, which may differ in position and scale. Going
      // through screen coordinates makes the corners comparable with the button's rect.
      const glm::vec2 slo = button->screenToLocal(rect->localToScreen(lo));
      const glm::vec2 shi = button->screenToLocal(rect->localToScreen(hi));
      if (slo.x < b.x - 1 || slo.y < b.y - 1 || shi.x > b.x + b.width + 1 || shi.y > b.y + b.height + 1) {
        out += " outside its button;";
        break;
      }
    }
  }
  return out;
}

// Checks every label under the scene's roots, shown or not.
void checkScene(engine::Runtime& rt, const std::string& where) {
  // Counts the labels so that a scene that loaded without its interface fails and does not pass
  // with nothing to check.
  int checked = 0;
  for (engine::GameObject* root : rt.activeScene()->roots())
    for (engine::ui::Text* t : root->getComponentsInChildren<engine::ui::Text>(true)) {
      ++checked;
      const std::string f = faults(*t);
      EXPECT_TRUE(f.empty()) << where << ": " << t->gameObject()->path() << " \"" << t->text() << "\"" << f;
    }
  EXPECT_GT(checked, 20) << where;
}

class TextFit : public ::testing::TestWithParam<int> {
 protected:
  // The language is a static and its table is loaded once, so clearing isLoaded makes the next use
  // load the chosen language. The screen size is set before a scene is built, because the labels
  // are laid out against it.
  void SetUp() override {
    savedLang_ = game::GameSetting::lang;
    engine::Screen::setHeadlessSize(960, 540);
    game::GameSetting::lang = GetParam();
    game::ILang::isLoaded = false;
  }
  // isLoaded is cleared again here, or later tests would keep the texts of the last language
  // tested.
  void TearDown() override {
    game::GameSetting::lang = savedLang_;
    game::ILang::isLoaded = false;
    engine::Screen::setHeadlessSize(1280, 720);
  }
  int savedLang_ = 0;
};

TEST_P(TextFit, BuilderLabelsKeepTheirWordsAndStayInTheirButtons) {
  testing_support::TempDir data;
  // Points at the real resources instead of the fixtures. The cache is cleared after the switch,
  // so that nothing loaded from another path is reused.
  engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
  engine::Resources::clearCache();
  game::GamePath::init();
  game::BlocksManager::reset();
  {
    engine::Runtime rt;
    // A static initializer runs once per process, while this test runs once per language. Only its
    // first run registers the game.
    static const bool registered = (game::registerGame(rt), true);
    (void)registered;
    ASSERT_TRUE(engine::SceneManager::get().loadScene("builder"));
    rt.runFrames(2, 0.02f);
    checkScene(rt, "builder");
    rt.quit();
  }
  // The inner block has closed by now, so the runtime and its scene are gone before the statics
  // they use are reset.
  builder_test::resetStatics();
  engine::platform::setResourcesPath({});
  engine::Resources::clearCache();
}

TEST_P(TextFit, AssemblerLabelsKeepTheirWordsAndStayInTheirButtons) {
  testing_support::TempDir data;
  engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
  engine::Resources::clearCache();
  game::GamePath::init();
  // Set before the scene loads so the top bar is built with words, which take more room than
  // icons. It is a static and has to be switched off again for the tests that follow.
  game::GameSetting::isAssemblerShowText = true;  // the top bar in words
  {
    engine::Runtime rt;
    static const bool registered = (game::registerGame(rt), true);
    (void)registered;
    ASSERT_TRUE(engine::SceneManager::get().loadScene("Assembler"));
    rt.runFrames(2, 0.02f);
    checkScene(rt, "assembler");
    rt.quit();
  }
  game::GameSetting::isAssemblerShowText = false;
  builder_test::resetStatics();
  engine::platform::setResourcesPath({});
  engine::Resources::clearCache();
}

// The launch kit does its own setup, so no resource path or registration is handled here. The
// design is a powered hull, and three frames pass before the labels are measured.
TEST_P(TextFit, SeaLabelsKeepTheirWordsAndStayInTheirButtons) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
  sea.runtime->runFrames(3, 0.02f);
  checkScene(*sea.runtime, "sea");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                           // Turns the language number into the test's name suffix, so a failure
                           // names the language. The order must match the numbering of
                           // GameSetting::lang.
                           return std::string(i.param == 0 ? "English" : i.param == 1 ? "German" : "Chinese");
                         });

}  // namespace
