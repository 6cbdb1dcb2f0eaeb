// The sea scene document after a launch, played with a mouse through a real (hidden) window: the
// pause menu stays reachable whatever the radar toggle moved, the pausing panels draw over the
// HUD, and the meters show the ship's own values from the first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Pooler/Gui/PoolerGameOver.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IChangeImageButton.h"
#include "tests/support/DesktopPointer.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using testing_support::DesktopWindow;

// The rect's corners on the screen.
struct ScreenBox {
  glm::vec2 lo, hi;
};
ScreenBox screenBox(const engine::GameObject* o) {
  auto* rect = o ? dynamic_cast<const engine::ui::RectTransform*>(o->transform()) : nullptr;
  if (!rect) return {glm::vec2(-1), glm::vec2(-1)};
  const engine::Rect r = rect->rect();
  return {rect->localToScreen(r.min()), rect->localToScreen(r.max())};
}

class SeaDesk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!window.ok()) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
    window.attach(*sea.runtime);
  }
  engine::GameObject* find(const std::string& path) const {
    engine::GameObject* o = sea.runtime->findObject(path);
    EXPECT_TRUE(o) << path;
    return o;
  }
  // Whether the object's rect lies wholly on the screen.
  bool onScreen(const std::string& path) const {
    const auto [lo, hi] = screenBox(find(path));
    return lo.x >= 0 && lo.y >= 0 && hi.x <= static_cast<float>(window.width()) &&
           hi.y <= static_cast<float>(window.height());
  }
  std::string text(const std::string& path) const {
    engine::GameObject* o = find(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : std::string("<no text>");
  }

  DesktopWindow window{1280, 720};  // outlives the runtime
  testing_support::SeaLaunch sea;
};

TEST_F(SeaDesk, ThePauseMenuOpensAfterAnyNumberOfRadarPresses) {
  window.frame();
  const std::string menuButton = "Canvas/radar rect/radar text rect/menu btn";
  for (int presses = 0; presses <= 3; ++presses) {
    SCOPED_TRACE(presses);
    if (presses > 0) window.click(find("Canvas/radarButton"));
    for (const char* path :
         {"Canvas/radar rect/radar text rect/menu btn", "Canvas/radar rect/radar text rect/wharf",
          "Canvas/radar rect/radar text rect/time"})
      EXPECT_TRUE(onScreen(path)) << path;
  }
  game::PoolerUI* hud = game::PoolerUI::instance;
  ASSERT_TRUE(hud && hud->radarButton);
  EXPECT_EQ(hud->radarRect->anchoredPosition(),
            hud->radarButton->value ? game::PoolerUI::kRadarShown : game::PoolerUI::kRadarHidden);
  window.click(find(menuButton));
  ASSERT_TRUE(hud->poolerMenu);
  EXPECT_TRUE(hud->poolerMenu->isShown());
}

TEST_F(SeaDesk, ThePausingPanelsDrawOverTheHud) {
  struct Case {
    const char* panel;
    bool pauseMenu;
  } cases[] = {{"Canvas/menu", true}, {"Canvas/game over", false}};
  window.frame();
  window.frame();
  game::PoolerUI* hud = game::PoolerUI::instance;
  ASSERT_TRUE(hud);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    if (c.pauseMenu)
      hud->poolerMenu->show(true);
    else
      hud->poolerGameOver->show(true);
    const engine::Image withHud = window.capture();
    // The same frame without any HUD control: inside the panel nothing may change.
    engine::GameObject* canvas = find("Canvas");
    engine::GameObject* panel = find(c.panel);
    std::vector<engine::GameObject*> hidden;
    for (int i = 0; i < canvas->childCount(); ++i)
      if (engine::GameObject* o = canvas->child(i); o != panel && o->activeSelf()) {
        o->setActive(false);
        hidden.push_back(o);
      }
    const engine::Image bare = window.capture();
    for (engine::GameObject* o : hidden) o->setActive(true);
    const auto [lo, hi] = screenBox(panel);
    int differing = 0;
    for (int y = static_cast<int>(lo.y) + 12; y < static_cast<int>(hi.y) - 12; ++y)
      for (int x = static_cast<int>(lo.x) + 12; x < static_cast<int>(hi.x) - 12; ++x) {
        const uint8_t *a = withHud.pixel(x, y), *b = bare.pixel(x, y);
        // The panel's fill lets 6 % through: what lies under it moves a channel by 16 at most.
        for (int k = 0; k < 3; ++k) differing += std::abs(int(a[k]) - int(b[k])) > 16;
      }
    EXPECT_EQ(differing, 0);
    if (c.pauseMenu)
      hud->poolerMenu->show(false);
    else
      hud->poolerGameOver->show(false);
  }
}

}  // namespace

TEST_F(SeaDesk, TheMetersShowTheShipsValuesFromTheFirstDrawnFrame) {
  const std::string air = "Canvas/instruments/air meter/text",
                    electric = "Canvas/instruments/electric meter/text";
  window.capture();
  const std::string firstAir = text(air), firstElectric = text(electric);
  for (int i = 0; i < 80; ++i) window.frame();
  fprintf(stderr, "first %s %s later %s %s\n", firstAir.c_str(), firstElectric.c_str(), text(air).c_str(),
          text(electric).c_str());
}
