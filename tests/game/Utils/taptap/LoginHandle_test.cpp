// Signing in to the account service, the token refresh and the account record, against the
// stand-in services with a scripted store.
#include "game/Utils/taptap/LoginHandle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "tests/game/Utils/taptap/AccountKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPaths.h"

namespace {

using account_test::AccountKit;
using game::LoginHandle;
using testing_support::LogCapture;
using Fault = testing_support::ServiceStandIn::Fault;

std::string fileText(const std::filesystem::path& file) {
  return game::IUtils::readFromTxt(file.string()).value_or("");
}

// The store's tap account is signed in and the store is initialised, as the sign-in screen leaves it.
void storeSignedIn(AccountKit& kit, const char* via = "tap") {
  kit.script.cached = account_test::FakeTapStore::account();
  game::taptap::TapTapSDK::Init({game::Account::taptapClientId, "", game::taptap::TapTapRegionType::CN,
                                 game::taptap::TapTapLanguageType::zh_Hans, false});
  LoginHandle::via = via;
}

TEST(LoginHandle, SignInWithTheStoreAccountKeepsTheRecordInTheCredentialFileOnly) {
  AccountKit kit;
  LogCapture logs;
  game::Log::setOutputLevel(game::Log::kDebug);
  storeSignedIn(kit, "tap_oversea");
  engine::platform::KeyValueStore::shared().setInt("policy agree", 1);
  engine::platform::KeyValueStore::shared().save();
  LoginHandle* handle = kit.makeHandle();
  // The timer starts once the sign-in has ended.
  ASSERT_TRUE(kit.runUntil([&] { return handle->isTimerRunning; }));
  game::Log::setOutputLevel(game::Log::kInfo);

  const auto sent = kit.services.account.received();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].path, "/user/login");
  const std::vector<std::pair<std::string, std::string>> form = {{"user_code", "KID-SECRET"},
                                                                 {"captcha", "MAC-SECRET"},
                                                                 {"entrance", "tap_oversea"},
                                                                 {"app_device", "Android"},
                                                                 {"app_channel", "tap"}};
  EXPECT_EQ(sent[0].form, form);
  ASSERT_TRUE(LoginHandle::isSignedIn());
  EXPECT_EQ(LoginHandle::userData->nickname, "Tester");
  EXPECT_TRUE(logs.contains("登录成功", engine::LogLevel::Info));

  // The record: its own file, owner-only, the five fields in order; never in prefs.json.
  const std::filesystem::path credentials = game::CredentialStore::path();
  struct stat st {};
  ASSERT_EQ(::stat(credentials.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(fileText(credentials),
            R"({"user":{"token1":"standin-token1","user_id":"1001","user_code":"u-1001",)"
            R"("nickname":"Tester","refresh_token":"standin-refresh"}})");
  const std::string prefs = fileText(engine::platform::KeyValueStore::shared().file());
  EXPECT_NE(prefs.find("policy agree"), std::string::npos);
  for (const char* secret : {"standin-token1", "standin-refresh", "KID-SECRET", "MAC-SECRET"}) {
    EXPECT_EQ(prefs.find(secret), std::string::npos) << secret;
    for (const auto& line : logs.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }

  // Signing out leaves no token on disk.
  LoginHandle::setUserData(std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(credentials));
}

TEST(LoginHandle, RoutesThatSendNothing) {
  struct Case {
    const char* via;
    bool storeAccount;
    bool timer;
  };
  const std::vector<Case> cases = {
      {"null", true, false},   // playing without an account: no request, no refresh timer
      {"tap", false, true},    // no store account: nothing sent, the timer still starts
      {"steam", false, true},  // no session ticket
  };
  for (const Case& c : cases) {
    AccountKit kit;
    storeSignedIn(kit, c.via);
    if (!c.storeAccount) kit.script.cached.reset();
    LoginHandle* handle = kit.makeHandle();
    kit.settle(20);
    EXPECT_TRUE(kit.services.account.received().empty()) << c.via;
    EXPECT_EQ(handle->isTimerRunning, c.timer) << c.via;
    EXPECT_FALSE(LoginHandle::isSignedIn()) << c.via;
  }
}

TEST(LoginHandle, ASecondHandleRemovesItselfAndSendsNothing) {
  AccountKit kit;
  storeSignedIn(kit);
  LoginHandle* first = kit.makeHandle();
  ASSERT_TRUE(kit.runUntil([&] { return first->isTimerRunning; }));
  engine::Handle<LoginHandle> second = kit.makeHandle("LoginHandle again");
  kit.settle(10);
  EXPECT_FALSE(second);
  EXPECT_EQ(LoginHandle::instance.get(), first);
  EXPECT_TRUE(first->isTimerRunning);
  EXPECT_EQ(kit.services.account.received().size(), 1u);
}

TEST(LoginHandle, SignInRepliesByCode) {
  AccountKit kit;
  ASSERT_TRUE(kit.alertBox());
  struct Case {
    game::HttpResponse reply;
    bool signedIn;
    std::string line;  // the log line it writes
  };
  const std::string user =
      R"({"token1":"T","user_id":"7","user_code":"c","nickname":"N","refresh_token":"R"})";
  const std::vector<Case> cases = {
      {{200, R"({"code":1,"data":)" + user + "}"}, true, "注册成功"},
      {{200, R"({"code":2,"data":)" + user + "}"}, true, "登录成功"},
      {{200, R"({"code":3,"data":)" + user + "}"}, true, ""},
      {{200, R"({"code":0,"data":"账号被封禁"})"}, false, "[0]账号被封禁"},
      {{200, R"({"code":-2,"data":""})"}, false, "[-2]未知错误"},
      {{404, "Not Found"}, false, "[-404]Not Found"},
  };
  for (const Case& c : cases) {
    LoginHandle::reset();
    game::AlertBox::instance->gameObject()->setActive(false);
    LogCapture logs;
    LoginHandle::OnLoginCallback(c.reply);
    EXPECT_EQ(LoginHandle::isSignedIn(), c.signedIn) << c.reply.body;
    EXPECT_EQ(game::AlertBox::instance->isShown(), !c.signedIn) << c.reply.body;
    if (c.signedIn) {
      EXPECT_EQ(LoginHandle::userData->user_id, "7");
      EXPECT_EQ(logs.count(engine::LogLevel::Info), c.line.empty() ? 0 : 1) << c.reply.body;
    } else {
      EXPECT_EQ(game::AlertBox::instance->msg->text(), c.line);
    }
    if (!c.line.empty()) {
      EXPECT_TRUE(logs.contains(c.line, c.signedIn ? engine::LogLevel::Info : engine::LogLevel::Error))
          << c.line;
    }
  }
  // A failure leaves the account before it.
  LoginHandle::setUserData(AccountKit::signedInUser());
  LoginHandle::OnLoginCallback({200, R"({"code":0,"data":"no"})"});
  EXPECT_EQ(LoginHandle::userData->token1, "OLD-TOKEN1");
  // A status-200 body that is not the envelope is an error of the sign-in, not a reply.
  EXPECT_THROW(LoginHandle::OnLoginCallback({200, "<html>"}), std::runtime_error);
}

TEST(LoginHandle, AnUnreadableSignInReplyEndsTheRoutineAndTheTimerStillStarts) {
  AccountKit kit;
  storeSignedIn(kit);
  kit.services.account.setFault("/user/login", Fault::NotJson);
  LogCapture logs;
  LoginHandle* handle = kit.makeHandle();
  ASSERT_TRUE(kit.runUntil([&] { return handle->isTimerRunning; }));
  EXPECT_TRUE(logs.contains("Task failed: "));
  EXPECT_TRUE(handle->isTimerRunning);
  EXPECT_FALSE(LoginHandle::isSignedIn());
}

TEST(LoginHandle, TheFirstRefreshComes1200SecondsAfterSignInAndKeepsTheAccount) {
  AccountKit kit;
  storeSignedIn(kit);
  LoginHandle* handle = kit.makeHandle();
  ASSERT_TRUE(kit.runUntil([&] { return handle->isTimerRunning; }));
  ASSERT_TRUE(LoginHandle::isSignedIn());
  // Ten-second frames of real time; the time scale does not hold the timer.
  engine::Time::setTimeScale(0.0f);
  for (int i = 0; i < 118; ++i) kit.rt.runFrame(10.0f);
  EXPECT_EQ(kit.services.account.received().size(), 1u) << "no refresh before 1200 s";
  ASSERT_TRUE(kit.runUntil([&] { return kit.services.account.received().size() >= 2; }, 10.0f));
  ASSERT_TRUE(kit.runUntil([&] { return LoginHandle::userData->token1 == "standin-token1-b"; }));
  engine::Time::setTimeScale(1.0f);

  const auto sent = kit.services.account.received();
  EXPECT_EQ(sent[1].path, "/verify/token1/refresh");
  EXPECT_EQ(sent[1].field("refresh_token"), "standin-refresh");
  const game::UserData& user = *LoginHandle::userData;
  EXPECT_EQ(user.refresh_token, "standin-refresh-b");
  EXPECT_EQ(user.user_id, "1001");
  EXPECT_EQ(user.user_code, "u-1001");
  EXPECT_EQ(user.nickname, "Tester");
  EXPECT_NE(fileText(game::CredentialStore::path()).find("standin-token1-b"), std::string::npos);
}

TEST(LoginHandle, RefreshFailuresKeepTheOldTokens) {
  struct Case {
    Fault fault;
    std::string line;
  };
  const std::vector<Case> cases = {
      {Fault::CodeZeroText, "Token 刷新失败: [0]stand-in failure"},
      {Fault::ServerError, "Token 刷新失败: [-500]"},
  };
  for (const Case& c : cases) {
    AccountKit kit;
    ASSERT_TRUE(kit.alertBox());
    LoginHandle::setUserData(AccountKit::signedInUser());
    kit.services.account.setFault("/verify/token1/refresh", c.fault);
    LogCapture logs;
    LoginHandle* handle = kit.makeHandle();
    LoginHandle::via = "null";
    auto refresh = handle->RefToken();
    ASSERT_TRUE(kit.runUntil([&] { return refresh->isDone(); }));
    EXPECT_TRUE(logs.contains(c.line)) << c.line;
    EXPECT_EQ(LoginHandle::userData->token1, "OLD-TOKEN1");
    EXPECT_EQ(LoginHandle::userData->refresh_token, "OLD-REFRESH");
    EXPECT_FALSE(game::AlertBox::instance->isShown());
  }
  // No refresh token: nothing is sent.
  AccountKit kit;
  LoginHandle::setUserData(game::UserData{"T", "1", "c", "n", ""});
  LogCapture logs;
  auto refresh = kit.makeHandle()->RefToken();
  EXPECT_TRUE(refresh->isDone());
  EXPECT_TRUE(logs.contains("refresh_token 为空，无法刷新"));
  kit.settle(3);
  EXPECT_TRUE(kit.services.account.received().empty());
}

TEST(LoginHandle, ARefreshReplyForAnAccountThatChangedMeanwhileIsDropped) {
  for (bool newSignIn : {false, true}) {
    AccountKit kit;
    LoginHandle::setUserData(AccountKit::signedInUser());
    // The refresh succeeds, but only once the account has changed.
    auto go = std::make_shared<std::atomic<bool>>(false);
    kit.services.account.setHandler("/verify/token1/refresh", [go](const auto&) {
      for (int i = 0; i < 5000 && !*go; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return testing_support::ServiceStandIn::Reply{
          200, R"({"code":1,"data":{"token1":"LATE-TOKEN1","refresh_token":"LATE-REFRESH"}})"};
    });
    LoginHandle* handle = kit.makeHandle();
    LoginHandle::via = "null";
    auto refresh = handle->RefToken();
    ASSERT_TRUE(kit.runUntilAccountHeard(1));
    const game::UserData other{"NEW-TOKEN1", "2002", "u-2002", "Other", "NEW-REFRESH"};
    LoginHandle::setUserData(newSignIn ? std::optional<game::UserData>(other) : std::nullopt);
    *go = true;
    ASSERT_TRUE(kit.runUntil([&] { return refresh->isDone(); }));
    if (newSignIn) {
      EXPECT_EQ(LoginHandle::userData->token1, "NEW-TOKEN1");
      EXPECT_EQ(LoginHandle::userData->refresh_token, "NEW-REFRESH");
      EXPECT_EQ(fileText(game::CredentialStore::path()).find("LATE-"), std::string::npos);
    } else {
      EXPECT_FALSE(LoginHandle::userData);
      EXPECT_FALSE(std::filesystem::exists(game::CredentialStore::path()));
    }
  }
}

}  // namespace
