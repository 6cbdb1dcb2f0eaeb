// The save field encoding: writer text, every reader, and the text forms inside fields.
#include "game/Utils/IUtils.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"

using namespace game;
using testing_support::LogCapture;

namespace {

// Dereferences the optional unchecked, so it must be given valid JSON. Tests of broken text call
// parseJson themselves.
Json parse(const char* text) { return *IUtils::parseJson(text); }

// The keys are out of alphabetical order, so a writer that sorts them would fail. Bools are
// written as 1 and 0.
TEST(SaveFieldEncoding, WriterKeepsOrderAndWritesTheGameForms) {
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "z", 3);
  IUtils::keyValue2Writer(w, "on", true);
  IUtils::keyValue2Writer(w, "off", false);
  IUtils::keyValue2Writer(w, "f", 2.0f);
  IUtils::keyValue2Writer(w, "name", std::string("a\"b"));
  // Vectors are stored as one string with the parts joined by ^. Whole numbers have no decimals
  // there, while a float field keeps them: 2.0f is written as 2.0 above.
  IUtils::keyValue2Writer(w, "pos", glm::vec3(1.0f, -0.5f, 0.1f));
  IUtils::keyValueNull2Writer(w, "none");
  EXPECT_EQ(IUtils::toJsonText(w),
            R"({"z":3,"on":1,"off":0,"f":2.0,"name":"a\"b","pos":"1^-0.5^0.1","none":null})");
}

TEST(SaveFieldEncoding, FloatsUseTheShortestTextThatReadsBack) {
  // Large and small values use a capital E, a sign and at least two exponent digits, as in
  // 1.5E-05.
  struct Case {
    float value;
    const char* text;
  } cases[] = {{1e20f, "1E+20"}, {1.5e-5f, "1.5E-05"}, {2.0f, "2.0"}, {0.1f, "0.1"}, {-3.25f, "-3.25"}};
  for (auto& c : cases) {
    Json w = Json::object();
    IUtils::keyValue2Writer(w, "v", c.value);
    std::string text = IUtils::toJsonText(w);
    EXPECT_EQ(text, std::string(R"({"v":)") + c.text + "}");
    // Compared for exact equality: the short text must give back the very same float.
    EXPECT_EQ(IUtils::getJsonValue2Float(parse(text.c_str()), "v"), c.value) << c.text;
  }
  EXPECT_EQ(IUtils::vector3Serialize({1e20f, 2.0f, 0.1f}), "1E+20^2^0.1");
}

