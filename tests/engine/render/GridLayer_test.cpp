// The batched grid layer: per-cell sprite, tint, rotation, visibility and heat map, drawn in
// one call from one atlas, only the cells in view; checked by pixel values.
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
    camera_ = makeCamera({2, 2, -10});
    camera_->orthographic = true;
    camera_->orthographicSize = 2;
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
  Camera* camera_ = nullptr;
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

TEST_F(GridLayerRender, SpritesOfManyTexturesDrawInOneCall) {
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
  EXPECT_EQ(render_->drawCallsLastFrame(), 1);
}

// Each sprite keeps its own texture's filtering in the shared atlas: a bilinear 2 x 1 black and
// white sprite blends across the cell, a point one does not, and neither reads its atlas
// neighbours at its edges (a bilinear sprite of one colour stays that colour to the rim).
TEST_F(GridLayerRender, EachSpriteKeepsItsFilterAndReadsNoAtlasNeighbours) {
  auto pair = [](FilterMode mode) {
    auto t = std::make_shared<Texture2D>(2, 1);
    t->setPixel(0, 0, Color32(0, 0, 0, 255));
    t->setPixel(1, 0, Color32(255));
    t->setFilterMode(mode);
    return Sprite::whole(t);
  };
  auto plain = [](Color32 c) {
    auto t = std::make_shared<Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) t->setPixel(x, y, c);
    return Sprite::whole(t);  // bilinear, the texture default
  };
  grid_->setSprites({pair(FilterMode::Bilinear), pair(FilterMode::Point), plain(Color32(255, 0, 0, 255)),
                     plain(Color32(0, 0, 255, 255))});
  grid_->setCell(0, 0, 0, Color32(255));
  grid_->setCell(1, 0, 1, Color32(255));
  grid_->setCell(2, 0, 2, Color32(255));
  grid_->setCell(3, 0, 3, Color32(255));
  Image img = frame();
  const int mid = at(img, 0, 0, 0.5f).r;
  EXPECT_GT(mid, 60);
  EXPECT_LT(mid, 195) << "bilinear blends black into white across the cell";
  EXPECT_TRUE(near(at(img, 1, 0, 0.45f), kBlack));
  EXPECT_TRUE(near(at(img, 1, 0, 0.55f), kWhite)) << "point sampling keeps the hard edge";
  for (float f : {0.02f, 0.98f}) {
    EXPECT_TRUE(near(at(img, 2, 0, f, f), {255, 0, 0, 255})) << "red to its edge at " << f;
    EXPECT_TRUE(near(at(img, 3, 0, f, f), {0, 0, 255, 255})) << "blue to its edge at " << f;
  }
}

// A palette far larger than the first atlas: it grows, and sprites packed before and after
// still draw their own pixels.
TEST_F(GridLayerRender, APaletteOfManySheetsGrowsTheAtlas) {
  std::vector<Sprite> sprites;
  for (int sheet = 0; sheet < 12; ++sheet) {
    auto t = std::make_shared<Texture2D>(64, 64);  // 16 tiles of 16 x 16
    t->setFilterMode(FilterMode::Point);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) t->setPixel(x, y, Color32(sheet * 20, (x / 16) * 60, (y / 16) * 60, 255));
    for (const Sprite& s : cutSpriteSheet(t, 16, 16)) sprites.push_back(s);
  }
  const int first = grid_->addSprites(sprites);
  EXPECT_GT(grid_->atlasHeight(), 64);
  const struct {
    int index;
    glm::ivec4 colour;
  } cases[] = {{0, {0, 0, 180, 255}},  // sheet 0, top-left tile
               {5, {0, 60, 120, 255}},
               {16 * 7 + 15, {140, 180, 0, 255}},  // sheet 7, bottom-right tile
               {16 * 11 + 3, {220, 180, 180, 255}}};
  for (int i = 0; i < 4; ++i) grid_->setCell(i, 2, first + cases[i].index, Color32(255));
  Image img = frame();
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(near(at(img, i, 2), cases[i].colour)) << "sprite " << cases[i].index;
}

