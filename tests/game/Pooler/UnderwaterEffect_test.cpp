// The 3D camera's full-screen underwater pass, rendered off-screen: it tints the camera's own
// viewport only while its setting is on and the camera is under the surface, and leaves the
// image as drawn otherwise.
#include "game/Pooler/3D/UnderwaterEffect.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Texture.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/Underwater.h"
#include "tests/support/RenderFixture.h"

namespace {

using testing_support::near;

class UnderwaterPass : public testing_support::RenderFixture {
 protected:
  void TearDown() override {
    game::GameSetting::renderUnderwaterEffect = true;
    RenderFixture::TearDown();
  }
  // A camera whose left half of the screen is its viewport, cleared white, with the pass.
  game::UnderwaterEffect* camera(float height) {
    engine::Camera* cam = makeCamera({0, height, 0}, {1, 1, 1, 1});
    cam->rect = {0, 0, 0.5f, 1};
    cam->gameObject()->addComponent<game::Underwater>();
    auto* effect = cam->gameObject()->addComponent<game::UnderwaterEffect>();
    effect->colorMask = {1, 0, 0, 1};
    return effect;
  }
};

TEST_F(UnderwaterPass, TintsOnlyUnderTheSurfaceWithTheSettingOnAndOnlyItsViewport) {
  // Just under the surface the look clears to its shallow blue; the mask keeps its red.
  const glm::vec4 shallow = game::Underwater::look(true, -0.5f, 1, false).background;
  const glm::ivec4 blue = glm::ivec4(glm::round(shallow * 255.0f)), red{blue.r, 0, 0, 255};
  struct Case {
    float height;
    bool setting;
    glm::ivec4 left;
  };
  for (const Case c :
       {Case{-0.5f, true, red}, Case{-0.5f, false, blue}, Case{5, true, {255, 255, 255, 255}}}) {
    SCOPED_TRACE(c.height);
    SCOPED_TRACE(c.setting);
    game::GameSetting::renderUnderwaterEffect = c.setting;
    game::UnderwaterEffect* effect = camera(c.height);
    frame();  // the look learns where the camera is
    const engine::Image img = frame();
    const glm::ivec4 got = px(img, kSize / 4, kSize / 2);
    EXPECT_TRUE(near(got, c.left)) << got.r << "," << got.g << "," << got.b;
    EXPECT_TRUE(near(px(img, 3 * kSize / 4, kSize / 2), {0, 0, 0, 255})) << "outside the viewport";
    engine::destroyImmediate(effect->gameObject());
  }
}

TEST(UnderwaterDistortionMap, TilesWithoutASeamAroundNoOffset) {
  const auto map = game::UnderwaterEffect::makeDistortionMap(32);
  float sum = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) sum += map->getPixel(x, y).r / 255.0f;
  EXPECT_NEAR(sum / (32 * 32), 0.5f, 0.03f) << "no drift on average";
  for (int y = 0; y < 32; ++y)  // the last column runs on into the first
    EXPECT_LT(std::abs(int(map->getPixel(31, y).r) - int(map->getPixel(0, y).r)), 40);
}

}  // namespace