TEST(SaveFieldEncoding, ReaderTable) {
  Json j = parse(R"({"one":1,"sone":"1","t":true,"zero":0,"i":-7,"si":"12","f":2.5,"fi":5.0,
    "s":"text","obj":{"a":1},"nul":null,"v":"1^2^3","v4":"1^2^3^4","v2":"1^2","vb":"a^b^c","vn":4})");
  // Without a default, an unreadable value gives 0; with one, it gives the default. Numeric text
  // counts as a number, and 5.0 reads as 5, but 2.5 is refused rather than cut to 2, and true is
  // not taken as 1.
  struct IntCase {
    const char* key;
    int plain, withDefault;
  } ints[] = {{"one", 1, 1}, {"si", 12, 12}, {"i", -7, -7},  {"fi", 5, 5},      {"f", 0, 99},
              {"s", 0, 99},  {"t", 0, 99},   {"obj", 0, 99}, {"missing", 0, 99}};
  for (auto& c : ints) {
    EXPECT_EQ(IUtils::getJsonValue2Int(j, c.key), c.plain) << c.key;
    EXPECT_EQ(IUtils::getJsonValue2Int(j, c.key, 99), c.withDefault) << c.key;
  }
  // The same pattern as for ints, except that whole numbers are accepted as well.
  struct FloatCase {
    const char* key;
    float plain, withDefault;
  } floats[] = {{"f", 2.5f, 2.5f}, {"i", -7, -7}, {"si", 12, 12},
                {"s", 0, 4},       {"t", 0, 4},   {"missing", 0, 4}};
  for (auto& c : floats) {
    EXPECT_EQ(IUtils::getJsonValue2Float(j, c.key), c.plain) << c.key;
    EXPECT_EQ(IUtils::getJsonValue2Float(j, c.key, 4), c.withDefault) << c.key;
  }
  // Only the number 1 and the text "1" read as true; even the JSON literal true reads as false.
  // The default applies to a missing key alone, so a present but odd value gives false even when
  // the default is true.
  struct BoolCase {
    const char* key;
    bool plain, withTrue;
  } bools[] = {{"one", true, true}, {"sone", true, true},  {"t", false, false},     {"zero", false, false},
               {"s", false, false}, {"nul", false, false}, {"missing", false, true}};
  for (auto& c : bools) {
    EXPECT_EQ(IUtils::getJsonValue2Bool(j, c.key), c.plain) << c.key;
    EXPECT_EQ(IUtils::getJsonValue2Bool(j, c.key, true), c.withTrue) << c.key;
  }
  EXPECT_EQ(IUtils::getJsonValue2String(j, "s"), "text");
  // A number is returned as its text, while a null value counts as missing.
  EXPECT_EQ(IUtils::getJsonValue2String(j, "i"), "-7");
  EXPECT_EQ(IUtils::getJsonValue2String(j, "missing"), std::nullopt);
  EXPECT_EQ(IUtils::getJsonValue2String(j, "nul"), std::nullopt);
  EXPECT_EQ(IUtils::getJsonValue2String(j, "missing", "dflt"), "dflt");
  // A missing key gives nullopt, but a present value that cannot be read gives the zero vector.
  // Parts after the third are ignored, so v4 reads as (1, 2, 3); too few parts count as
  // unreadable.
  struct VecCase {
    const char* key;
    std::optional<glm::vec3> want;
  } vecs[] = {{"v", glm::vec3(1, 2, 3)}, {"v4", glm::vec3(1, 2, 3)}, {"v2", glm::vec3(0)},
              {"vb", glm::vec3(0)},      {"vn", glm::vec3(0)},       {"obj", glm::vec3(0)},
              {"missing", std::nullopt}};
  for (auto& c : vecs) EXPECT_EQ(IUtils::getJsonValue2Vector3(j, c.key), c.want) << c.key;
  // Not an object at all: every key is missing.
  EXPECT_EQ(IUtils::getJsonValue2Int(Json::array(), "one", 3), 3);
}

TEST(SaveFieldEncoding, OnlyThePlainIntReaderLogs) {
  Json j = parse(R"({"f":2.5})");
  LogCapture log;
  IUtils::getJsonValue2Int(j, "f");
  IUtils::getJsonValue2Int(j, "missing");
  IUtils::getJsonValue2Int(j, "f", 1);
  IUtils::getJsonValue2Float(j, "missing");
  // Four reads but two lines: the int reader with a default and the float reader stay silent. The
  // line quotes the raw value, or nothing when the key is missing, and is logged at Info level in
  // spite of its text.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "[Warning] Can't Parse(2.5)");
  EXPECT_EQ(log.lines()[1].text, "[Warning] Can't Parse()");
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
}

TEST(SaveFieldEncoding, LaterDuplicateKeyWins) {
  Json j = parse(R"({"a":1,"a":2})");
  EXPECT_EQ(IUtils::getJsonValue2Int(j, "a"), 2);
  // Text that breaks off gives nullopt instead of throwing.
  EXPECT_EQ(IUtils::parseJson("{\"a\":"), std::nullopt);
}