// A ship partly off screen: a frame draws the cells in view only, in one call, and its picture
// is the one a small layer holding just those cells, every one drawn, gives; scrolling brings
// the others in, and cells edited off screen show once they come into view.
TEST_F(GridLayerRender, OnlyCellsInViewAreDrawnAsBeforeAndScrollingShowsTheRest) {
  grid_->resize(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      grid_->setCell(x, y, (x + y) % 3 == 0 ? 1 : 2, Color32(x * 6, y * 6, 200 - (x + y) * 2, 255),
                     (x * y) % 4);
  // The picture of the 8 x 8 cells from (x0, y0) drawn by a layer of its own.
  auto reference = [&](int x0, int y0) {
    auto* ref = GameObject::create("reference")->addComponent<GridLayer>();
    ref->setSprites(grid_->sprites());
    ref->resize(8, 8);
    ref->transform()->setPosition({static_cast<float>(x0), static_cast<float>(y0), 0});
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const GridLayer::Cell c = grid_->cell(x0 + x, y0 + y);
        ref->setCell(x, y, c.sprite, c.tint, c.flags & GridLayer::kRotationMask,
                     c.flags & GridLayer::kVisible);
      }
    grid_->setEnabled(false);
    Image img = frame();
    grid_->setEnabled(true);
    runtime_->destroyImmediate(ref->gameObject());
    return img;
  };
  // Half a cell off the grid lines, so the cells at the view's edges are cut.
  struct View {
    glm::vec2 centre;
    int x0, y0;  // of the reference
  } views[] = {{{2.5f, 2.5f}, 0, 0}, {{22.5f, 12.5f}, 18, 8}, {{36.5f, 36.5f}, 32, 32}};
  grid_->setCell(21, 11, 3, Color32(255, 255, 0, 255));  // off screen until the second view
  for (const View& v : views) {
    camera_->transform()->setPosition({v.centre.x, v.centre.y, -10});
    const Image culled = frame();
    EXPECT_EQ(render_->drawCallsLastFrame(), 1);
    EXPECT_LE(grid_->lastDrawn().count(), 7 * 7) << "at most the cells in view and a margin";
    EXPECT_EQ(culled.pixels, reference(v.x0, v.y0).pixels) << "view at " << v.centre.x << ", " << v.centre.y;
    grid_->setCell(37, 36, 3, Color32(0, 255, 0, 255));  // on screen only in the last view
  }
  // Each edit at its cell's centre: the view's left edge is half a cell short of a grid line.
  EXPECT_TRUE(near(px(frame(), 48, 32), {0, 255, 0, 255}));
  camera_->transform()->setPosition({22.5f, 12.5f, -10});
  EXPECT_TRUE(near(px(frame(), 16, 16), {255, 255, 0, 255})) << "the edit made off screen";
}

// The tiled sprite's cells drawn in one quad over the view look exactly as they did as quads of
// their own: turned, tinted, heat-mapped, hidden, cut at the view's edges, point or bilinear.
TEST_F(GridLayerRender, TiledSpriteCellsLookAsTheirOwnQuadsDrewThem) {
  auto ramp = std::make_shared<Texture2D>(4, 4);  // bilinear, the texture default
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) ramp->setPixel(x, y, Color32(x * 80, y * 80, 255, x == 0 ? 0 : 255));
  const Sprite bilinear = Sprite::whole(ramp);
  const int smooth = grid_->addSprites(std::span<const Sprite>(&bilinear, 1));
  grid_->resize(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const int sprite = (x * 7 + y * 3) % 5 == 0 ? smooth : (x + y) % 3 == 0 ? 1 : 2;
      grid_->setCell(x, y, sprite, Color32(x * 6, y * 6, 200 - (x + y) * 2, 255 - x), (x * y) % 4,
                     (x + 2 * y) % 7 != 0);
      if ((x + y) % 5 == 1) grid_->setHeatMap(x, y, true);
    }
  struct Case {
    int tiled;
    glm::vec2 centre;  // half a cell off the grid lines: the edge cells are cut
  } cases[] = {{1, {2.5f, 2.5f}}, {2, {22.5f, 12.5f}}, {1, {36.5f, 36.5f}}, {smooth, {20.5f, 20.5f}}};
  camera_->backgroundColor = {0.2f, 0.5f, 0.7f, 1.0f};  // blending shows against a colour
  for (const Case& c : cases) {
    camera_->transform()->setPosition({c.centre.x, c.centre.y, -10});
    grid_->setTiledSprite(-1);
    const Image quads = frame();
    EXPECT_EQ(render_->drawCallsLastFrame(), 1);
    grid_->setTiledSprite(c.tiled);
    // Drawn, then kept and drawn from the copy, then from the copy alone: the same each time.
    for (const char* pass : {"drawn", "kept", "from the copy"}) {
      const Image tiled = frame();
      EXPECT_EQ(render_->drawCallsLastFrame(), 2) << "the tiled quad, then the other cells";
      EXPECT_EQ(tiled.pixels, quads.pixels)
          << "sprite " << c.tiled << " at " << c.centre.x << ", " << c.centre.y << ", " << pass;
    }
  }
  // An edit of a tiled cell in view shows at once, also while the view stands still.
  camera_->transform()->setPosition({2.0f, 2.0f, -10});
  grid_->setTiledSprite(2);
  grid_->setCell(1, 1, 2, Color32(0, 255, 0, 255));
  frame();
  grid_->setCell(2, 1, 2, Color32(255, 0, 0, 255));
  frame();
  frame();
  grid_->setCell(1, 2, 2, Color32(0, 0, 255, 255));
  grid_->setVisible(2, 2, false);
  const Image img = frame();
  EXPECT_TRUE(near(at(img, 1, 1), {0, 255, 0, 255}));
  EXPECT_TRUE(near(at(img, 2, 1), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(img, 1, 2), {0, 0, 255, 255}));
  EXPECT_TRUE(near(at(img, 2, 2), {51, 128, 179, 255})) << "hidden: the background";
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
