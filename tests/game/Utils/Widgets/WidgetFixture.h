// A 1920x1080 UI world with the game's widget types registered, and helpers to build the
// widget templates on its canvas and press their buttons.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/UiComponentTypes.h"
#include "game/GameSetting.h"
#include "game/Utils/UiWidgetTypes.h"
#include "game/World.h"
#include "tests/engine/ui/UiFixture.h"

namespace widget_test {

inline void registerOnce() {
  static const bool done = [] {
    engine::ui::registerUiComponents();
    game::registerUiWidgetTypes();
    return true;
  }();
  (void)done;
}

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { registerOnce(); }
  void SetUp() override {
    savedLang_ = game::GameSetting::lang;
    savedMode_ = game::World::GameMode;
  }
  void TearDown() override {
    game::GameSetting::lang = savedLang_;
    game::World::GameMode = savedMode_;
  }

  engine::GameObject* build(const std::string& path) {
    engine::GameObject* g = engine::instantiate(path, ui.canvasObject);
    EXPECT_NE(g, nullptr) << path;
    return g;
  }
  // Screen centre of an object's rect.
  static glm::vec2 centre(engine::GameObject* g) {
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(g->transform());
    engine::Rect r = rt->worldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  void step(int frames = 1) { ui.rt.runFrames(frames, 1.0f / 60.0f); }

  ui_test::UiWorld ui;

 private:
  int savedLang_ = 0;
  int savedMode_ = 0;
};

}  // namespace widget_test
