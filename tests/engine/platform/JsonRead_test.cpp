/*
 * Exercises readJson, which takes a text and its limits and gives back either a parsed value or an
 * error text, with the result itself testing true or false. Refusals, the exact edges of the size
 * and depth limits, and the folding of repeated keys are each checked. Parsed values are mostly
 * compared through dump(), so the order of the members counts as well as their values. A last test
 * covers jsonPreview, which shortens a value for messages.
 */
#include "engine/platform/JsonRead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;
using engine::JsonLimits;
using engine::readJson;

// 1,048,576 bytes. The depth is left at its default, which the cases below show to be 100.
constexpr JsonLimits kLimits{.maxBytes = 1 << 20};

// nested(3, "[", "]") gives "[[[]]]", and nested(2, "{\"k\":", "}", "1") gives {"k":{"k":1}}.
// Objects need the inner text, or the innermost key would have no value and the text would be
// refused for that instead of its depth.
std::string nested(int depth, const std::string& open, const std::string& close,
                   const std::string& inner = "") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

struct Refused {
  const char* what;
  std::string text;
  const char* reason;  // part of the error
};

TEST(JsonRead, RefusesWhatItCannotReadWithAReason) {
  // The sizes are chosen to cross a limit: the large string is maxBytes long plus its two quotes,
  // so two bytes over, and 1 followed by 400 zeros is far beyond the largest double, about
  // 1.8e308. The UTF-16 text is built with its length of 6, since without it the string would end
  // at the first zero byte.
  const Refused cases[] = {
      {"empty", "", ""},
      {"cut short", R"({"a":{"b":1})", ""},
      {"trailing text", R"({"a":1} x)", ""},
      {"deep arrays before a later key", "{\"a\":" + nested(8000, "[", "]") + ",\"b\":1}", "deeper than 100"},
      {"deep objects in a member", "{\"a\":" + nested(20000, "{\"k\":", "}", "1") + "}", "deeper than 100"},
      {"one level too deep", nested(101, "[", "]"), "deeper than 100"},
      {"too large", "\"" + std::string(kLimits.maxBytes, 'x') + "\"", "more than"},
      {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{}", ""},
      {"UTF-16 byte-order mark", std::string("\xFF\xFE{\0}\0", 6), ""},
      {"invalid UTF-8 in a string", "{\"a\":\"\xC3\x28\"}", ""},
      {"a lone continuation byte", "{\"a\":\"\x80\"}", ""},
      {"NaN is not JSON", R"({"a":NaN})", ""},
      {"a number beyond a double", R"({"a":1,"b":-1e999})", "overflow"},
      {"an integer beyond a double", "{\"a\":1" + std::string(400, '0') + "}", "overflow"},
      {"comments where none are allowed", "{\"a\":1 // note\n}", ""},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    engine::JsonRead read = readJson(c.text, kLimits);
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error.empty());
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

TEST(JsonRead, ReadsUpToTheDepthLimitAndSkipsOneByteOrderMark) {
  // The last depth that passes; 101 is refused in the test above. The next two lines show the same
  // edge for a limit given by the caller.
  EXPECT_TRUE(readJson(nested(100, "[", "]"), kLimits));
  EXPECT_TRUE(readJson(nested(3, "[", "]"), {.maxBytes = 100, .maxDepth = 3}));
  EXPECT_FALSE(readJson(nested(4, "[", "]"), {.maxBytes = 100, .maxDepth = 3}));
  // The text after the mark is exactly 7 bytes; with the mark's 3 it would be 10 and over the
  // limit.
  engine::JsonRead bom = readJson("\xEF\xBB\xBF{\"a\":1}", {.maxBytes = 7});  // the mark is not counted
  ASSERT_TRUE(bom) << bom.error;
  EXPECT_EQ((*bom.json)["a"], 1);
  engine::JsonRead commented =
      readJson("{\"a\":1 /* kept */, // note\n\"b\":2}", {.maxBytes = 100, .comments = true});
  ASSERT_TRUE(commented) << commented.error;
  EXPECT_EQ(commented.json->dump(), R"({"a":1,"b":2})");
}

// A repeated key keeps its first place and its last value, in small objects and in large ones
// (which fold their repeats another way).
TEST(JsonRead, RepeatedKeysKeepTheFirstPlaceAndTheLastValue) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // The 40 members end in a comma so that the repeats can follow. k7 is then given as 70 and 77
  // and k3 as 99, so the expected text has 77 and 99 at the places where those keys first stood.
  std::string wide = "{", wideExpected = "{";
  for (int i = 0; i < 40; ++i) {
    wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wideExpected += "\"k" + std::to_string(i) + "\":" +
                    (i == 3   ? "99"
                     : i == 7 ? "77"
                              : std::to_string(i)) +
                    ",";
  }
  wide += R"("k7":70,"k3":99,"k7":77})";
  // Turns the comma after the last member into the closing brace.
  wideExpected.back() = '}';
  // The same with keys made of digits only: "0" comes again at the end as -1 and must still be
  // written first, as an object member and not as an array index.
  std::string numbered = "{", numberedExpected = "{";
  for (int i = 0; i < 30; ++i) {
    numbered += "\"" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    numberedExpected += "\"" + std::to_string(i) + "\":" + (i == 0 ? "-1" : std::to_string(i)) + ",";
  }
  numbered += R"("0":-1})";
  numberedExpected.back() = '}';
  const Case cases[] = {
      {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
      {R"({"a":1,"a":2,"a":3})", R"({"a":3})"},
      {wide, wideExpected},
      {numbered, numberedExpected},
  };
  for (const Case& c : cases) {
    engine::JsonRead read = readJson(c.text, kLimits);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.json->dump(), c.expected);
  }
}

TEST(JsonRead, PreviewsStayShortWhateverTheValue) {
  EXPECT_EQ(engine::jsonPreview(Json::parse(R"({"a":1,"b":[1,2]})")), "{2 members}");
  EXPECT_EQ(engine::jsonPreview(Json::parse("[1,2,3]")), "[3 items]");
  // 1000 characters come out as 83 bytes, so the string is cut.
  EXPECT_EQ(engine::jsonPreview(Json(std::string(1000, 'x'))).size(), 83u);
  // C3 opens a two-byte sequence that 28, a plain "(", cannot finish. The bad byte becomes U+FFFD,
  // which is EF BF BD, and the parenthesis stays.
  EXPECT_EQ(engine::jsonPreview(Json(std::string("\xC3\x28"))), "\"\xEF\xBF\xBD(\"");  // replaced, no throw
}

}  // namespace
