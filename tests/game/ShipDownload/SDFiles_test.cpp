/*
 * Checks how text received from the sharing service becomes local files, textures and numbers. A
 * title is turned into one file name inside the data folder, a body is decoded and checked against
 * the kind of file its path calls for before it replaces anything, and a cover is measured before
 * it reaches an image. Refused input must leave the earlier file or sprite as it was, so the tests
 * first store something good and compare against it. The file tests need GamePath set up over a
 * temporary folder, which a small fixture does.
 */
#include "game/ShipDownload/SDFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "game/GamePath.h"
#include "game/ShipDownload/SDService.h"
#include "game/Utils/IUtils.h"
#include "tests/game/ShipDownload/SDKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using game::GamePath;
using game::SDFiles;

// The order matters: the data member is constructed before init() runs, and reset() runs before
// the folder is removed.
struct DataFolder {
  DataFolder() { GamePath::init(); }
  ~DataFolder() { GamePath::reset(); }
  testing_support::TempDir data;
};

TEST(SDFiles, ATitleFromAnotherPlayerLandsAsOneSafeNameInItsFolder) {
  DataFolder folder;
  struct Case {
    std::string title;
    bool assembly;
    std::string lands;  // under the data folder
  };
  // Separators and control characters become "_", then leading dots go: "../x" turns into ".._x"
  // and then "_x". When nothing is left, as with "..", the id gives the name, here download_7.
  // Names reserved for the game's own files get a trailing "_", and "last ship" shows that this
  // comparison ignores case.
  const std::vector<Case> cases = {
      {"../x", false, "ships/_x.ship"},
      {"a/b", true, "ships3D/a_b.ass"},
      {"..", false, "ships/download_7.ship"},
      {"", true, "ships3D/download_7.ass"},
      {"Last Ship", false, "ships/Last Ship_.ship"},
      {"last ship", true, "ships3D/last ship_.ass"},
      {"upload.cache", false, "ships/upload.cache_.ship"},
      {"..\\..\\evil\x01", false, "ships/_.._evil_.ship"},
      {"ok", false, "ships/ok.ship"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(SDFiles::destinationOf(c.title, 7, c.assembly), GamePath::SDPATH + c.lands);
  }
}

TEST(SDFiles, ADownloadIsWrittenOnlyOnceItReadsAsItsKindOfFile) {
  DataFolder folder;
  const std::string ship = GamePath::shipsFolder + "ok.ship";
  const std::string assembly = GamePath::dpartFolder + "ok.ass";
  // saveDownload returns an empty string on success and a message otherwise. These two good files
  // are also what the refused bodies below must leave alone.
  EXPECT_EQ(SDFiles::saveDownload("data:x;base64," + sd_test::base64Of(sd_test::designText()), ship), "");
  EXPECT_EQ(sd_test::bytesOf(ship), sd_test::designText()) << "written as it came";
  EXPECT_EQ(SDFiles::saveDownload(sd_test::base64Of(sd_test::assemblyText()), assembly), "");

  struct Bad {
    const char* name;
    std::string body;
    std::string path;
  };
  // The expected kind comes from the path's extension, so a body that is valid for one kind is
  // refused for the other. The last body decodes to a single byte over the limit.
  const std::vector<Bad> bad = {
      {"not Base64", "%%%not base64%%%", ship},
      {"an assembly as a ship", sd_test::base64Of(sd_test::assemblyText()), ship},
      {"a ship as an assembly", sd_test::base64Of(sd_test::designText()), assembly},
      {"no JSON", sd_test::base64Of("stand-in ship"), ship},
      {"over 1 MiB", sd_test::base64Of(std::string(game::SDService::kMaxShipBytes + 1, ' ')), ship},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    testing_support::LogCapture logs;
    // The dereference relies on both files having been written above.
    const std::string before = *game::IUtils::readFromTxt(b.path);
    EXPECT_NE(SDFiles::saveDownload(b.body, b.path), "");
    EXPECT_EQ(*game::IUtils::readFromTxt(b.path), before) << "the kept file is untouched";
  }
}

TEST(SDFiles, ADownloadOfTheSameShipReplacesItsFile) {
  DataFolder folder;
  // Asked for once and used twice: the same title and kind give the same path, so the second save
  // has to replace the file and not pick a new name.
  const std::string path = SDFiles::destinationOf("twice", 1, true);
  const std::string first = R"({"dparts":{"0":{"id":1}},"count":1})";
  ASSERT_EQ(SDFiles::saveDownload(sd_test::base64Of(first), path), "");
  ASSERT_EQ(SDFiles::saveDownload(sd_test::base64Of(sd_test::assemblyText()), path), "");
  EXPECT_EQ(*game::IUtils::readFromTxt(path), sd_test::assemblyText());
  std::vector<std::string> files;
  // Lists the whole folder, so a leftover temporary file would show up beside the one expected
  // name.
  for (const auto& e : std::filesystem::directory_iterator(GamePath::dpartFolder))
    files.push_back(e.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"twice.ass"}) << "no second file, no temporary left";
}

