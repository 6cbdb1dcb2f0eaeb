// PNG encoding and decoding, and textures loaded from bytes.
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

Image gradient(int w, int h, int channels) {
  Image img{w, h, channels, std::vector<uint8_t>(static_cast<size_t>(w) * h * channels)};
  for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  return img;
}

TEST(Png, RoundTripKeepsEveryByteAndTheRowOrder) {
  for (int channels : {3, 4}) {
    Image img = gradient(5, 3, channels);
    auto back = decodeImage(encodePng(img), channels);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels) << channels << " channels";
  }
}

TEST(Png, FileRowsAreTopFirst) {
  // Bottom row red, top row blue in memory: the file's first row must be blue.
  Image img{1, 2, 4, {255, 0, 0, 255, 0, 0, 255, 255}};
  auto tex = Texture2D::fromBytes(encodePng(img));
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->getPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(tex->getPixel(0, 1), Color32(0, 0, 255, 255));
}

TEST(Png, BadInputIsRefusedWithALogLine) {
  testing_support::LogCapture log;
  const std::vector<uint8_t> junk = {1, 2, 3, 4, 5};
  EXPECT_FALSE(decodeImage(junk));
  EXPECT_FALSE(decodeImage({}));
  EXPECT_FALSE(Texture2D::fromBytes(junk));
  EXPECT_TRUE(encodePng(Image{2, 2, 4, {1, 2, 3}}).empty()) << "pixel buffer shorter than the size";
  EXPECT_FALSE(loadImageFile("/nonexistent/x.png"));
  EXPECT_GE(log.count(LogLevel::Error), 5);
}

TEST(Png, LoadImageKeepsTheTextureOnBadBytes) {
  testing_support::LogCapture log;
  Texture2D tex(2, 2);
  tex.setPixel(1, 1, Color32(9, 9, 9, 9));
  EXPECT_FALSE(tex.loadImage(std::vector<uint8_t>{0, 1}));
  EXPECT_EQ(tex.width(), 2);
  EXPECT_EQ(tex.getPixel(1, 1), Color32(9, 9, 9, 9));
}

TEST(Png, FailedWriteLeavesTheOldFile) {
  testing_support::TempDir dir(false);
  const auto file = dir.path() / "a.png";
  ASSERT_TRUE(writePngFile(file, gradient(2, 2, 4)));
  const auto before = std::filesystem::file_size(file);
  testing_support::LogCapture log;
  EXPECT_FALSE(writePngFile(file, Image{}));
  EXPECT_EQ(std::filesystem::file_size(file), before);
  EXPECT_FALSE(writePngFile(dir.path() / "missing" / "b.png", gradient(2, 2, 4)));
}

TEST(Texture, SetPixelsRefusesTheWrongCount) {
  testing_support::LogCapture log;
  Texture2D tex(2, 2);
  EXPECT_FALSE(tex.setPixels(std::vector<Color32>(3)));
  EXPECT_TRUE(log.contains("setPixels needs width * height"));
  EXPECT_TRUE(tex.setPixels(std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}));
  EXPECT_EQ(tex.getPixel(1, 0), Color32(0, 255, 0, 255));
  EXPECT_EQ(tex.getPixel(0, 1), Color32(0, 0, 255, 255));
}

}  // namespace
