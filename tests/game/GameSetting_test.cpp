/*
 * Checks how the game settings are written to config.data, read back, defaulted and recovered from
 * a broken file. Tests put text in the file, call init, load or save, then look at the static
 * fields. Loading happens once until reset, so a reset stands in for a new process.
 */
#include "game/GameSetting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/Utils/IUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

class GameSettingTest : public ::testing::Test {
 protected:
  void SetUp() override { GameSetting::reset(); }
  void TearDown() override { GameSetting::reset(); }
  fs::path file() const { return dir.path() / "config.data"; }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call. Binary mode keeps the bytes unchanged.
  void store(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
  std::string stored() const {
    std::ifstream in(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  testing_support::TempDir dir;
};

TEST_F(GameSettingTest, FirstStartWritesTheDefaultsByteForByte) {
  GameSetting::init();
  EXPECT_EQ(stored(),
            "\xEF\xBB\xBF{\"lang\":0,\"isCreateAi\":0,\"isCareer\":0,\"isCreateDeep\":1,"
            "\"isChannel100Activity\":1,\"isMusicOpen\":1,\"isAssemblerShowText\":0,\"renderMode\":0,"
            "\"renderUnderwaterEffect\":1,\"renderLightbeam\":1,\"viewAdTime\":null,\"isViewTutorial\":0,"
            "\"diamonds\":-1.0,\"waveMode\":1}");
  // Read back in a new process: the same values, renderMode 0 included.
  GameSetting::reset();
  // A value that is neither default, so the 0 below must have been read from the file.
  GameSetting::renderMode = 7;
  GameSetting::init();
  EXPECT_EQ(GameSetting::renderMode, 0);
  EXPECT_EQ(GameSetting::viewAdTime, std::nullopt);
}

// A key absent from an existing file has its own default, which can differ from the value written
// on first start: renderMode becomes 1 here but 0 there.
TEST_F(GameSettingTest, MissingKeysTakeTheirOwnDefaults) {
  store(R"({"lang":1})");
  GameSetting::init();
  EXPECT_EQ(GameSetting::lang, 1);
  EXPECT_EQ(GameSetting::renderMode, 1);  // not the first-start 0
  EXPECT_EQ(GameSetting::diamonds, -1.0f);
  EXPECT_EQ(GameSetting::waveMode, 1);
  EXPECT_TRUE(GameSetting::isCreateDeep);
  EXPECT_FALSE(GameSetting::isCareer);
}

// On Android waveMode 2 falls back to 1, elsewhere it is kept. Flags count the number 1 or the
// text "1" as on, but a JSON true reads as off, even for music, whose default is on. A lang of 7
// or -1 is out of range and becomes 0.
TEST_F(GameSettingTest, ValueTable) {
  struct Case {
    const char* text;
    bool android;
    int lang, waveMode;
    bool career, music;
    std::optional<std::string> ad;
  } cases[] = {
      {R"({"waveMode":2})", true, 0, 1, false, true, std::nullopt},
      {R"({"waveMode":2})", false, 0, 2, false, true, std::nullopt},
      {R"({"isCareer":true,"isMusicOpen":true})", true, 0, 1, false, false, std::nullopt},
      {R"({"isCareer":"1","isMusicOpen":0,"viewAdTime":"2024"})", true, 0, 1, true, false, "2024"},
      {R"({"lang":7})", true, 0, 1, false, true, std::nullopt},
      {R"({"lang":-1})", true, 0, 1, false, true, std::nullopt},
      {R"({"lang":2})", true, 2, 1, false, true, std::nullopt},
  };
  for (auto& c : cases) {
    GameSetting::reset();
    GameSetting::isAndroid = c.android;
    store(c.text);
    GameSetting::load();
    EXPECT_EQ(GameSetting::lang, c.lang) << c.text;
    EXPECT_EQ(GameSetting::waveMode, c.waveMode) << c.text;
    EXPECT_EQ(GameSetting::isCareer, c.career) << c.text;
    EXPECT_EQ(GameSetting::isMusicOpen, c.music) << c.text;
    EXPECT_EQ(GameSetting::viewAdTime, c.ad) << c.text;
  }
}

TEST_F(GameSettingTest, LoadsOncePerProcess) {
  store(R"({"lang":1})");
  GameSetting::load();
  store(R"({"lang":2})");
  GameSetting::load();
  EXPECT_EQ(GameSetting::lang, 1);
}

// Saving without a prior load must read the file first; otherwise the defaults would overwrite the
// stored lang, career flag and diamonds.
TEST_F(GameSettingTest, SaveBeforeLoadKeepsTheStoredSettings) {
  store(R"({"lang":2,"isCareer":1,"diamonds":12.5})");
  GameSetting::save();
  GameSetting::reset();
  GameSetting::load();
  EXPECT_EQ(GameSetting::lang, 2);
  EXPECT_TRUE(GameSetting::isCareer);
  EXPECT_EQ(GameSetting::diamonds, 12.5f);
}

TEST_F(GameSettingTest, BrokenFileIsKeptBesideAndDefaultsAreUsed) {
  // The first text is cut off and does not parse; the second is valid JSON but not an object. Both
  // count as broken.
  for (const char* broken : {"{\"lang\":1,", "[1,2]"}) {
    GameSetting::reset();
    // Removes the copy left by the previous pass, so the one checked below belongs to this text.
    fs::remove(dir.path() / "config.data.bad");
    store(broken);
    testing_support::LogCapture log;
    GameSetting::init();
    EXPECT_EQ(GameSetting::lang, 0) << broken;
    EXPECT_TRUE(log.contains("config.data.bad")) << broken;
    std::ifstream bad(dir.path() / "config.data.bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), broken);
    GameSetting::save();
    GameSetting::reset();
    GameSetting::load();
    // 0 is the first-start value; a file merely lacking the key would give 1.
    EXPECT_EQ(GameSetting::renderMode, 0) << "defaults written back";
  }
}

}  // namespace
