/*
 * Tests Base64 text in both directions, and the three helpers built on it: reading a file into
 * text, turning a cover text into an image's sprite, and saving a text as a file. Good input is
 * compared with exact bytes, sizes or file contents. Bad input has to come back as a failure with
 * its log message, leaving the image or the old file as it was. Files are made in temporary
 * folders, and the image tests keep an engine runtime alive for their objects.
 */
#include "game/Utils/Base64Helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServiceStandIn.h"
#include "tests/support/TempDir.h"

namespace {

using game::Base64Helper;
using testing_support::LogCapture;
using testing_support::TempDir;

// Each char becomes an unsigned byte, so "\xff" gives 255 even where char is signed.
std::vector<uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The short cases cover both lengths of padding and none. The last one reaches the end of the
// alphabet: ff fe 3f splits into the six-bit values 63, 63, 56, 63, which are "//4/". Empty text
// must decode to an empty result, which is not the same as a failure.
TEST(Base64Helper, EncodesAndDecodesTheStandardPaddedAlphabet) {
  struct Case {
    std::string bytes, text;
  };
  const std::vector<Case> cases = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                   {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\x3f", "//4/"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Helper::encode(bytesOf(c.bytes)), c.text);
    EXPECT_EQ(Base64Helper::decode(c.text), bytesOf(c.bytes)) << c.text;
  }
  EXPECT_EQ(Base64Helper::decode("Zm9v\nYmFy\r\n"), bytesOf("foobar"));  // line breaks are skipped
  // In turn: a character outside the alphabet, a length that is not a multiple of four, too much
  // padding, and more text after the padding.
  for (const char* bad : {"Zm9v!", "Zm9", "Z===", "Zg==Zg=="}) EXPECT_FALSE(Base64Helper::decode(bad)) << bad;
}

TEST(Base64Helper, FileToBase64StringReadsWholeFiles) {
  TempDir dir(false);
  // The unnamed stream creates the file and closes it within the statement, so it is complete
  // before it is read.
  std::ofstream(dir.path() / "empty.bin", std::ios::binary);
  std::ofstream(dir.path() / "ship.ship", std::ios::binary) << "foob";
  // An empty file is a success with empty text, while the missing one below gives no value at all.
  EXPECT_EQ(Base64Helper::FileToBase64String((dir.path() / "empty.bin").string()), "");
  EXPECT_EQ(Base64Helper::FileToBase64String((dir.path() / "ship.ship").string()), "Zm9vYg==");
  LogCapture logs;
  EXPECT_FALSE(Base64Helper::FileToBase64String((dir.path() / "missing").string()));
  EXPECT_TRUE(logs.contains("文件不存在: "));
}

TEST(Base64Helper, ACoverWithADataUrlHeaderDecodesLikeTheBareText) {
  engine::Runtime runtime;
  const std::string bare = testing_support::ServiceStandIn::kCoverPng;
  for (const std::string& text : {bare, "data:image/png;base64," + bare}) {
    SCOPED_TRACE(text.substr(0, 30));
    engine::GameObject* object = engine::GameObject::create("cover");
    // The plain transform is swapped for a RectTransform because the cover's fitted size is read
    // from it.
    auto* rect = object->replaceTransform<engine::ui::RectTransform>();
    auto* image = object->addComponent<engine::ui::Image>();
    ASSERT_TRUE(Base64Helper::SetImageFromBase64(text, image, {137.0f, 60.0f}));
    ASSERT_TRUE(image->sprite());
    const engine::Texture2D& texture = *image->sprite()->texture;
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(image->sprite()->pivot, glm::vec2(0.0f, 0.0f));
    // 3 x 2 is not wider than 1.5 times its height: fitted to the height.
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(90.0f, 60.0f));
  }
}

// The two texts fail at different stages and so log different messages. "%%%" cannot be decoded,
// while "Zm9vYmFy" decodes well to "foobar", which is not a picture.
TEST(Base64Helper, ABadCoverLeavesTheImageAlone) {
  struct Case {
    const char* text;
    const char* log;
  };
  const Case cases[] = {
      {"data:image/png;base64,%%%", "Base64 转换为 Image 失败: "},
      {"Zm9vYmFy", "无法加载图像数据，可能是不支持的格式或损坏的数据。"},
  };
  engine::Runtime runtime;
  for (const Case& c : cases) {
    engine::GameObject* object = engine::GameObject::create("cover");
    object->replaceTransform<engine::ui::RectTransform>();
    auto* image = object->addComponent<engine::ui::Image>();
    LogCapture logs;
    EXPECT_FALSE(Base64Helper::SetImageFromBase64(c.text, image, {137.0f, 60.0f}));
    EXPECT_FALSE(image->sprite());
    EXPECT_TRUE(logs.contains(c.log)) << c.text;
  }
}

TEST(Base64Helper, SavingCreatesTheFolderAndReplacesTheFile) {
  TempDir dir(false);
  // Neither folder exists yet, and the second has a space in its name.
  const std::filesystem::path file = dir.path() / "ships" / "new folder" / "Stand-in.ship";
  ASSERT_TRUE(Base64Helper::SaveBase64StringToFile(
      "data:application/octet-stream;base64,Zm9vYg==", file.string(), 100));
  EXPECT_EQ(readFile(file), "foob");
  // The second content is shorter on purpose: writing "foo" over the start of "foob" without
  // cutting the rest would leave "foob".
  ASSERT_TRUE(Base64Helper::SaveBase64StringToFile("Zm9v", file.string(), 100));
  EXPECT_EQ(readFile(file), "foo");
}

TEST(Base64Helper, AFailedSaveKeepsTheOldFileWhole) {
  struct Case {
    std::string text;
    size_t limit;
  };
  const std::vector<Case> cases = {
      {"Zm9v!!!!", 100},              // not Base64
      {"Zm9vYmFy", 5},                // six bytes over a five-byte limit
      {std::string(4000, 'A'), 100},  // refused before decoding
  };
  TempDir dir(false);
  const std::filesystem::path file = dir.path() / "Kept.ship";
  std::ofstream(file, std::ios::binary) << "old design";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 10));
    LogCapture logs;
    EXPECT_FALSE(Base64Helper::SaveBase64StringToFile(c.text, file.string(), c.limit));
    EXPECT_TRUE(logs.contains("保存文件时出错: "));
    EXPECT_EQ(readFile(file), "old design");
    // The kept file must be the only entry in the folder, so a half-written file under another
    // name would be noticed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
  }
}

}  // namespace
