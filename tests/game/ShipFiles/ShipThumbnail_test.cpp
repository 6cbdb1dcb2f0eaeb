/*
 * Follows a ship thumbnail from a design to its colour array, its texture and its picture file,
 * and checks that the three agree. ThumbGrid supplies a grid and a registry with a single block
 * kind added to it, whose colour encodes its record's cell, so a pixel read back tells which
 * record painted it. The tests turn a grid or JSON text into a ShipDesign and pass it on with the
 * registry: a bad rectangle must give no picture, while a bad record is only skipped and counted.
 * The last test feeds the pixel filler directly, without a design.
 */
#include "game/Pooler/ShipFiles/ShipThumbnail.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/Utils/IBmp.h"
#include "tests/game/Blocks/SolidBlocks/SolidTestTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color;
using engine::Color32;
using game::ShipDesign;
using game::ShipThumbnail;
using solid_test::SolidGrid;

// A block whose thumbnail colour tells its record's cell: (x, y, 128, 255) in bytes.
struct Painted : testing_support::KitBlock<Painted> {
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "painted"};
    return t;
  }
  Painted(int id, game::BlocksEngine* p, game::CellObjectId o) : KitBlock(id, p, o) { initBlock(row()); }
  // Cell numbers are divided by 255 so that toColor32 gives them back as bytes: x 10 becomes
  // 10/255 and returns as 10. This works for cells 0 to 255, which covers a 200-cell side.
  glm::vec4 getThumbnailColor(const JsonData& record) const override {
    return {record["x"].get<int>() / 255.0f, record["y"].get<int>() / 255.0f, 128 / 255.0f, 1.0f};
  }
};
// The JSON cases below write this id as a literal 50, so changing it here alone would turn their
// records into unknown ones.
constexpr int kPainted = 50;

struct ThumbGrid : SolidGrid {
  ThumbGrid() : SolidGrid({200, 200}) { registry.add<Painted>(kPainted); }
};

// Only for text that must parse, since the value is read without a check. Rectangles of zero or
// huge size, and a missing w, have to get through here, because colours() is what refuses them.
ShipDesign parsed(const std::string& text) { return *ShipDesign::parse(text).value; }

TEST(ShipThumbnail, EmptyGridIsATransparentTwoByTwo) {
  ThumbGrid g;
  auto pixels = ShipThumbnail::colours(ShipDesign::fromGrid(g.engine), g.registry);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels.value->w, 2);
  EXPECT_EQ(pixels.value->h, 2);
  EXPECT_EQ(pixels.value->colours, std::vector<Color>(4, Color(0.0f)));
}

// Pixel (x - sw, y - sh), row 0 at the bottom, in the colour array, the texture and the PNG file.
TEST(ShipThumbnail, OnePixelPerCellRowsCountingUp) {
  testing_support::TempDir dir;
  const std::string folder = dir.path().string() + "/thumbnail/builder/";
  ThumbGrid g;
  // These cells span x 10 to 11 and y 20 to 22, so the design is 2 wide and 3 high with its corner
  // at (10, 20); row 21 stays empty.
  g.put(kPainted, {10, 20});
  g.put(kPainted, {11, 22});
  const std::string text = ShipDesign::fromGrid(g.engine).toText();
  ShipDesign design = parsed(text);
  ASSERT_EQ((std::array{design.w, design.h}), (std::array{2, 3}));

  auto pixels = ShipThumbnail::colours(design, g.registry);
  ASSERT_TRUE(pixels);
  const std::vector<Color>& c = pixels.value->colours;
  EXPECT_EQ(engine::toColor32(c[0]), Color32(10, 20, 128, 255));
  // The index is column + row * width: (11 - 10) + (22 - 20) * 2 = 5, the last of six pixels.
  EXPECT_EQ(engine::toColor32(c[1 + 2 * 2]), Color32(11, 22, 128, 255));
  for (int i : {1, 2, 3, 4}) EXPECT_EQ(c[i], Color(0.0f)) << i;

  auto texture = ShipThumbnail::createThumbnailTexture2D(design, g.registry);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(texture->filterMode(), engine::FilterMode::Point);
  EXPECT_EQ(texture->getPixel(1, 2), Color32(11, 22, 128, 255));

  // Nothing here creates the two nested folders, so the call has to make them itself.
  ASSERT_TRUE(ShipThumbnail::createThumbnailFile(text, folder, "hull", g.registry));
  auto png = engine::Texture2D::fromFile(folder + "hull.thu");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 2);
  EXPECT_EQ(png->height(), 3);
  EXPECT_EQ(png->getPixel(0, 0), Color32(10, 20, 128, 255));
  EXPECT_EQ(png->getPixel(1, 2), Color32(11, 22, 128, 255));
  EXPECT_EQ(png->getPixel(0, 2), Color32(0, 0, 0, 0));
}

