// Every literal keyword the game code passes to ILang::get has a text in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/TestPaths.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

struct Use {
  std::string key, table, where;
  friend bool operator<(const Use& a, const Use& b) {
    return std::tie(a.key, a.table) < std::tie(b.key, b.table);
  }
};

// Literal calls ILang::get("key") and ILang::get("key", "table") in one source text.
std::vector<Use> literalLookups(const std::string& text, const std::string& where) {
  static const std::regex call(
      R"re(ILang::get\(\s*"((?:[^"\\]|\\.)*)"\s*(?:,\s*"((?:[^"\\]|\\.)*)"\s*)?\))re");
  std::vector<Use> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
    out.push_back({(*it)[1].str(), (*it)[2].matched ? (*it)[2].str() : "menu", where});
  return out;
}

TEST(LangTables, ScannerFindsLiteralCalls) {
  auto uses = literalLookups(
      R"(a = ILang::get("mode"); b = ILang::get( "Saved" , "station" ); c = ILang::get(name, "menu");)", "x");
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[0].key, "mode");
  EXPECT_EQ(uses[0].table, "menu");
  EXPECT_EQ(uses[1].key, "Saved");
  EXPECT_EQ(uses[1].table, "station");
}

TEST(LangTables, EveryLiteralKeyHasATextInEveryLanguage) {
  fs::path root = fs::path(testing_support::sourceDir());
  std::set<Use> uses;
  for (const auto& e : fs::recursive_directory_iterator(root / "game")) {
    auto ext = e.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(e.path());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (Use& u : literalLookups(text, e.path().string())) uses.insert(u);
  }
  for (const std::string& lang : ILang::langList) {
    for (const char* table : ILang::tableNames) {
      auto text =
          IUtils::readFromTxt((root / "resources/Lang" / lang / (std::string(table) + ".txt")).string());
      ASSERT_TRUE(text) << lang << "/" << table;
      auto json = IUtils::parseJson(*text);
      ASSERT_TRUE(json && json->is_object()) << lang << "/" << table << " is not a JSON object";
    }
    for (const Use& u : uses) {
      auto text = IUtils::readFromTxt((root / "resources/Lang" / lang / (u.table + ".txt")).string());
      auto json = text ? IUtils::parseJson(*text) : std::nullopt;
      EXPECT_TRUE(json && json->contains(u.key)) << "\"" << u.key << "\" (table " << u.table << ", used in "
                                                 << u.where << ") has no " << lang << " text";
    }
  }
}

}  // namespace
