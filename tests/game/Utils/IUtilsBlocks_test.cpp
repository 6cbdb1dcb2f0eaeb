/*
 * Checks how block fields are written to and read from saves, and how recipes are built from
 * ingredient names and shown as text. Each test creates its own KitRegistry, which both resolves
 * names and ids and supplies the blocks to compare with; here steel has id 2 and water id 5.
 * Recipes flow from SyntInfo::single into getSyntString.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/SyntInfo.h"
#include "game/Utils/IUtils.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::IUtils;
using game::Json;
using game::SyntInfo;
using testing_support::KitRegistry;
using testing_support::LogCapture;

TEST(IUtilsBlocks, ABlockFieldIsItsIdOrMinusOne) {
  KitRegistry r;
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "liquidBlock", &r.water());
  IUtils::keyValue2Writer(w, "gasBlockStatic", static_cast<const game::Block*>(nullptr));
  EXPECT_EQ(IUtils::toJsonText(w), R"({"liquidBlock":5,"gasBlockStatic":-1})");
}

// Ids 0 and -1 both mean no block, so the fallback replaces them silently. A missing key or a text
// value also takes the fallback but logs. An unknown id such as 77 gives null even when a fallback
// is passed.
TEST(IUtilsBlocks, ReadingABlockField) {
  KitRegistry r;
  struct Case {
    const char* json;
    game::Block* plain;     // without fallback
    game::Block* fallback;  // with the steel as fallback
    bool logs;
  } cases[] = {
      {R"({"k":5})", &r.water(), &r.water(), false}, {R"({"k":0})", &r.air(), &r.steel(), false},
      {R"({"k":-1})", &r.air(), &r.steel(), false},  {R"({})", &r.air(), &r.steel(), true},
      {R"({"k":"x"})", &r.air(), &r.steel(), true},  {R"({"k":77})", nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const Json j = *IUtils::parseJson(c.json);
    LogCapture log;
    EXPECT_EQ(IUtils::getJsonValue2Block(j, "k", r), c.plain);
    EXPECT_EQ(IUtils::getJsonValue2Block(j, "k", r, &r.steel()), c.fallback);
    EXPECT_EQ(log.contains("[Warning] Can't Parse(", engine::LogLevel::Info), c.logs);
  }
}

TEST(IUtilsBlocks, TheIngredientListOfTheFirstRecipe) {
  KitRegistry r;
  EXPECT_EQ(IUtils::getSyntString({}, "\n", r), "");
  const std::vector<SyntInfo> recipes = SyntInfo::single(r.probe(), r, {{"steel", 4}, {"water", 2}}, 1);
  ASSERT_EQ(recipes.size(), 1u);
  EXPECT_EQ(recipes[0].produeBlockStatic, &r.probe());
  // Names become pairs of id and count, in the order given.
  EXPECT_EQ(recipes[0].syntData, (std::vector<std::array<int, 2>>{{2, 4}, {5, 2}}));
  // The separator follows every entry, the last included.
  EXPECT_EQ(IUtils::getSyntString(recipes, "|", r),
            r.steel().getLangName() + "x4|" + r.water().getLangName() + "x2|");
}

TEST(IUtilsBlocks, ARecipeWithAnUnregisteredIngredientIsNotOffered) {
  KitRegistry r;
  LogCapture log;
  // One unknown name drops the whole recipe, not just that ingredient.
  EXPECT_TRUE(SyntInfo::single(r.probe(), r, {{"steel", 4}, {"unobtainium", 1}}, 1).empty());
  EXPECT_TRUE(log.contains("unobtainium", engine::LogLevel::Warning) ||
              log.contains("unobtainium", engine::LogLevel::Error));
}

}  // namespace
