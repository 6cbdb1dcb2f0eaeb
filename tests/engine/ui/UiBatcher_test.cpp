/*
 * Lays out one canvas holding icons, a text and a masked view, and turns it into a draw list with
 * no window or renderer, so batching, culling and clipping are checked on plain data.
 */
#include "engine/ui/UiBatcher.h"

#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using ui_test::UiWorld;

namespace {

TEST(UiBatcher, MergesRunsOfTheSameTextureAndSplitsAtMasks) {
  UiWorld w;
  auto texture = std::make_shared<Texture2D>(64, 64);
  auto sheet = std::make_shared<const Sprite>(Sprite::create(texture, Rect{0, 0, 32, 32}));
  for (int i = 0; i < 3; ++i)
    w.box("icon" + std::to_string(i), {100.f + 50 * i, 100}, {40, 40})
        ->gameObject()
        ->addComponent<ui::Image>()
        ->setSprite(sheet);
  auto* label = w.box("label", {400, 100}, {300, 50})->gameObject()->addComponent<Text>();
  label->setText("Hi 你好");
  auto* view = w.box("view", {1000, 500}, {200, 200});
  view->gameObject()->addComponent<ui::Image>();
  view->gameObject()->addComponent<Mask>()->setShowMaskGraphic(false);
  UiWorld::rect(view->gameObject(), "inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50})
      ->gameObject()
      ->addComponent<ui::Image>();
  // Its centre is 400 above the view's, so it spans y 875 to 925 while the view ends at 600: no
  // part of it can show.
  UiWorld::rect(view->gameObject(), "scrolled away", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {50, 50})
      ->gameObject()
      ->addComponent<ui::Image>();

  UiDrawList list;
  buildDrawList(*w.canvas, UiSystem::of(w.rt).screenSize(), list);
  // Must stop the test on failure, since the lines below index batches 0 to 2.
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].texture.kind, UiTextureKind::Sprite);
  EXPECT_EQ(list.batches[0].indexCount, 3u * 6u);
  EXPECT_EQ(list.batches[1].texture.kind, UiTextureKind::Glyphs);
  // The space between the two words takes no quad, so five characters give four.
  EXPECT_EQ(list.batches[1].indexCount, 4u * 6u);
  EXPECT_EQ(list.batches[2].texture.kind, UiTextureKind::White);
  EXPECT_TRUE(list.batches[2].clipped);
  EXPECT_EQ(list.batches[2].indexCount, 6u);  // the mask's own graphic hidden, the far item culled
  EXPECT_EQ(list.batches[2].clip, (Rect{900, 400, 200, 200}));
  // Vertices are in screen pixels with the sprite's UVs.
  EXPECT_EQ(list.vertices[0].position, glm::vec2(80, 80));
  // The opposite corner of the first icon: the sprite covers 32 of the texture's 64 texels each
  // way, and 32 / 64 = 0.5.
  EXPECT_EQ(list.vertices[2].uv, glm::vec2(0.5f, 0.5f));
}

}  // namespace
