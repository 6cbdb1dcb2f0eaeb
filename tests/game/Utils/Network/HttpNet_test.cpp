#include "game/Utils/Network/HttpNet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/routine/Routine.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/Network/HttpJsonResponse.h"
#include "game/Utils/Network/NetworkFactory.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServiceStandIn.h"

namespace {

using game::HttpJsonResponse;
using game::HttpRequest;
using game::HttpResponse;
using game::HttpTask;
using game::NetworkFactory;
using testing_support::ServiceStandIn;
using Fault = ServiceStandIn::Fault;

struct Coin {
  std::string coin;
};
GAME_JSON_RECORD(Coin, coin)

struct Ship {
  // Starts at 0, so the 7 that the routine test expects can only come from the reply.
  int ID = 0;
  std::string title, bitmap;
};
GAME_JSON_RECORD(Ship, ID, title, bitmap)

// A runtime with the looper and both stand-ins, requests timing out after two seconds.
class HttpNetTest : public ::testing::Test {
 protected:
  HttpNetTest() {
    // The members are built before this body runs, so the runtime already exists when the looper
    // is created. Without a looper PostAsync fails at once.
    game::ThreadLooper::create();
    game::HttpNet::setTimeoutForTests(std::chrono::seconds(2));
  }
  // The timeout is set through a static call and would outlast the fixture, so a test's own value,
  // such as 300 ms, must not be left for the next one.
  ~HttpNetTest() override { game::HttpNet::setTimeoutForTests({}); }

