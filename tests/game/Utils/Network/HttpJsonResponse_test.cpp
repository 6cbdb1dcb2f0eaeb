/*
 * Feeds replies, as a status and a body, to the typed response and checks the code, data and
 * message it settles on. A positive code comes with mapped data; a failure has a code of zero or
 * below and a message taken from the reply. The same body can end up in the log, so the masking
 * and shortening of logged text are checked both alone and through a failed mapping.
 */
#include "game/Utils/Network/HttpJsonResponse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Utils/Network/HttpLogText.h"
#include "tests/support/LogCapture.h"

namespace {

// A small record to map `data` onto. The defaults show through when a reply omits a field.
struct Coin {
  std::string coin;
  int rank = 0;
};
// The order given here is the order in which `serialize` writes the fields.
GAME_JSON_RECORD(Coin, coin, rank)

TEST(HttpJsonResponse, EnvelopeFollowsStatusCodeAndShape) {
  struct Case {
    const char* name;
    long long status;
    std::string body;
    int code;
    std::string coin;  // data.coin
    std::string message;
  };
  // The status is looked at first: 500 gives code -500 with the body as message, and 0 means no
  // reply arrived. With status 200 the envelope decides. A positive code whose data does not fit
  // the record turns into 0, and the unmapped data becomes the message.
  const std::vector<Case> cases = {
      {"code 1 with an object maps data", 200, R"({"code":1,"data":{"coin":"42","rank":3}})", 1, "42", ""},
      {"missing fields keep their defaults", 200, R"({"code":2,"data":{"coin":"7","extra":true}})", 2, "7",
       ""},
      {"code 0 with a text is its message", 200, R"({"code":0,"data":"no such user"})", 0, "",
       "no such user"},
      {"a negative code keeps its text", 200, R"({"code":-2,"data":"token expired"})", -2, "",
       "token expired"},
      {"code -3 with an object is a failure", 200, R"({"code":-3,"data":{"coin":"1"}})", -3, "",
       R"({"coin":"1"})"},
      {"code 1 whose data is no record fails", 200, R"({"code":1,"data":"odd"})", 0, "", "odd"},
      {"code 1 whose data has a wrong field fails", 200, R"({"code":1,"data":{"rank":"x"}})", 0, "",
       R"({"rank":"x"})"},
      {"a number data is a text", 200, R"({"code":0,"data":12})", 0, "", "12"},
      {"a code that is no number still shows the text", 200, R"({"code":"x","data":"down"})", 0, "", "down"},
      {"status 500 is minus it with the body", 500, "HTTP/1.1 500 Internal Server Error oops", -500, "",
       "HTTP/1.1 500 Internal Server Error oops"},
      {"status 404", 404, "HTTP/1.1 404 Not Found", -404, "", "HTTP/1.1 404 Not Found"},
      {"no reply is code 0 with the transport's text", 0, "Timeout was reached", 0, "",
       "Timeout was reached"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture logs;
    game::HttpJsonResponse<Coin> reply({c.status, c.body});
    EXPECT_EQ(reply.code, c.code);
    EXPECT_EQ(reply.data.coin, c.coin);
    EXPECT_EQ(reply.message, c.message);
  }
}

// Covers text that is not JSON, an empty body, an array, an envelope whose code is no number and a
// truncated object. All must yield a failure with some message and a logged mapping error.
TEST(HttpJsonResponse, BodiesThatAreNotTheEnvelopeGiveAFailureResult) {
  const std::vector<std::string> bodies = {"<html>gateway</html>", "", "[1,2]", R"({"code":"one"})",
                                           "{\"code\":1,"};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    testing_support::LogCapture logs;
    game::HttpJsonResponse<Coin> reply({200, body});
    EXPECT_LE(reply.code, 0);
    EXPECT_FALSE(reply.message.empty());
    EXPECT_TRUE(logs.contains("json反序列错误:"));
  }
}

// A reply is outside input: one nested far deeper than any envelope is refused like any other
// body that is not the envelope, not walked until the stack runs out.
TEST(HttpJsonResponse, ADeeplyNestedReplyIsAFailureResult) {
  // 1 << 20 is 1,048,576 nested arrays, far more than a recursive walk could be expected to
  // survive. The body is a little over twice that many bytes.
  constexpr int kDepth = 1 << 20;
  const std::string body = R"({"code":0,"data":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
  testing_support::LogCapture logs;
  game::HttpJsonResponse<Coin> reply({200, body});
  EXPECT_EQ(reply.code, 0);
  EXPECT_TRUE(logs.contains("json反序列错误:"));
  // The message must not carry the whole oversized body on to the caller.
  EXPECT_LT(reply.message.size(), body.size());
}

// The data type may be a list as well as a record. Code 4 counts as success because it is
// positive.
TEST(HttpJsonResponse, ArrayDataMapsOntoAList) {
  game::HttpJsonResponse<std::vector<Coin>> reply({200, R"({"code":4,"data":[{"coin":"1"},{"coin":"2"}]})"});
  ASSERT_EQ(reply.code, 4);
  // Fatal, since the next line indexes the second element.
  ASSERT_EQ(reply.data.size(), 2u);
  EXPECT_EQ(reply.data[1].coin, "2");
}

TEST(HttpJsonResponse, TheMappingErrorLineIsCutAndMasked) {
  testing_support::LogCapture logs;
  // Not JSON, so mapping fails and the body is logged. It holds one secret in JSON style and one
  // in form style, followed by enough padding to need cutting.
  const std::string body = R"(<p>"token1":"SECRET-A" captcha=SECRET-B )" + std::string(5000, 'x');
  game::HttpJsonResponse<Coin> reply({200, body});
  ASSERT_TRUE(logs.contains("json反序列错误:"));
  for (const auto& line : logs.lines()) {
    EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    // The extra 100 bytes leave room for the text that surrounds the shortened body.
    EXPECT_LT(line.text.size(), game::HttpLogText::kMaxLoggedBytes + 100);
  }
}

TEST(JsonUtils, RecordsRoundTripInFieldOrder) {
  const Coin coin{"9", 2};
  EXPECT_EQ(game::JsonUtils::serialize(coin), R"({"coin":"9","rank":2})");
  std::optional<Coin> back = game::JsonUtils::unserialize<Coin>(game::JsonUtils::serialize(coin));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->coin, "9");
  EXPECT_EQ(back->rank, 2);
}

