// Block pictures in the running game: the builder and the sea start without a missing block
// picture, and the 2D view draws water, steel and two gates each in a picture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/2D/ShipGridView.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

// A steel hull holding air, a pool of water, wood, a lamp of burning fire, the radio and
// two gates.
std::string mixedHullDesign() {
  testing_support::PowerGrid g;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 8; ++y) {
      const bool wall = x == 0 || y == 0 || x == 15 || y == 7;
      g.put({x, y}, wall ? "steel" : (y <= 2 ? "water" : "air"));
    }
  g.put({3, 4}, "wood");
  g.put({5, 4}, "fire");
  g.put({7, 4}, "andGate");
  g.put({8, 4}, "orGate");
  g.place({10, 4}, "wireless");
  const game::IPoint size = g.engine.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= 16 || y >= 8) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

// Lines that say a block picture (a "blocks/..." resource or a sheet) was not there.
std::vector<std::string> missingPictures(const testing_support::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines()) {
    std::string lower = line.text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool blockResource =
        lower.find("not found") != std::string::npos && lower.find("blocks/") != std::string::npos;
    if (blockResource || lower.find("sprite sheet missing") != std::string::npos) out.push_back(line.text);
  }
  return out;
}

TEST(BlockPictures, TheBuilderAndTheSeaStartWithoutAMissingBlockPicture) {
  const std::string design = mixedHullDesign();
  {
    testing_support::LogCapture log;
    builder_test::BuilderDocument builder;
    ASSERT_TRUE(builder.loaded);
    builder.runtime.runFrames(3, 0.02f);
    EXPECT_EQ(missingPictures(log), std::vector<std::string>{});
  }
  testing_support::LogCapture log;
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(design));
  sea.runtime->runFrames(10, 0.05f);
  EXPECT_EQ(missingPictures(log), std::vector<std::string>{});
}

// Four cells of 16 x 16 pixels across the middle of the 64 x 64 screen.
class ShipPictureRender : public testing_support::RenderFixture {
 protected:
  // The pixels of cell x (0 to 3) of the row.
  static std::vector<glm::ivec4> cellPixels(const engine::Image& img, int x) {
    std::vector<glm::ivec4> out;
    for (int py = 24; py < 40; ++py)
      for (int px = x * 16; px < x * 16 + 16; ++px) out.push_back(RenderFixture::px(img, px, py));
    return out;
  }
  // Pixels of the two cells that differ clearly in some channel.
  static int differing(const std::vector<glm::ivec4>& a, const std::vector<glm::ivec4>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const glm::ivec4 d = glm::abs(a[i] - b[i]);
      n += std::max({d.r, d.g, d.b}) > 40;
    }
    return n;
  }
};

TEST_F(ShipPictureRender, WaterSteelAndAnAndGateBesideAnOrGateEachDrawAPictureOfTheirOwn) {
  std::shared_ptr<game::BlocksManager> registry = game::BlocksManager::shared();
  auto* view = engine::GameObject::create("2D Builder Map")->addComponent<game::ShipGridView>();
  view->setMapSize({4, 1});
  game::BlocksEngine grid({.mapSize = {4, 1}, .registry = registry.get(), .cells = view});
  const char* names[] = {"water", "steel", "andGate", "orGate"};
  for (int x = 0; x < 4; ++x)
    ASSERT_TRUE(grid.createBlock({x, 0}, *registry->getBlockByName(names[x]), false));
  // Cell x stands at ((x - 2) * 0.16, 0): the row's middle is at x = -0.08.
  engine::Camera* camera = makeCamera({-0.08f, 0.0f, -10.0f});
  camera->orthographic = true;
  camera->orthographicSize = 0.32f;
  const engine::Image img = frame();
  std::vector<std::vector<glm::ivec4>> cells;
  for (int x = 0; x < 4; ++x) cells.push_back(cellPixels(img, x));
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      EXPECT_GE(differing(cells[a], cells[b]), 12) << names[a] << " and " << names[b] << " look alike";
}

}  // namespace
