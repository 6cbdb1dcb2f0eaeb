// The batched grid layer: per-cell sprite, tint, rotation, visibility and heat map, drawn in
// one call per palette texture; checked by pixel values with point-filtered tiles.
#include "engine/render/GridLayer.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/support/RenderFixture.h"

using namespace engine;
using testing_support::near;

namespace {

// 4 x 4 cells of 16 x 16 pixels fill the 64 x 64 screen.
class GridLayerRender : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    Camera* cam = makeCamera({2, 2, -10});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // A 4 x 4 sheet of 2 x 2 tiles. Tile 0 (top-left) grey, tile 1 a white left column on
    // transparent, tiles 2 and 3 white.
    auto sheet = std::make_shared<Texture2D>(4, 4);
    sheet->setFilterMode(FilterMode::Point);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        Color32 c(255);
        if (y >= 2 && x < 2) c = Color32(128, 128, 128, 255);
        if (y >= 2 && x >= 2) c = x == 2 ? Color32(255) : Color32(0, 0, 0, 0);
        sheet->setPixel(x, y, c);
      }
    grid_ = GameObject::create("Blocks")->addComponent<GridLayer>();
    grid_->setSprites(cutSpriteSheet(sheet, 2, 2, 2));
    grid_->resize(4, 4);
  }
  // Pixel at (fx, fy) fractions inside cell (cx, cy).
  static glm::ivec4 at(const Image& img, int cx, int cy, float fx = 0.5f, float fy = 0.5f) {
    return px(img, cx * 16 + static_cast<int>(fx * 16), cy * 16 + static_cast<int>(fy * 16));
  }
  GridLayer* grid_ = nullptr;
};

const glm::ivec4 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST_F(GridLayerRender, CellsShowTheirSpriteTintAndVisibility) {
  grid_->setCell(0, 0, 0, Color32(255, 0, 0, 255));  // grey tile tinted red
  grid_->setCell(1, 0, 0, Color32(0, 255, 0, 255), 0, false);
  grid_->setCell(2, 0, 99, Color32(255), 0, true);  // no such sprite: nothing drawn
  grid_->setCell(3, 3, 2, Color32(255));
  Image img = frame();
  EXPECT_TRUE(near(at(img, 0, 0), {128, 0, 0, 255}));
  EXPECT_TRUE(near(at(img, 1, 0), kBlack));
  EXPECT_TRUE(near(at(img, 2, 0), kBlack));
  EXPECT_TRUE(near(at(img, 3, 3), kWhite));
  EXPECT_TRUE(near(at(img, 2, 2), kBlack)) << "untouched cells are hidden";
  EXPECT_EQ(render_->drawCallsLastFrame(), 1);
}

TEST_F(GridLayerRender, QuarterTurnsRotateTheTileCounterClockwise) {
  // Tile 1's white column is on the left; each quarter turn moves it a side further round.
  struct Case {
    int turns;
    glm::vec2 white, empty;
  } cases[] = {
      {0, {0.25f, 0.5f}, {0.75f, 0.5f}},  // left
      {1, {0.5f, 0.25f}, {0.5f, 0.75f}},  // bottom
      {2, {0.75f, 0.5f}, {0.25f, 0.5f}},  // right
      {3, {0.5f, 0.75f}, {0.5f, 0.25f}},  // top
  };
  for (int i = 0; i < 4; ++i) grid_->setCell(i, 1, 1, Color32(255), cases[i].turns);
  Image img = frame();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(near(at(img, i, 1, cases[i].white.x, cases[i].white.y), kWhite))
        << cases[i].turns << " turns";
    EXPECT_TRUE(near(at(img, i, 1, cases[i].empty.x, cases[i].empty.y), kBlack))
        << cases[i].turns << " turns";
  }
}

TEST_F(GridLayerRender, HeatMapCellsFillTheShapeWithTheirTint) {
  grid_->setCell(0, 0, 0, Color32(0, 0, 255, 255));
  grid_->setHeatMap(0, 0, true);
  grid_->setCell(1, 0, 1, Color32(255, 0, 0, 255));
  grid_->setHeatMap(1, 0, true);
  Image img = frame();
  EXPECT_TRUE(near(at(img, 0, 0), {0, 0, 255, 255})) << "the grey of the tile is replaced";
  EXPECT_TRUE(near(at(img, 1, 0, 0.25f), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(img, 1, 0, 0.75f), kBlack)) << "transparent texels stay transparent";
}

TEST_F(GridLayerRender, ChangesAfterTheFirstFrameReachTheScreen) {
  grid_->setCell(0, 0, 2, Color32(255));
  EXPECT_TRUE(near(at(frame(), 0, 0), kWhite));
  grid_->setTint(0, 0, Color32(0, 255, 0, 255));
  grid_->setCell(3, 2, 2, Color32(0, 0, 255, 255));
  Image img = frame();
  EXPECT_TRUE(near(at(img, 0, 0), {0, 255, 0, 255}));
  EXPECT_TRUE(near(at(img, 3, 2), {0, 0, 255, 255}));
  grid_->setVisible(0, 0, false);
  EXPECT_TRUE(near(at(frame(), 0, 0), kBlack));
}

TEST_F(GridLayerRender, EachPaletteTextureCostsOneDrawCall) {
  auto second = std::make_shared<Texture2D>(1, 1);
  second->setPixel(0, 0, Color32(0, 255, 255, 255));
  auto sprites = grid_->sprites();
  sprites.push_back(Sprite::whole(second));
  grid_->setSprites(sprites);
  grid_->setCell(0, 0, 2, Color32(255));
  grid_->setCell(1, 0, static_cast<int>(sprites.size()) - 1, Color32(255));
  Image img = frame();
  EXPECT_TRUE(near(at(img, 0, 0), kWhite));
  EXPECT_TRUE(near(at(img, 1, 0), {0, 255, 255, 255}));
  EXPECT_EQ(render_->drawCallsLastFrame(), 2);
}

TEST(GridLayerCells, OutsideCellsAreIgnoredAndReadHidden) {
  Runtime rt;
  auto* grid = GameObject::create("g")->addComponent<GridLayer>();
  grid->resize(3, 2);
  grid->setCell(5, 0, 1, Color32(255));
  grid->setCell(-1, 1, 1, Color32(255));
  grid->setCell(2, 1, 7, Color32(1, 2, 3, 4), 6);
  EXPECT_EQ(grid->cell(5, 0).flags & GridLayer::kVisible, 0);
  GridLayer::Cell c = grid->cell(2, 1);
  EXPECT_EQ(c.sprite, 7);
  EXPECT_EQ(c.flags & GridLayer::kRotationMask, 2);  // 6 quarter turns are 2
  EXPECT_EQ(c.tint, Color32(1, 2, 3, 4));
  grid->setRotation(2, 1, -1);
  EXPECT_EQ(grid->cell(2, 1).flags & GridLayer::kRotationMask, 3);
}

}  // namespace
