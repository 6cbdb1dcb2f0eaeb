/*
 * Checks the static text lookup through small tables written to disk. The fixture points resources
 * at one temporary folder and the data folder at another, and each test overwrites just the tables
 * it needs before the first lookup loads them. Loaded tables, the loaded flag and the selected
 * language are static, so they are reset around a test. Clearing `isLoaded` is what makes the next
 * lookup read the files again.
 */
#include "game/Utils/Lang/ILang.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "game/GameSetting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// Built-in tables from a temporary resources folder; settings from a temporary data folder.
class ILangTest : public ::testing::Test {
 protected:
  // The loaded flag is cleared before the new resources path is set, so nothing read from an
  // earlier folder is used. Empty `{}` tables stand in for all names, so a test that writes one
  // table gets no load errors from the rest.
  void SetUp() override {
    GameSetting::reset();
    ILang::isLoaded = false;
    engine::platform::setResourcesPath(res.path());
    for (const char* lang : {"ENG", "de", "zh_CHS"})
      for (const char* table : ILang::tableNames) table_(lang, table, "{}");
  }
  // The statics outlive the fixture, so the tables and the path must go before the temporary
  // folders do.
  void TearDown() override {
    engine::platform::setResourcesPath({});
    GameSetting::reset();
    ILang::isLoaded = false;
    ILang::jsonDataArr.clear();
  }
  void table_(const std::string& lang, const std::string& table, const std::string& text) {
    IUtils::write2txt((res.path() / "Lang" / lang / (table + ".txt")).string(), text);
  }
  testing_support::TempDir data;
  testing_support::TempDir res{false};
};

TEST_F(ILangTest, LooksUpByTableAndFallsBackToTheKeyword) {
  table_("ENG", "menu", R"({"mode":"Mode","empty":""})");
  table_("ENG", "station", R"({"station":"Station"})");
  EXPECT_EQ(ILang::get("mode"), "Mode");
  EXPECT_EQ(ILang::get("station", "station"), "Station");
  EXPECT_EQ(ILang::get("Saved"), "Saved");
  // A key that is present with an empty text returns that empty text; the fallback to the keyword
  // is for absent keys.
  EXPECT_EQ(ILang::get("empty"), "");
  EXPECT_EQ(ILang::get("name", "achievement"), "name");
  EXPECT_EQ(ILang::langType, "ENG");
  EXPECT_EQ(ILang::folder, "Lang/ENG/");
}

TEST_F(ILangTest, LanguageComesFromTheSettingsAndSwitchingDropsModTables) {
  IUtils::write2txt((data.path() / "config.data").string(), R"({"lang":1})");
  table_("de", "menu", R"({"mode":"Modus"})");
  table_("zh_CHS", "menu", R"({"mode":"模式"})");
  IUtils::write2txt((res.path() / "subs.txt").string(), R"({"hull":"Rumpf"})");
  // The table name is the mod's prefix plus the language name, "subs" + "de", which is how
  // `modGet("hull", "subs")` finds it.
  ILang::loadLangFileFromExternal((res.path() / "subs.txt").string(), "subsde");
  IUtils::write2txt((res.path() / "other.txt").string(), R"({"hull":"other"})");
  ILang::loadLangFileFromExternal((res.path() / "other.txt").string(), "subsde");  // first one stays
  EXPECT_EQ(ILang::get("mode"), "Modus");
  EXPECT_EQ(ILang::modGet("hull", "subs"), "Rumpf");
  // Index 2 selects zh_CHS, but the built-in tables are read again because of the cleared flag on
  // the next line.
  GameSetting::lang = 2;
  ILang::isLoaded = false;
  EXPECT_EQ(ILang::get("mode"), "模式");
  // The reload emptied the mod table too, so the keyword comes back.
  EXPECT_EQ(ILang::get("hull", "subsde"), "hull");
  EXPECT_EQ(ILang::getLangName(0), "ENG");
  EXPECT_EQ(ILang::getSelectedLangName(), "zh_CHS");
}

// A mod's table is looked up under the selected language at once, even before the reload that
// a switch asks for.
TEST_F(ILangTest, ModTextsFollowTheSelectedLanguage) {
  IUtils::write2txt((data.path() / "config.data").string(), R"({"lang":1})");
  IUtils::write2txt((res.path() / "de.txt").string(), R"({"hull":"Rumpf"})");
  IUtils::write2txt((res.path() / "en.txt").string(), R"({"hull":"Hull"})");
  ILang::loadLangFileFromExternal((res.path() / "de.txt").string(), "subsde");
  ILang::loadLangFileFromExternal((res.path() / "en.txt").string(), "subsENG");
  EXPECT_EQ(ILang::modGet("hull", "subs"), "Rumpf");
  GameSetting::lang = 0;
  EXPECT_EQ(ILang::modGet("hull", "subs"), "Hull");
  EXPECT_EQ(ILang::modGet("keel", "subs"), "keel");
}

TEST_F(ILangTest, BadTableIsLoggedAndTheOthersLoad) {
  table_("ENG", "area", "not json");
  table_("ENG", "menu", R"({"mode":"Mode"})");
  // One table is malformed and another is absent: two different failures, both logged and both
  // left out of the loaded map, hence the "- 2" below.
  std::filesystem::remove(res.path() / "Lang/ENG/card.txt");
  testing_support::LogCapture log;
  ILang::loadLangData();
  EXPECT_TRUE(log.contains("Lang/ENG//area.txt:"));
  EXPECT_TRUE(log.contains("Lang/ENG//card.txt:"));
  EXPECT_EQ(ILang::get("mode"), "Mode");
  EXPECT_FALSE(ILang::jsonDataArr.contains("area"));
  EXPECT_EQ(ILang::jsonDataArr.size(), ILang::tableNames.size() - 2);
}

}  // namespace
