// PNG encoding and decoding, and textures loaded from bytes.
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Bytes run 3, 10, 17 and so on, wrapping at 256. As 7 is odd, no value repeats within 256 bytes,
// so a swapped row, pixel or channel shows up in a comparison.
Image gradient(int w, int h, int channels) {
  Image img{w, h, channels, std::vector<uint8_t>(static_cast<size_t>(w) * h * channels)};
  for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  return img;
}

TEST(Png, RoundTripKeepsEveryByteAndTheRowOrder) {
  // With 3 channels a row is 15 bytes, not a multiple of 4, so padding wrongly added to rows would
  // show.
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
  // Memory keeps the bottom row first and the file the top row first, so each direction has to
  // flip. If only one of them did, the two colours would come back swapped.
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
  // 2 x 2 pixels of 4 channels need 16 bytes and only 3 are given. An empty result is how
  // encodePng reports failure.
  EXPECT_TRUE(encodePng(Image{2, 2, 4, {1, 2, 3}}).empty()) << "pixel buffer shorter than the size";
  EXPECT_FALSE(loadImageFile("/nonexistent/x.png"));
  // Five refused calls above, so at least five error lines; a call may log more than one.
  EXPECT_GE(log.count(LogLevel::Error), 5);
}

// A real PNG with its chunk fields rewritten: a data chunk claiming 2^31 bytes or more, a header
// claiming a picture far larger than any the game reads, the file cut short. Both readers (the
// decoder and the built-in resources) refuse each with a log line.
TEST(Png, HostileChunksAreRefusedByBothReaders) {
  const std::vector<uint8_t> good = encodePng(gradient(8, 8, 4));
  // Offset of a chunk's four-letter tag. In a PNG the chunk's length stands in the 4 bytes before
  // the tag and its data follows the tag, so for IHDR the width is at +4 and the height at +8.
  // Offsets found in good also hold in its copies, as put32 changes bytes but never the length.
  auto at = [&](const char* tag) {
    const auto it = std::search(good.begin(), good.end(), tag, tag + 4);
    return static_cast<size_t>(it - good.begin());
  };
  // PNG numbers are big-endian, highest byte first: 100000 is written as 00 01 86 A0.
  auto put32 = [](std::vector<uint8_t>& b, size_t i, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[i + k] = static_cast<uint8_t>(v >> (24 - 8 * k));
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  // 0x80000000 is the first length that no longer fits a signed 32-bit number, and 0xFFFFFFFF is
  // the largest the field can hold.
  for (uint32_t length : {0x80000000u, 0xFFFFFFFFu}) {
    cases.push_back({"data chunk of 2^31 bytes or more", good});
    put32(cases.back().bytes, at("IDAT") - 4, length);
  }
  cases.push_back({"100 000 x 100 000 pixels", good});
  // At 4 bytes a pixel this would take 40 billion bytes, so it has to be refused by the size in
  // the header.
  put32(cases.back().bytes, at("IHDR") + 4, 100000);
  put32(cases.back().bytes, at("IHDR") + 8, 100000);
  cases.push_back({"cut in the data", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)});
  // The signature is the first 8 bytes of a PNG; no chunk follows it here.
  cases.push_back({"the signature alone", std::vector<uint8_t>(good.begin(), good.begin() + 8)});

  testing_support::TempDir resources(false);
  platform::setResourcesPath(resources.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so the count below cannot include lines from an earlier one.
    testing_support::LogCapture log;
    EXPECT_FALSE(decodeImage(c.bytes));
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(resources.path() / "hostile.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    // Each case reuses the name "hostile", so anything remembered from the round before is dropped
    // first.
    Resources::clearCache();
    EXPECT_EQ(Resources::image("hostile"), nullptr);
    EXPECT_GE(log.count(LogLevel::Error), 2);
  }
  // The resource path and the cache outlive this test. Both are reset so that later tests do not
  // look in the folder that is about to go.
  platform::setResourcesPath({});
  Resources::clearCache();
}

TEST(Png, LoadImageKeepsTheTextureOnBadBytes) {
  testing_support::LogCapture log;
  Texture2D tex(2, 2);
  tex.setPixel(1, 1, Color32(9, 9, 9, 9));
  // A failed load changes neither the size nor the pixels, so the caller still has a texture it
  // can draw.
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
  // An image without pixels cannot be encoded. The old file keeping its size shows that it was not
  // emptied first.
  EXPECT_FALSE(writePngFile(file, Image{}));
  EXPECT_EQ(std::filesystem::file_size(file), before);
  // The folder "missing" does not exist, and the write fails instead of creating it.
  EXPECT_FALSE(writePngFile(dir.path() / "missing" / "b.png", gradient(2, 2, 4)));
}

TEST(Texture, SetPixelsRefusesTheWrongCount) {
  testing_support::LogCapture log;
  Texture2D tex(2, 2);
  EXPECT_FALSE(tex.setPixels(std::vector<Color32>(3)));
  EXPECT_TRUE(log.contains("setPixels needs width * height"));
  // Float colours are converted, 1 becoming 255. Pixels go row by row from the bottom, at y *
  // width + x: green at index 1 is (1, 0) and blue at index 2 is (0, 1).
  EXPECT_TRUE(tex.setPixels(std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}));
  EXPECT_EQ(tex.getPixel(1, 0), Color32(0, 255, 0, 255));
  EXPECT_EQ(tex.getPixel(0, 1), Color32(0, 0, 255, 255));
}

}  // namespace