TEST(HttpLogText, SecretsAreMaskedInJsonAndForms) {
  struct Case {
    std::string text, masked;
  };
  // The cases fix the edges of the masking: an escaped quote does not end a value, a value cut off
  // before its closing quote is still hidden, and numbers are masked without gaining quotes. Names
  // must match in full, so "my_token1" and "token10" keep their values.
  const std::vector<Case> cases = {
      {R"({"token1":"abc","user_id":"1"})", R"({"token1":"***","user_id":"1"})"},
      {R"({"refresh_token" : "a\"b", "x":1})", R"({"refresh_token" : "***", "x":1})"},
      {"user_code=u&captcha=mac%2Bkey&entrance=tap", "user_code=u&captcha=***&entrance=tap"},
      {"/ship/list?token1=abc", "/ship/list?token1=***"},
      {R"({"token1":"cut off)", R"({"token1":"***")"},
      {R"({"captcha":1234})", R"({"captcha":***})"},
      {R"({"my_token1":"keep","token10":"keep"})", R"({"my_token1":"keep","token10":"keep"})"},
      {"nothing secret here", "nothing secret here"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::HttpLogText::maskSecrets(c.text), c.masked) << c.text;
}

TEST(HttpLogText, LongTextsAreCutOnACharacterBoundary) {
  // The first 水 takes three bytes in UTF-8 and begins one byte before the limit, so a cut exactly
  // at the limit would split it.
  const std::string text = std::string(game::HttpLogText::kMaxLoggedBytes - 1, 'a') + "水水";
  const std::string shown = game::HttpLogText::forLog(text);
  // `rfind` with position 0 tests for a prefix. The letters must be followed directly by "...(",
  // which shows that the character on the limit was dropped whole.
  EXPECT_EQ(shown.rfind(std::string(game::HttpLogText::kMaxLoggedBytes - 1, 'a') + "...(", 0), 0u) << shown;
  // The size shown is that of the full text, the limit minus 1 plus 6 bytes, and not of the
  // shortened part.
  EXPECT_NE(shown.find(std::to_string(text.size()) + " bytes"), std::string::npos);
}

}  // namespace
