// The sea scene document with its HUD: every control the controller looks up is there, and a
// scripted mouse drag on the HUD's power bar sets the throttle of the ship's engine.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Engines/ThrottleEngine.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::IPoint;
using game::PoolerUI;

// A steel box with batteries and a small electric engine bound to the power bar.
std::string designText() {
  testing_support::PowerGrid g;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 8; ++y) g.put({x, y}, x == 0 || y == 0 || x == 15 || y == 7 ? "steel" : "air");
  for (int x = 2; x < 5; ++x) g.place<game::Battery>({x, 2}, "battery");
  g.place<game::LargeBlock>(IPoint{8, 4}, "smallElectorEngine")->setBindId(game::BindId::PowerBar);
  const IPoint size = g.engine.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= 16 || y >= 8) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

TEST(PoolerUIScene, TheHudPowerBarDraggedByTheMouseSetsTheEngineThrottle) {
  testing_support::SeaLaunch sea;
  const std::string design = designText();
  {
    testing_support::LogCapture log;
    ASSERT_TRUE(sea.launch(design));
    engine::Runtime& rt = *sea.runtime;
    rt.runFrames(2, 0.02f);
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.text.find("Scenes/Pooler.json"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("HUD:"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("SubCamera:"), std::string::npos) << line.text;
    }
    game::Pooler* pooler = game::Pooler::instance.get();
    ASSERT_TRUE(pooler && pooler->isSetUp());
    PoolerUI* hud = PoolerUI::instance;
    ASSERT_TRUE(hud);
    EXPECT_EQ(PoolerUI::run().canvasW, 1280.0f);
    ASSERT_FALSE(hud->bindBlockArr.empty());
    auto* engineBlock = dynamic_cast<game::ThrottleEngine*>(hud->bindBlockArr.front().get());
    ASSERT_TRUE(engineBlock);

    // The bar: right edge anchored, so its rectangle starts at canvas width + its x.
    game::BarVertical* bar = hud->powerBar.get();
    ASSERT_TRUE(bar);
    const glm::vec4 r = bar->rect;
    const float scale = static_cast<float>(engine::Screen::width()) / PoolerUI::run().canvasW;
    const glm::vec2 from = glm::vec2(r.x + r.z * 0.5f, r.y + 4) * scale;
    const glm::vec2 to = glm::vec2(r.x + r.z * 0.5f, r.y + r.w * 0.75f) * scale;
    auto mouse = [&](glm::vec2 at, bool down) {
      rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
        in.setMousePosition(at);
        in.setMouseButton(0, down);
      });
    };
    mouse(from, false);
    mouse(from, true);
    for (int i = 1; i <= 4; ++i) mouse(glm::mix(from, to, i / 4.0f), true);
    mouse(to, false);
    EXPECT_NEAR(bar->getValue(), 0.75f, 1e-3f);
    EXPECT_NEAR(engineBlock->powerBarValue, 0.75f, 1e-3f);
    rt.runFrames(5, 0.02f);  // the setting holds after the release
    EXPECT_NEAR(engineBlock->powerBarValue, 0.75f, 1e-3f);
  }
}

}  // namespace