std::string pngOf(int w, int h) {
  // Four channels per pixel, all set to 200. The cast comes first so that the size is multiplied
  // as size_t and not as int.
  engine::Image image{w, h, 4, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 200)};
  const std::vector<uint8_t> png = engine::encodePng(image);
  return std::string(png.begin(), png.end());
}

TEST(SDFiles, CoversAreBoundedBeforeTheyBecomeTextures) {
  // The runtime has to exist before any game object is created.
  engine::Runtime rt;
  engine::GameObject* o = engine::GameObject::create("cover");
  auto* image = o->addComponent<engine::ui::Image>();
  ASSERT_TRUE(
      SDFiles::showCover(std::string("data:image/png;base64,") + testing_support::ServiceStandIn::kCoverPng,
                         image, {137.0f, 60.0f}));
  ASSERT_TRUE(image->sprite());
  // Kept to compare identity: a refused cover must neither clear the sprite nor swap it for
  // another.
  const auto shown = image->sprite();
  struct Case {
    const char* name;
    std::string base64;
  };
  // 1025 x 1024 is 1,049,600 pixels and is refused, while the 1024 x 1024 picture at the end,
  // 1,048,576 pixels, is still accepted.
  const std::vector<Case> refused = {
      {"too many pixels", sd_test::base64Of(pngOf(1025, 1024))},
      {"too many bytes", sd_test::base64Of(std::string(SDFiles::kMaxCoverBytes + 1, 'x'))},
      {"not a picture", sd_test::base64Of("no picture")},
      {"not Base64", "@@@@"},
      {"nothing", ""},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture logs;
    EXPECT_FALSE(SDFiles::showCover(c.base64, image, {137.0f, 60.0f}));
    EXPECT_EQ(image->sprite(), shown) << "the image is left as it was";
  }
  EXPECT_TRUE(SDFiles::showCover(sd_test::base64Of(pngOf(1024, 1024)), image, {137.0f, 60.0f}));
}

TEST(SDService, BareIntegerRepliesAreWholeDecimalNumbers) {
  struct Case {
    std::string body;
    std::optional<long long> value;
  };
  // Whitespace around the number is ignored, so " 1\n" reads as 1, but the rest must be a single
  // integer: "1x" and "1 2" give no value instead of their leading 1. An empty body gives no value
  // either, which keeps it apart from a real 0.
  const std::vector<Case> cases = {{"1", 1},
                                   {"0", 0},
                                   {" 1\n", 1},
                                   {"-3", -3},
                                   {"", std::nullopt},
                                   {"1x", std::nullopt},
                                   {"true", std::nullopt},
                                   {"1 2", std::nullopt},
                                   {"{\"code\":1}", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(game::SDService::bareInteger(c.body), c.value);
  }
}

}  // namespace