// The first item is a marker that keeps an empty list from becoming empty text. Reading skips it
// without checking it, so x,1,2 gives 1 and 2. One bad number, or the empty one after a trailing
// comma, rejects the whole list.
TEST(SaveFieldEncoding, IntLists) {
  EXPECT_EQ(IUtils::serializeIntArray({3, 5}), "start,3,5");
  EXPECT_EQ(IUtils::serializeIntArray({}), "start");
  struct Case {
    const char* text;
    std::optional<std::vector<int>> want;
  } cases[] = {{"start", std::vector<int>{}},     {"start,3,5", std::vector<int>{3, 5}},
               {"x,1,2", std::vector<int>{1, 2}}, {"start,1,b", std::nullopt},
               {"start,", std::nullopt},          {"start,-4", std::vector<int>{-4}}};
  for (auto& c : cases) {
    EXPECT_EQ(IUtils::unserializeIntArray(c.text), c.want) << c.text;
    // This variant returns an empty list for both an empty and an unreadable text; a caller who
    // must tell them apart needs the optional form.
    EXPECT_EQ(IUtils::unserializeIntArrayWithDefault(c.text), c.want.value_or(std::vector<int>{})) << c.text;
  }
}

TEST(SaveFieldEncoding, NumberTextIsStrict) {
  EXPECT_EQ(IUtils::parseInt("2147483647"), 2147483647);
  // One above the largest 32-bit int is refused, not wrapped or clamped.
  EXPECT_EQ(IUtils::parseInt("2147483648"), std::nullopt);
  EXPECT_EQ(IUtils::parseInt("+5"), 5);
  EXPECT_EQ(IUtils::parseInt("5x"), std::nullopt);
  EXPECT_EQ(IUtils::parseInt(""), std::nullopt);
  EXPECT_EQ(IUtils::parseFloat("1E+20"), 1e20f);
  // The decimal separator is a point; a comma makes the whole text unreadable, and parsing does
  // not stop at the 1.
  EXPECT_EQ(IUtils::parseFloat("1,5"), std::nullopt);
}

// Non-finite text is unreadable like any word, so no file can put NaN or infinity into a
// position, rotation or temperature: floats fall back, vectors read as zero.
TEST(SaveFieldEncoding, NonFiniteTextIsUnparsable) {
  for (const char* text : {"nan", "NaN", "-nan", "inf", "+inf", "-inf", "infinity", "INFINITY", "nan(1)"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(IUtils::parseFloat(text), std::nullopt);
    // The nested braces build an object with the single key t.
    EXPECT_EQ(IUtils::getJsonValue2Float(Json{{"t", text}}, "t", 4.0f), 4.0f);
  }
  // One bad part zeroes the whole vector; the valid 1 in the middle is not kept.
  EXPECT_EQ(IUtils::vector3Parse("nan^1^inf"), glm::vec3(0));
  EXPECT_EQ(IUtils::vector3Parse("1^-infinity^2"), glm::vec3(0));
  EXPECT_EQ(IUtils::getJsonValue2Vector3(Json{{"v", "1^2^inf"}}, "v"), glm::vec3(0));
  // A JSON number too large for a double reads as infinity; it does not get through either.
  EXPECT_EQ(IUtils::getJsonValue2Float(parse(R"({"t":1e400})"), "t", 4.0f), 4.0f);
  // Ordinary signed exponents must still pass the check that rejects the words above.
  EXPECT_EQ(IUtils::parseFloat("-1.5E-3"), -1.5e-3f);
}

TEST(HexToColor, HtmlFormsAndWhiteOnError) {
  EXPECT_EQ(IUtils::HexToColor("FF0000"), glm::vec4(1, 0, 0, 1));
  // The last two of eight digits are alpha: 80 is 128 of 255. Without them alpha is 1. In the
  // three-digit form each digit is doubled, so 00F means 0000FF.
  EXPECT_EQ(IUtils::HexToColor("00ff0080"), glm::vec4(0, 1, 0, 128 / 255.0f));
  EXPECT_EQ(IUtils::HexToColor("00F"), glm::vec4(0, 0, 1, 1));
  // Bad or empty text gives opaque white, so a caller cannot tell an error from a real FFFFFF.
  EXPECT_EQ(IUtils::HexToColor("zz0000"), glm::vec4(1));
  EXPECT_EQ(IUtils::HexToColor(""), glm::vec4(1));
}

}  // namespace
