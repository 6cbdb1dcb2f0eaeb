// The drawn widget sprites: each arrow points the way its name says.
#include "game/Utils/UiSprites.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Resources.h"

namespace {

// Opacity summed over the half of the picture an arrow points to, minus the other half; an
// arrow's wide base lies opposite its tip, so the tip's half holds less.
long tipSideMinusBaseSide(const engine::ImageAsset& image, int dx, int dy) {
  long tip = 0, base = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int a = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
      const int side = dx * (2 * x + 1 - image.width) + dy * (2 * y + 1 - image.height);  // rows top first
      if (side > 0) tip += a;
      if (side < 0) base += a;
    }
  return tip - base;
}

TEST(UiSprites, EachArrowPointsTheWayItsNameSays) {
  engine::Resources::clearCache();
  game::UiSprites::install();
  const struct {
    const char* name;
    int dx, dy;
  } arrows[] = {{"up", 0, -1}, {"down", 0, 1}, {"left", -1, 0}, {"right", 1, 0}};
  for (const auto& arrow : arrows)
    for (const char* state : {"", "_on"}) {
      const std::string path = std::string("UI/arrow_") + arrow.name + state;
      SCOPED_TRACE(path);
      auto image = engine::Resources::image(path);
      ASSERT_TRUE(image);
      EXPECT_LT(tipSideMinusBaseSide(*image, arrow.dx, arrow.dy), 0);
    }
}

}  // namespace
