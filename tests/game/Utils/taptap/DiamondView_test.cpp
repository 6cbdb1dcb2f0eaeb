// The coin view: the balance from the account service, shown rounded, 0 on failures.
#include "game/Utils/taptap/DiamondView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/game/Utils/taptap/AccountKit.h"
#include "tests/support/LogCapture.h"

namespace {

using account_test::AccountKit;
using game::DiamondView;
using game::LoginHandle;
using Reply = testing_support::ServiceStandIn::Reply;
using Fault = testing_support::ServiceStandIn::Fault;

TEST(DiamondView, BalancesRoundToTheNearestWholeNumberHalvesAwayFromZero) {
  const std::vector<std::pair<float, const char*>> cases = {
      {12.6f, "13"}, {0.4f, "0"}, {2.5f, "3"}, {3.5f, "4"}, {-0.4f, "0"}, {-2.5f, "-3"}, {0.0f, "0"}};
  for (auto [balance, shown] : cases) EXPECT_EQ(DiamondView::formatCount(balance), shown) << balance;
}

TEST(DiamondView, CoinTextsAreDecimalNumbersWhateverTheLocale) {
  const std::vector<std::pair<const char*, std::optional<double>>> cases = {
      {"42", 42.0},          {"12.6", 12.6},         {"+3", 3.0},          {"-1.5", -1.5},
      {"", std::nullopt},    {"12,6", std::nullopt}, {" 3", std::nullopt}, {"3 ", std::nullopt},
      {"abc", std::nullopt}, {"nan", std::nullopt},  {"inf", std::nullopt}};
  for (auto& [text, value] : cases) EXPECT_EQ(DiamondView::parseCoin(text), value) << text;
}

struct CoinView {
  explicit CoinView(AccountKit& kit) : kit(kit) {
    engine::GameObject* o = engine::GameObject::create("diamond");
    text = o->addComponent<engine::ui::Text>();
    text->setText("?");
    view = o->addComponent<DiamondView>();
    view->diamondCountText = text;
  }
  // Frames until the count is shown or the update has failed.
  void await(const testing_support::LogCapture& logs) {
    kit.runUntil([&] { return text->text() != "?" || logs.contains("Task failed: "); });
    kit.settle(3);
  }
  AccountKit& kit;
  engine::ui::Text* text = nullptr;
  DiamondView* view = nullptr;
};

TEST(DiamondView, ShowsTheServiceBalanceOrZero) {
  struct Case {
    const char* name;
    Reply reply;
    Fault fault;
    std::string shown;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"12.6", {200, R"({"code":1,"data":{"coin":"12.6"}})"}, Fault::None, "13", ""},
      {"code 0", {}, Fault::CodeZeroText, "0", "获取钻石失败:stand-in failure"},
      {"status 500", {}, Fault::ServerError, "0", "获取钻石失败:"},
      {"not a number", {200, R"({"code":1,"data":{"coin":"lots"}})"}, Fault::None, "?", "Task failed: "},
  };
  for (const Case& c : cases) {
    AccountKit kit;
    LoginHandle::setUserData(AccountKit::signedInUser());
    if (c.fault != Fault::None)
      kit.services.account.setFault("/coin/count", c.fault);
    else
      kit.services.account.setReply("/coin/count", c.reply);
    testing_support::LogCapture logs;
    CoinView coins(kit);
    coins.await(logs);
    EXPECT_EQ(coins.text->text(), c.shown) << c.name;
    if (!c.line.empty()) {
      EXPECT_TRUE(logs.contains(c.line, engine::LogLevel::Info) || logs.contains(c.line)) << c.name;
    }
    const auto sent = kit.services.account.received();
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].field("user_id"), "1001");
    EXPECT_EQ(sent[0].field("user_code"), "u-1001");
    EXPECT_EQ(DiamondView::instance.get(), coins.view);
  }
  AccountKit kit;
  LoginHandle::setUserData(AccountKit::signedInUser());
  kit.services.account.setReply("/coin/count", {200, R"({"code":1,"data":{"coin":"12.6"}})"});
  testing_support::LogCapture logs;
  CoinView coins(kit);
  coins.await(logs);
  EXPECT_FLOAT_EQ(game::GameSetting::diamonds, 12.6f);
}

TEST(DiamondView, WithoutAnAccountShowsZeroAndSendsNothing) {
  AccountKit kit;
  CoinView coins(kit);
  kit.settle(5);
  EXPECT_EQ(coins.text->text(), "0");
  EXPECT_TRUE(kit.services.account.received().empty());
  engine::destroy(coins.view->gameObject());
  kit.settle(1);
  EXPECT_FALSE(DiamondView::instance);
}

}  // namespace