TEST(ShipThumbnail, BadRectanglesAndRecords) {
  ThumbGrid g;
  // made says whether a picture comes out at all; skipped is compared only when one does.
  struct Case {
    const char* what;
    const char* text;
    bool made;
    int skipped;
  } cases[] = {
      {"w 0", R"({"sw":0,"sh":0,"w":0,"h":2,"blocks":{},"count":0})", false, 0},
      {"h 0", R"({"sw":0,"sh":0,"w":2,"h":0,"blocks":{},"count":0})", false, 0},
      {"w below 0", R"({"sw":0,"sh":0,"w":-4,"h":2,"blocks":{},"count":0})", false, 0},
      {"h 201", R"({"sw":0,"sh":0,"w":2,"h":201,"blocks":{},"count":0})", false, 0},
      {"w huge", R"({"sw":0,"sh":0,"w":2000000000,"h":2000000000,"blocks":{},"count":0})", false, 0},
      {"no w", R"({"sw":0,"sh":0,"h":2,"blocks":{},"count":0})", false, 0},
      {"200 x 200", R"({"sw":0,"sh":0,"w":200,"h":200,"blocks":{},"count":0})", true, 0},
      {"record left of the rectangle",
       R"({"sw":10,"sh":10,"w":2,"h":2,"blocks":{"0":{"id":50,"x":9,"y":10},"1":{"id":50,"x":10,"y":10}},"count":2})",
       true, 1},
      {"record above the rectangle",
       R"({"sw":10,"sh":10,"w":2,"h":2,"blocks":{"0":{"id":50,"x":11,"y":12}},"count":1})", true, 1},
      {"unknown id", R"({"sw":10,"sh":10,"w":2,"h":2,"blocks":{"0":{"id":4000,"x":10,"y":10}},"count":1})",
       true, 1},
      {"corner at int's ends",
       R"({"sw":-2147483648,"sh":2147483647,"w":2,"h":2,"blocks":{"0":{"id":50,"x":10,"y":10}},"count":1})",
       true, 1},
  };
  // A side of 200 passes and 201 fails. A record at y 12 with sh 10 gives row 2, just outside h 2.
  // In the last case 10 - (-2147483648) is 2147483658, more than an int holds, so the record must
  // be skipped without the difference wrapping into the picture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case keeps one case's errors from satisfying the next one.
    testing_support::LogCapture log;
    auto pixels = ShipThumbnail::colours(parsed(c.text), g.registry);
    EXPECT_EQ(bool(pixels), c.made) << pixels.message;
    EXPECT_EQ(ShipThumbnail::createThumbnailTexture2D(parsed(c.text), g.registry) != nullptr, c.made);
    if (pixels) {
      EXPECT_EQ(pixels.value->skippedRecords, c.skipped);
    }
    if (!c.made || c.skipped > 0) {
      EXPECT_GE(log.count(engine::LogLevel::Error), 1);
    }
  }
}

TEST(ShipThumbnail, TextThatIsNoDesignMakesNoFile) {
  testing_support::TempDir dir;
  ThumbGrid g;
  const std::string folder = dir.path().string() + "/";
  EXPECT_FALSE(ShipThumbnail::createThumbnailFile("{not json", folder, "x", g.registry));
  // This text is valid JSON, so it fails at the width of 0 and not at the parse.
  EXPECT_FALSE(
      ShipThumbnail::createThumbnailFile(R"({"w":0,"h":2,"blocks":{},"count":0})", folder, "x", g.registry));
  EXPECT_FALSE(std::filesystem::exists(folder + "x.thu"));
}

TEST(IBmp, FillsRowByRowFromTheBottom) {
  // The first three entries are the bottom row, so entry 3 lands at (0, 1). Its white must survive
  // an alpha of 0.
  const std::vector<Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                   {1, 1, 1, 0}, {0, 0, 0, 1}, {1, 1, 0, 1}};
  auto t = game::IBmp::getDataPicture(3, 2, colours);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(t->getPixel(2, 0), Color32(0, 0, 255, 255));
  EXPECT_EQ(t->getPixel(0, 1), Color32(255, 255, 255, 0));
  EXPECT_EQ(t->getPixel(2, 1), Color32(255, 255, 0, 255));
  testing_support::LogCapture log;
  // Six colours do not fit 2 x 2. An empty list does match 0 x 0, yet that size is refused too.
  EXPECT_EQ(game::IBmp::getDataPicture(2, 2, colours), nullptr);
  EXPECT_EQ(game::IBmp::getDataPicture(0, 0, {}), nullptr);
}

}  // namespace