  // Runs frames until the task is in (at most ten seconds); returns the frames it took.
  int runUntilDone(const std::shared_ptr<HttpTask>& task) {
    // The limit keeps a reply that never comes from hanging the whole run. The loop may therefore
    // end with the task still open, and callers check isDone() themselves.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int frames = 0;
    while (!task->isDone() && std::chrono::steady_clock::now() < until) {
      runtime.runFrame(1.0f / 60.0f);
      ++frames;
      // Each pass advances game time by 1/60 s but waits only about 1 ms of real time, which gives
      // the reply a chance to come in without spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
  }
  // Makes the asynchronous call look synchronous. The request is taken by value, so a caller that
  // passes a named one keeps its own copy and can post it again, as the token test does with
  // login.
  HttpResponse post(HttpRequest request) {
    std::shared_ptr<HttpTask> task = NetworkFactory::getHttpNet().PostAsync(std::move(request));
    runUntilDone(task);
    EXPECT_TRUE(task->isDone());
    return task->result();
  }

  // Declared before the services, so it is built first and destroyed last.
  engine::Runtime runtime;
  testing_support::StandInServices services;
};

TEST_F(HttpNetTest, EnvelopeOfEachStandInReply) {
  // status is what the raw response carries, code is what the envelope makes of it. With a 200 the
  // code comes from the body (1, 0 or -3); an error status turns into its negative, so 500 gives
  // -500.
  struct Case {
    const char* name;
    Fault fault;
    long long status;
    int code;
    std::string coin, message;
  };
  // Adjacent literals join with nothing between them, so the message expected for 500 and 404 is
  // the status line followed directly by the body. For -3 the object is not mapped into data; its
  // JSON text becomes the message.
  const std::vector<Case> cases = {
      {"200 with code 1 and an object", Fault::None, 200, 1, "42", ""},
      {"200 with code 0 and a text", Fault::CodeZeroText, 200, 0, "", "stand-in failure"},
      {"200 with code -3 and an object", Fault::CodeMinus3Object, 200, -3, "", R"({"reason":"stand-in"})"},
      {"500", Fault::ServerError, 500, -500, "",
       "HTTP/1.1 500 Internal Server Error"
       "stand-in server error"},
      {"404", Fault::NotFound, 404, -404, "",
       "HTTP/1.1 404 Not Found"
       "stand-in: no such path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.account.setFault("/coin/count", c.fault);
    HttpRequest request(NetworkFactory::authHost() + "/coin/count");
    request.addFormData("user_id", "1001");
    const HttpResponse response = post(request);
    EXPECT_EQ(response.code, c.status);
    HttpJsonResponse<Coin> reply(response);
    EXPECT_EQ(reply.code, c.code);
    EXPECT_EQ(reply.data.coin, c.coin);
    EXPECT_EQ(reply.message, c.message);
  }
  // A page that is not JSON has no code to read, so the envelope reports 0 and keeps the page's
  // text in the message.
  services.account.setFault("/coin/count", Fault::NotJson);
  HttpJsonResponse<Coin> page(post(HttpRequest(NetworkFactory::authHost() + "/coin/count")));
  EXPECT_EQ(page.code, 0);
  EXPECT_NE(page.message.find("stand-in gateway page"), std::string::npos) << page.message;
}

TEST_F(HttpNetTest, FormFieldsArriveInOrderAndIntact) {
  HttpRequest request(NetworkFactory::vornakHost() + "/ship/favour/set");
  request.addFormData("ship_id", "7");
  // Each of these characters means something in form encoding: & and = would split the field, +
  // would be read as a space and % starts an escape. The title below adds a space and non-ASCII
  // text.
  request.addFormData("token1", "a&b=c+d %e");
  request.addFormData("action", "1");
  request.addFormData("title", "潜艇 one");
  const HttpResponse response = post(request);
  EXPECT_EQ(response.code, 200);
  EXPECT_EQ(response.body, "1");
  const auto received = services.sharing.received();
  // An ASSERT, because received[0] is read next; it also shows that the request was sent just
  // once.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/ship/favour/set");
  // A vector of pairs compares the order of the fields too, which a map would hide.
  const std::vector<std::pair<std::string, std::string>> form = {
      {"ship_id", "7"}, {"token1", "a&b=c+d %e"}, {"action", "1"}, {"title", "潜艇 one"}};
  EXPECT_EQ(received[0].form, form);
}

// A screen's routine awaiting its request, as the online screens do.
class Screen : public engine::Component {
 public:
  std::vector<Ship> ships;
  int pages = 0;
  bool onMainThread = false;
};

// Everything after the co_await runs in a later frame, so self must still be alive by then.
engine::Routine fetchShips(Screen* self) {
  std::shared_ptr<HttpTask> task =
      NetworkFactory::getHttpNet().PostAsync(HttpRequest(NetworkFactory::vornakHost() + "/ship/list"));
  // The local shared_ptr lives in the routine's own frame and so keeps the task alive while the
  // routine is suspended. result() is read only after the task is done.
  co_await task;
  self->onMainThread = game::ThreadLooper::isMainThread();
  HttpJsonResponse<std::vector<Ship>> reply(task->result());
  // The code 1 of a good reply doubles as the signal the test's loop waits for. ships is filled
  // after it, but with no suspension in between, so the loop sees both together.
  self->pages = reply.code;
  self->ships = reply.data;
}

TEST_F(HttpNetTest, ARoutineAwaitsTheReplyWhileFramesGoOn) {
  Screen* screen = engine::GameObject::create("screen")->addComponent<Screen>();
  engine::startRoutine(screen, fetchShips(screen));
  EXPECT_EQ(screen->pages, 0);  // nothing waits inside the call
  // 2000 frames with a sleep of at least 1 ms each give the reply two seconds or more; a reply
  // with code 0 would use up the whole bound.
  for (int frames = 0; frames < 2000 && screen->pages == 0; ++frames) {
    runtime.runFrame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(screen->onMainThread);
  EXPECT_EQ(screen->pages, 1);
  ASSERT_EQ(screen->ships.size(), 1u);
  EXPECT_EQ(screen->ships[0].ID, 7);
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  EXPECT_EQ(screen->ships[0].bitmap.rfind("data:image/png;base64,", 0), 0u);
}

TEST_F(HttpNetTest, AHungReplyTimesOutWithoutHoldingTheFrames) {
  game::HttpNet::setTimeoutForTests(std::chrono::milliseconds(300));
  services.sharing.setFault("/ship/upload", Fault::NeverReply);
  std::shared_ptr<HttpTask> task =
      NetworkFactory::getHttpNet().PostAsync(HttpRequest(NetworkFactory::vornakHost() + "/ship/upload"));
  const auto started = std::chrono::steady_clock::now();
  const int frames = runUntilDone(task);
  // Let go before the first ASSERT, which would leave the test early with the reply still held.
  services.sharing.releaseHungReplies();
  ASSERT_TRUE(task->isDone());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_GT(frames, 10);  // the frames ran on while the request waited
  // A timeout has no HTTP status, so the code is 0 and the body carries the error text, which the
  // envelope below passes on as its message.
  EXPECT_EQ(task->result().code, 0);
  EXPECT_NE(task->result().body.find("Timeout"), std::string::npos) << task->result().body;
  HttpJsonResponse<Coin> reply(task->result());
  EXPECT_EQ(reply.code, 0);
  EXPECT_EQ(reply.message, task->result().body);
}

TEST_F(HttpNetTest, OnlyHttpsLeavesTheMachine) {
  struct Case {
    std::string url;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"http://ships.brellik.invalid/ship/list", true},
      {"ftp://127.0.0.1/ship/list", true},
      {"not a url", true},
      {"https://ships.brellik.invalid/ship/list", false},
      {"http://127.0.0.1:8080/ship/list", false},
      {"http://localhost/ship/list", false},
      {"http://[::1]:80/x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(game::HttpNet::refusalOf(c.url).empty(), !c.refused) << c.url;
  testing_support::LogCapture logs;
  // A refused URL still yields a finished task, with the reason in the body, so callers handle it
  // like other failures.
  const HttpResponse refused = post(HttpRequest("http://ships.brellik.invalid/ship/list"));
  EXPECT_EQ(refused.code, 0);
  EXPECT_NE(refused.body.find("only https"), std::string::npos) << refused.body;
  EXPECT_TRUE(logs.contains("code:0", engine::LogLevel::Info));
}

TEST_F(HttpNetTest, NoTokenValueReachesTheLog) {
  // The debug level lets more lines through than the info level set again below, so the search
  // covers more of what the client writes.
  game::Log::setOutputLevel(game::Log::kDebug);
  testing_support::LogCapture logs;
  // The first two come back in the service's replies and the last two go out as form fields, so
  // both directions are covered.
  const std::vector<std::string> secrets = {"standin-token1", "standin-refresh", "CAPTCHA-SECRET",
                                            "REFRESH-SECRET"};
  HttpRequest login(NetworkFactory::authHost() + "/user/login");
  login.addFormData("user_code", "kid");
  login.addFormData("captcha", "CAPTCHA-SECRET");
  // A user record is not a number: the mapping fails and logs the body.
  HttpJsonResponse<int> signedIn(post(login));
  EXPECT_EQ(signedIn.code, 0);
  HttpRequest refresh(NetworkFactory::authHost() + "/verify/token1/refresh");
  refresh.addFormData("refresh_token", "REFRESH-SECRET");
  HttpJsonResponse<Coin> refreshed(post(refresh));
  HttpJsonResponse<Coin> coins(post(HttpRequest(NetworkFactory::authHost() + "/coin/count")));
  EXPECT_EQ(coins.data.coin, "42");
  // A broken reply that carries a token in form style, and one with an error status.
  services.account.setReply("/user/login",
                            {200, "token1=standin-token1&refresh_token=standin-refresh", "text/plain"});
  HttpJsonResponse<Coin> broken(post(login));
  services.account.setReply("/user/login", {500, R"({"token1":"standin-token1"})"});
  HttpJsonResponse<Coin> failed(post(login));
  EXPECT_EQ(failed.code, -500);
  // The level is set through a static call and would carry over into later tests. The checks above
  // are EXPECTs, which do not leave the test, so a failed one does not skip this line.
  game::Log::setOutputLevel(game::Log::kInfo);

  // These two checks prove that requests and mapping errors were logged at all; otherwise the
  // search below could pass on an empty capture.
  EXPECT_TRUE(logs.contains("发送post请求:", engine::LogLevel::Info));
  EXPECT_TRUE(logs.contains("json反序列错误:"));
  for (const auto& line : logs.lines())
    for (const std::string& secret : secrets)
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(HttpNetTest, SharingRepliesAreLoggedCut) {
  services.sharing.setReply("/ship/download", {200, std::string(4000, 'Q'), "text/plain"});
  testing_support::LogCapture logs;
  const HttpResponse response = post(HttpRequest(NetworkFactory::vornakHost() + "/ship/download"));
  // The caller gets all 4000 bytes; only the log line is cut, and it states the full size instead.
  EXPECT_EQ(response.body.size(), 4000u);
  ASSERT_TRUE(logs.contains("4000 bytes", engine::LogLevel::Info));
  for (const auto& line : logs.lines()) EXPECT_LT(line.text.size(), 1000u);
}

// A plain TEST, since the fixture would create a looper. No frame runs before isDone() is checked,
// so the failure must be set inside PostAsync itself.
TEST(HttpNet, WithoutALooperTheRequestFailsAtOnce) {
  engine::Runtime runtime;
  testing_support::LogCapture logs;
  std::shared_ptr<HttpTask> task =
      NetworkFactory::getHttpNet().PostAsync(HttpRequest("https://ships.brellik.invalid/ship/list"));
  ASSERT_TRUE(task->isDone());
  EXPECT_EQ(task->result().code, 0);
  EXPECT_TRUE(logs.contains("no ThreadLooper"));
}

TEST(NetworkFactory, OneClientAndHttpsHosts) {
  // Equal addresses mean that both calls return the same client object.
  EXPECT_EQ(&NetworkFactory::getHttpNet(), &NetworkFactory::getHttpNet());
  EXPECT_EQ(NetworkFactory::vornakHost().rfind("https://", 0), 0u);
  EXPECT_EQ(NetworkFactory::authHost().rfind("https://", 0), 0u);
}

}  // namespace
