// The consent screen, the sign-in screen and the menu's account views, through the real scene
// documents by the mouse, against a scripted store and the stand-in services.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/taptap/DiamondView.h"
#include "game/Utils/taptap/TapSdkLogin.h"
#include "game/Utils/taptap/UserView.h"
#include "tests/game/Menu/MenuKit.h"
#include "tests/game/Utils/taptap/AccountKit.h"
#include "tests/support/LogCapture.h"

namespace {

using account_test::AccountStatics;
using game::LoginHandle;
using game::TapSdkLogin;

struct LoginRoad : AccountStatics {
  LoginRoad() { game::ThreadLooper::create(); }
  ~LoginRoad() {
    TapSdkLogin::productNameForTests.reset();
    engine::platform::setLauncherForTest({});
  }
  bool runUntil(const std::function<bool()>& done) { return account_test::runUntil(road.rt, done); }
  void settle(int frames = 10) { account_test::settle(road.rt, frames); }
  std::string text(const char* path) const {
    engine::GameObject* o = road.find(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  bool alertShows(const std::string& message) const {
    game::AlertBox* box = game::AlertBox::instance.get();
    return box && box->isShown() && box->msg->text() == message;
  }

  menu_test::MenuRoad road;
  testing_support::StandInServices services;
};

TEST(LoginScreens, ConsentOpensThePolicyPagesAndAgreeingIsKeptForGood) {
  LoginRoad r;
  std::vector<std::string> opened;
  engine::platform::setLauncherForTest([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  ASSERT_TRUE(r.road.load("Consent"));
  r.road.click("Canvas/panel/user agreement");
  r.road.click("Canvas/panel/privacy policy");
  EXPECT_EQ(opened, (std::vector<std::string>{
                        game::kPolicyHost + std::string("/policy/user_agreement?n=Brellik"),
                        game::kPolicyHost + std::string("/policy/privacy_agreement?n=Brellik")}));
  EXPECT_EQ(r.road.scene(), "Consent");
  r.road.click("Canvas/panel/agree");
  EXPECT_EQ(r.road.scene(), "Login");
  // On disk, not only in memory.
  engine::platform::KeyValueStore reread(engine::platform::KeyValueStore::shared().file());
  EXPECT_EQ(reread.getInt("policy agree"), 1);

  // Next start: straight through.
  ASSERT_TRUE(r.road.load("Consent"));
  EXPECT_EQ(r.road.scene(), "Login");
}

TEST(LoginScreens, DisagreeingQuits) {
  LoginRoad r;
  ASSERT_TRUE(r.road.load("Consent"));
  r.road.click("Canvas/panel/disagree");
  EXPECT_TRUE(r.road.rt.quitRequested());
  EXPECT_FALSE(engine::platform::KeyValueStore::shared().hasKey("policy agree"));
}

TEST(LoginScreens, RegionCachedAccountAndComplianceDecideTheWayIn) {
  struct Case {
    const char* name;
    const char* product;
    bool android;
    bool cached;
    int compliance;
    const char* scene;                // where the player ends up
    const char* via;                  // the route, "" when unchanged
    std::vector<std::string> checks;  // the user ids the compliance check started for
    bool domesticShown, overseasShown;
    int logouts;
  };
  const std::vector<Case> cases = {
      {"domestic, cached, passes", "Brellik", false, true, 500, "Menu", "tap", {"union-1"}, false, false, 0},
      {"domestic, cached, refused", "Brellik", false, true, 1030, "Login", "", {"union-1"}, true, false, 1},
      {"domestic, cached, other code", "Brellik", false, true, 0, "Login", "", {"union-1"}, true, false, 1},
      {"domestic, no account", "Brellik", false, false, 500, "Login", "", {}, true, false, 0},
      {"overseas, cached", "submarine", true, true, 1030, "Menu", "tap_oversea", {}, false, false, 0},
      {"overseas, no account", "submarine", true, false, 500, "Login", "", {}, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoginRoad r;
    TapSdkLogin::productNameForTests = c.product;
    game::GameSetting::isAndroid = c.android;
    if (c.cached) r.script.cached = account_test::FakeTapStore::account();
    r.script.complianceCode = c.compliance;
    ASSERT_TRUE(r.road.load("Login"));
    r.settle(6);
    EXPECT_EQ(r.road.scene(), c.scene);
    EXPECT_EQ(LoginHandle::via, c.via);
    EXPECT_EQ(r.calls.startups, c.checks);
    EXPECT_TRUE(r.calls.logins.empty()) << "no interactive sign-in without a press";
    EXPECT_EQ(r.calls.logouts, c.logouts);
    ASSERT_FALSE(r.calls.inits.empty());
    EXPECT_EQ(r.calls.inits[0].region,
              c.android ? game::taptap::TapTapRegionType::Overseas : game::taptap::TapTapRegionType::CN);
    if (std::string(c.scene) == "Login") {
      EXPECT_EQ(r.road.shown("Canvas/panel/TapTapLoginButton"), c.domesticShown);
      EXPECT_EQ(r.road.shown("Canvas/panel/TapOverseaLoginButton"), c.overseasShown);
      EXPECT_EQ(r.alertShows("防沉迷认证失败"), !c.checks.empty());
    }
  }
}

TEST(LoginScreens, APassedCheckNeverStartsTwice) {
  LoginRoad r;
  TapSdkLogin::productNameForTests = "Brellik";
  r.script.cached = account_test::FakeTapStore::account();
  engine::GameObject* o = engine::GameObject::create("login");
  r.road.rt.dontDestroyOnLoad(o);  // the pass loads "Menu"
  TapSdkLogin* login = o->addComponent<TapSdkLogin>();
  r.settle(6);
  ASSERT_TRUE(login->hasCheckedCompliance);
  login->PreCheckLoginAsync();
  r.settle(6);
  EXPECT_EQ(r.calls.startups.size(), 1u);
}

TEST(LoginScreens, OnTheDesktopAPressSignsInAtOnceAndARefusedCheckCanBeRetried) {
  LoginRoad r;
  testing_support::LogCapture logs;
  ASSERT_TRUE(r.road.load("Login"));
  EXPECT_TRUE(r.road.shown("Canvas/panel/TapTapLoginButton"));
  EXPECT_TRUE(r.road.shown("Canvas/panel/TapOverseaLoginButton"));
  EXPECT_TRUE(r.calls.inits.empty()) << "the store starts with the press";

  // A cancelled sign-in changes nothing.
  r.script.refuseLogin = true;
  r.road.click("Canvas/panel/TapTapLoginButton");
  r.settle(4);
  EXPECT_TRUE(logs.contains("用户登录取消或错误", engine::LogLevel::Info));
  EXPECT_EQ(r.road.scene(), "Login");

  // Refused by the check: the alert, then a second press gets exactly one answer.
  r.script.refuseLogin = false;
  r.script.complianceCode = 1030;
  r.road.click("Canvas/panel/TapTapLoginButton");
  r.settle(6);
  EXPECT_TRUE(r.alertShows("防沉迷认证失败"));
  r.road.click("Canvas/alert box/confirm button");
  r.script.complianceCode = 500;
  const int answersBefore =
      static_cast<int>(std::count_if(logs.lines().begin(), logs.lines().end(),
                                     [](const auto& l) { return l.text == "ComplianceCallback"; }));
  r.road.click("Canvas/panel/TapTapLoginButton");
  r.settle(6);
  const int answers =
      static_cast<int>(std::count_if(logs.lines().begin(), logs.lines().end(),
                                     [](const auto& l) { return l.text == "ComplianceCallback"; }));
  EXPECT_EQ(answers - answersBefore, 1);
  EXPECT_EQ(r.road.scene(), "Menu");
  EXPECT_EQ(LoginHandle::via, "tap");
  EXPECT_EQ(r.calls.logins.back(), std::vector<std::string>{"public_profile"});
}

TEST(LoginScreens, TheDesktopRoadSignsInShowsTheAccountAndSignsOut) {
  LoginRoad r;
  r.services.account.setReply("/coin/count", {200, R"({"code":1,"data":{"coin":"12.6"}})"});
  ASSERT_TRUE(r.road.load("Consent"));
  r.road.click("Canvas/panel/agree");
  r.road.click("Canvas/panel/TapOverseaLoginButton");
  ASSERT_TRUE(r.runUntil([&] { return r.road.scene() == "Menu"; }));
  EXPECT_EQ(LoginHandle::via, "tap_oversea");
  ASSERT_TRUE(r.runUntil([&] { return r.text("Canvas/diamond/count") == "13"; }));
  ASSERT_TRUE(r.runUntil([&] { return r.text("Canvas/user/name") == "Tester"; }));
  LoginHandle* first = LoginHandle::instance.get();
  ASSERT_TRUE(first && first->isTimerRunning);
  EXPECT_TRUE(std::filesystem::exists(game::CredentialStore::path()));

  // Sign-out asks first; cancel keeps everything.
  r.road.click("Canvas/user");
  EXPECT_TRUE(r.alertShows("退出登录?"));
  r.road.click("Canvas/alert box/cancel button");
  EXPECT_TRUE(LoginHandle::isSignedIn());
  r.road.click("Canvas/user");
  r.road.click("Canvas/alert box/confirm button");
  EXPECT_EQ(r.road.scene(), "Login");
  EXPECT_FALSE(LoginHandle::userData);
  EXPECT_FALSE(LoginHandle::instance);
  EXPECT_FALSE(std::filesystem::exists(game::CredentialStore::path())) << "no token left on disk";
  EXPECT_FALSE(r.script.cached) << "signed out of the store too";

  // Signing in again makes a fresh handle with its own timer.
  r.road.click("Canvas/panel/TapTapLoginButton");
  ASSERT_TRUE(r.runUntil([&] { return r.road.scene() == "Menu" && LoginHandle::isSignedIn(); }));
  r.settle(3);
  ASSERT_TRUE(LoginHandle::instance);
  EXPECT_NE(LoginHandle::instance.get(), first);
  EXPECT_TRUE(LoginHandle::instance->isTimerRunning);
}

TEST(LoginScreens, PlayingWithoutAnAccountSendsNothing) {
  LoginRoad r;
  ASSERT_TRUE(r.road.load("Login"));
  r.road.click("Canvas/panel/LoginViaNull");
  EXPECT_EQ(r.road.scene(), "Menu");
  EXPECT_EQ(LoginHandle::via, "null");
  r.settle(20);
  EXPECT_EQ(r.text("Canvas/user/name"), "");
  EXPECT_EQ(r.text("Canvas/diamond/count"), "0");
  EXPECT_TRUE(r.services.account.received().empty());
  EXPECT_FALSE(LoginHandle::instance->isTimerRunning);
  auto* view = r.road.find("Canvas/user")->getComponent<game::UserView>();
  EXPECT_TRUE(view->login);
}

TEST(LoginScreens, WithoutAStoreAccountTheUserViewKeepsWaiting) {
  LoginRoad r;
  game::taptap::TapTapSDK::Init({game::Account::taptapClientId, "", game::taptap::TapTapRegionType::CN,
                                 game::taptap::TapTapLanguageType::zh_Hans, false});
  LoginHandle::via = "tap";
  ASSERT_TRUE(r.road.load("Menu"));
  for (int i = 0; i < 150; ++i) r.road.rt.runFrame(1.0f / 30.0f);  // five seconds
  auto* view = r.road.find("Canvas/user")->getComponent<game::UserView>();
  EXPECT_FALSE(view->login);
  EXPECT_EQ(r.text("Canvas/diamond/count"), "0");
  EXPECT_TRUE(r.services.account.received().empty());
  // The account arrives: the next check, within a second, shows it.
  LoginHandle::setUserData(account_test::AccountKit::signedInUser());
  for (int i = 0; i < 31; ++i) r.road.rt.runFrame(1.0f / 30.0f);
  EXPECT_TRUE(view->login);
  EXPECT_EQ(r.text("Canvas/user/name"), "Tester");
}

TEST(LoginScreens, WithNoClientIdStoreSignInIsOff) {
  LoginRoad r;
  game::Account::taptapClientId.clear();
  testing_support::LogCapture logs;
  ASSERT_TRUE(r.road.load("Login"));
  r.road.click("Canvas/panel/TapTapLoginButton");
  r.settle(6);
  EXPECT_TRUE(logs.contains("no client id", engine::LogLevel::Info));
  EXPECT_TRUE(r.calls.inits.empty());
  EXPECT_TRUE(r.calls.logins.empty());
  EXPECT_EQ(r.road.scene(), "Login");
  EXPECT_FALSE(game::taptap::TapTapLogin::Instance());
}

}  // namespace
