// The shared-ship detail page in its scene against the stand-in service.
#include "game/ShipDownload/SDDetailPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/ShipDownload/SDMain.h"
#include "game/Utils/IUtils.h"
#include "tests/game/ShipDownload/SDKit.h"

namespace {

using game::SDDetailPage;
using sd_test::Fault;
using sd_test::listReply;
using sd_test::Reply;
using sd_test::SharingRoad;
using sd_test::shipJson;

// Loads the scene with three ships: the player's own for 5, another player's for 5, and another
// player's free assembly. The replies are set before load() because the scene asks for the
// administrator flag and the list as it opens; those are the two requests the constructor waits
// for.
struct Detail : SharingRoad {
  explicit Detail(const std::string& administrator = "0") {
    services.sharing.setReply("/ship/administrator/check", {200, administrator, "text/plain"});
    services.sharing.setReply(
        "/ship/list", listReply(1, {shipJson(1, "Mine", sd_test::kMe, 5), shipJson(2, "Theirs", "2002", 5),
                                    shipJson(3, "Free", "2002", 0, "1")}));
    EXPECT_TRUE(load("ShipDownload"));
    EXPECT_TRUE(untilReceived(2));
    // The coin view's own first query goes to the account service, which settle() does not
    // wait for: counting charges from before it lands would count it as one.
    EXPECT_TRUE(until([&] { return coinCounts() >= 1; }));
    // Taken once the scene has created the page. The pointer is not refreshed when another scene
    // loads, so a test that leaves this scene must not use it afterwards.
    page = SDDetailPage::instance.get();
  }
  // Opens row i by the pointer and waits for its state queries.
  void open(int row) {
    // Rows count from 0 and ship ids from 1, so row 0 is ship 1. The settle() that follows needs
    // every sharing request to be answered, so a test that holds one back has to click the row
    // itself.
    click(("Canvas/list/row " + std::to_string(row)).c_str());
    settle();
  }
  // A missing object counts as not shown, the same as an inactive one.
  bool shown(const char* button) const {
    engine::GameObject* o = find((std::string("Canvas/detail page/") + button).c_str());
    return o && o->activeSelf();
  }
  // The named object must carry a Button component; only the object itself is checked for null.
  bool usable(const char* button) const {
    engine::GameObject* o = find((std::string("Canvas/detail page/") + button).c_str());
    return o && o->getComponent<engine::ui::Button>()->interactable();
  }
  // Counts every coin query since the fixture started, so tests take a number beforehand and
  // compare the difference.
  size_t coinCounts() const {
    size_t n = 0;
    for (auto& r : services.account.received()) n += r.path == "/coin/count";
    return n;
  }
  SDDetailPage* page = nullptr;
};

TEST(SDDetailPage, ButtonsFollowOwnerAndAdministrator) {
  struct Case {
    const char* name;
    std::string administrator;
    int row;
    bool del, pri, qua;
    std::vector<std::string> queries;
  };
  // Ownership gives delete and private; the administrator flag gives delete and quality, but never
  // private on another player's ship. The quality state is queried only for an administrator,
  // since nobody else sees that button.
  const std::vector<Case> cases = {
      {"own ship", "0", 0, true, true, false, {"/ship/favour", "/ship/pri"}},
      {"another's ship", "0", 1, false, false, false, {"/ship/favour", "/ship/pri"}},
      {"administrator, another's ship",
       "1",
       1,
       true,
       false,
       true,
       {"/ship/favour", "/ship/pri", "/ship/qua"}},
      {"administrator, own ship", "1", 0, true, true, true, {"/ship/favour", "/ship/pri", "/ship/qua"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh scene, because the administrator answer is read while the scene
    // loads.
    Detail d(c.administrator);
    // Leaves out the requests made by the load, so the loop below sees just those that opening the
    // row caused.
    const size_t before = d.services.sharing.received().size();
    d.open(c.row);
    EXPECT_TRUE(d.page->isShown());
    EXPECT_EQ(d.shown("delete"), c.del);
    EXPECT_EQ(d.shown("private"), c.pri);
    EXPECT_EQ(d.shown("quality"), c.qua);
    std::vector<std::string> queries;
    const auto received = d.services.sharing.received();
    for (size_t i = before; i < received.size(); ++i) {
      queries.push_back(received[i].path);
      EXPECT_EQ(received[i].field("ship_id"), std::to_string(c.row + 1));
    }
    std::sort(queries.begin(), queries.end());  // sent side by side
    std::vector<std::string> expected = c.queries;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(queries, expected);
    // 0 is a known "not a favourite"; -1 would mean that no answer had been understood.
    EXPECT_EQ(d.page->isFavour, 0);
    EXPECT_TRUE(d.usable("favourite"));
    d.click("Canvas/detail page/back");
    EXPECT_FALSE(d.page->isShown());
  }
}

TEST(SDDetailPage, APaidShipOfAnotherPlayerAsksFirstInThePlayersLanguage) {
  struct Case {
    const char* name;
    int row;
    int lang;
    std::string question;  // empty: downloads at once
  };
  // The question appears only when the ship has a price and belongs to someone else. German has no
  // wording of its own here and gets the English text.
  const std::vector<Case> cases = {
      {"own paid ship", 0, 0, ""},
      {"another's free ship", 2, 0, ""},
      {"another's ship for 5, English", 1, 0, "Are you sure you want to spend 5 diamonds to download?"},
      {"another's ship for 5, German", 1, 1, "Are you sure you want to spend 5 diamonds to download?"},
      {"another's ship for 5, Chinese", 1, 2, "确定消耗 5 钻石下载？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Detail d;
    // Set after the scene has loaded, so the question must take its language at the click and not
    // at load time.
    game::GameSetting::lang = c.lang;
    d.services.sharing.setReply("/ship/download",
                                {200, sd_test::base64Of(sd_test::designText()), "text/plain"});
    d.open(c.row);
    d.click("Canvas/detail page/download");
    if (!c.question.empty()) {
      EXPECT_EQ(d.alertText(), c.question);
      EXPECT_TRUE(d.sent("/ship/download").empty()) << "nothing before the answer";
      d.click("Canvas/alert box/confirm button");
    }
    d.settle();
    ASSERT_EQ(d.sent("/ship/download").size(), 1u);
    // The whole form is compared, so an extra field or a different order fails as well.
    EXPECT_EQ(d.sent("/ship/download")[0].form,
              (std::vector<std::pair<std::string, std::string>>{{"id", std::to_string(c.row + 1)},
                                                                {"token1", "tok-1001"}}));
  }
}

TEST(SDDetailPage, ADownloadLandsInItsFolderAndASecondReplacesIt) {
  Detail d;
  sd_test::HeldReply held;
  // The held reply keeps the download in flight while the button and toast are looked at. Its body
  // also carries a data-URL prefix, which has to be removed before the Base64 is decoded.
  d.services.sharing.setHandler(
      "/ship/download",
      held.handler({200, "data:;base64," + sd_test::base64Of(sd_test::assemblyText()), "text/plain"}));
  d.open(2);  // "Free", an assembly
  d.click("Canvas/detail page/download");
  ASSERT_TRUE(d.until([&] { return !d.sent("/ship/download").empty(); }));
  EXPECT_FALSE(d.usable("download")) << "disabled while under way";
  EXPECT_EQ(d.toastText(), "Downloading...");
  // Read while the reply is still held, so the query that follows the finished download is the one
  // that makes it coins + 1.
  const size_t coins = d.coinCounts();
  held.release();
  d.settle();
  const std::string file = game::GamePath::dpartFolder + "Free.ass";
  EXPECT_EQ(game::IUtils::readFromTxt(file), sd_test::assemblyText());
  EXPECT_EQ(d.toastText(), SDDetailPage::kDownloaded);
  EXPECT_TRUE(d.until([&] { return d.coinCounts() == coins + 1; })) << "the coin view asks again";
  EXPECT_TRUE(d.usable("download"));

  // A valid assembly with different content: had the first file been kept, or the new one written
  // under another name, the comparison below would fail.
  const std::string second = R"({"dparts":{"0":{"id":3}},"count":1})";
  d.services.sharing.setReply("/ship/download", {200, sd_test::base64Of(second), "text/plain"});
  d.click("Canvas/detail page/download");
  d.settle();
  EXPECT_EQ(game::IUtils::readFromTxt(file), second);
  // An assembly belongs in the assembly folder alone and must not also appear as a ship.
  EXPECT_FALSE(std::filesystem::exists(game::GamePath::shipsFolder + "Free.ship"));
}

TEST(SDDetailPage, AFailedDownloadSaysSoAndGivesTheButtonBack) {
  struct Case {
    const char* name;
    Reply reply;
    std::string alertStart;
    bool charged;  // the service took the coins: the coin view asks again
  };
  // A 500 means nothing was charged. The other two replies arrive with status 200 and fail only
  // when their content is read, after the service has taken the coins, so the balance has to be
  // asked for again.
  const std::vector<Case> cases = {
      {"500",
       {500, "no coins", "text/plain"},
       std::string(SDDetailPage::kDownloadFailed) + "HTTP/1.1 500",
       false},
      {"not Base64", {200, "%%%", "text/plain"}, SDDetailPage::kDownloadFailed, true},
      {"not a design",
       {200, sd_test::base64Of("stand-in ship"), "text/plain"},
       SDDetailPage::kDownloadFailed,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Detail d;
    d.services.sharing.setReply("/ship/download", c.reply);
    // Row 0 is the player's own ship, so the click downloads at once with no price question in
    // between.
    d.open(0);
    const size_t coins = d.coinCounts();
    d.click("Canvas/detail page/download");
    d.settle();
    if (c.charged) {
      // The coin query goes to the account service, which settle() does not cover, so it needs a
      // wait of its own.
      EXPECT_TRUE(d.until([&] { return d.coinCounts() == coins + 1; }));
    }
    d.settle();
    EXPECT_EQ(d.coinCounts(), coins + (c.charged ? 1 : 0));
    // rfind(text, 0) looks at position 0 only, so a result of 0 means "starts with"; whatever
    // detail follows the prefix is left open.
    EXPECT_EQ(d.alertText().rfind(c.alertStart, 0), 0u) << d.alertText();
    EXPECT_NE(d.toastText(), SDDetailPage::kDownloaded);
    EXPECT_FALSE(std::filesystem::exists(game::GamePath::shipsFolder + "Mine.ship"));
    EXPECT_TRUE(d.usable("download"));
  }
}

TEST(SDDetailPage, ADownloadAnsweredAfterTheSceneIsGoneIsStillKept) {
  Detail d;
  sd_test::HeldReply held;
  d.services.sharing.setHandler("/ship/download",
                                held.handler({200, sd_test::base64Of(sd_test::designText()), "text/plain"}));
  d.open(1);
  d.click("Canvas/detail page/download");
  d.click("Canvas/alert box/confirm button");  // its price
  // The request has to be under way before the scene is left, or the test would not show a reply
  // that outlives its page.
  ASSERT_TRUE(d.until([&] { return !d.sent("/ship/download").empty(); }));
  d.click("Canvas/back");
  ASSERT_EQ(d.scene(), "Menu");
  held.release();
  // The pending count belongs to the service and not to the page, so this still waits for the
  // reply although the scene has gone.
  d.settle();
  EXPECT_EQ(sd_test::bytesOf(game::GamePath::shipsFolder + "Theirs.ship"), sd_test::designText())
      << "the service has charged for it";
  EXPECT_NE(d.alertText().rfind(SDDetailPage::kDownloadFailed, 0), 0u) << "nothing shown over the menu";
}

// The page keeps isFavour as -1 for unknown, 0 or 1. A toggle sends the opposite of a known state
// and then takes the new state from the reply, so a failed or unreadable reply leaves the old one
// standing.
TEST(SDDetailPage, TogglesSendTheOppositeOfTheKnownStateAndNothingBeforeIt) {
  Detail d;
  d.services.sharing.setFault("/ship/favour", Fault::NeverReply);
  // Clicked directly instead of through open(), whose settle() would wait for the favourite query
  // that is never answered.
  d.click("Canvas/list/row 0");
  ASSERT_TRUE(d.until([&] { return !d.sent("/ship/favour").empty(); }));
  d.page->DoFavor();  // the button is disabled; a call still finds no state
  EXPECT_TRUE(d.sent("/ship/favour/set").empty());
  EXPECT_FALSE(d.usable("favourite"));
  d.services.sharing.clearFaults();
  // Set before the hung request is let go, but meant for the next query: the hung one still fails,
  // and GetFavor() below reads this 1.
  d.services.sharing.setReply("/ship/favour", {200, "1", "text/plain"});
  d.services.sharing.releaseHungReplies();  // answers 500: an alert, the state stays unknown
  d.settle();
  EXPECT_EQ(d.page->isFavour, -1);
  EXPECT_EQ(d.alertText().rfind("GetFavor Failed:", 0), 0u) << d.alertText();
  EXPECT_TRUE(d.usable("favourite"));
  d.closeAlert();

  d.page->GetFavor();
  d.settle();
  ASSERT_EQ(d.page->isFavour, 1);
  EXPECT_TRUE(d.page->favButton->value);
  d.click("Canvas/detail page/favourite");
  d.settle();
  ASSERT_EQ(d.sent("/ship/favour/set").size(), 1u);
  // The known state is 1, so the click asks for 0; the next click starts from 0 and asks for 1.
  EXPECT_EQ(d.sent("/ship/favour/set")[0].field("action"), "0");
  EXPECT_EQ(d.page->isFavour, 0);
  EXPECT_FALSE(d.page->favButton->value);
  d.click("Canvas/detail page/favourite");
  d.settle();
  EXPECT_EQ(d.sent("/ship/favour/set")[1].field("action"), "1");
  EXPECT_EQ(d.page->isFavour, 1);

  d.services.sharing.setReply("/ship/favour/set", {200, "maybe", "text/plain"});
  d.click("Canvas/detail page/favourite");
  d.settle();
  EXPECT_EQ(d.page->isFavour, 1) << "a reply that is no integer changes nothing";
  // The fault takes over from the "maybe" reply. Unlike that reply, a failed request raises an
  // alert, and the button still comes back.
  d.services.sharing.setFault("/ship/favour/set", Fault::ServerError);
  d.click("Canvas/detail page/favourite");
  d.settle();
  EXPECT_EQ(d.alertText().rfind("DoFavor Failed:", 0), 0u) << d.alertText();
  EXPECT_EQ(d.page->isFavour, 1);
  EXPECT_TRUE(d.usable("favourite"));
}

TEST(SDDetailPage, ALateReplyForAnotherShipIsDropped) {
  Detail d;
  std::atomic<bool> release{false};
  // Ship 1 is private, and its answer comes late; ship 2 is not.
  d.services.sharing.setHandler("/ship/pri", [&release](const testing_support::ServiceStandIn::Received& r) {
    if (r.field("ship_id") != "1") return Reply{200, "0", "text/plain"};
    // Holds the answer for at most 2.5 seconds (500 waits of 5 ms), which stays below the
    // fixture's 5-second client timeout.
    for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Reply{200, "1", "text/plain"};
  });
  // Given to the page directly: open() would settle, and so wait for the very answer that has to
  // arrive late.
  d.page->SetSDData(d.page->sDMain->cells[0]->sdData.value());
  ASSERT_TRUE(d.until([&] { return d.sent("/ship/pri").size() == 1; }));
  d.page->SetSDData(d.page->sDMain->cells[1]->sdData.value());
  // Ship 2's answer must be in before ship 1's is released; otherwise the late 1 could simply be
  // overwritten and the test would prove nothing.
  ASSERT_TRUE(d.until([&] { return d.page->isPri == 0; }));
  release = true;
  d.settle();
  EXPECT_EQ(d.page->isPri, 0) << "ship 1's answer is not ship 2's state";
  EXPECT_FALSE(d.page->priButton->value);
  EXPECT_TRUE(d.page->priButton->gameObject()->getComponent<engine::ui::Button>()->interactable());
}

TEST(SDDetailPage, ADeleteAsksThenHidesThePageAndReloadsTheList) {
  Detail d;
  d.open(0);
  d.click("Canvas/detail page/delete");
  EXPECT_EQ(d.alertText(), SDDetailPage::kConfirmDelete);
  d.click("Canvas/alert box/cancel button");
  EXPECT_TRUE(d.sent("/ship/del/set").empty());
  d.click("Canvas/detail page/delete");
  // Counted after the cancelled attempt and just before the confirmation, so exactly one reload
  // has to come from the delete itself.
  const size_t lists = d.sent("/ship/list").size();
  d.click("Canvas/alert box/confirm button");
  d.settle();
  ASSERT_EQ(d.sent("/ship/del/set").size(), 1u);
  EXPECT_EQ(d.sent("/ship/del/set")[0].field("ship_id"), "1");
  EXPECT_FALSE(d.page->isShown());
  EXPECT_EQ(d.sent("/ship/list").size(), lists + 1);
  EXPECT_EQ(d.alertText(), SDDetailPage::kDeleted);
  EXPECT_TRUE(d.usable("delete"));
}

TEST(SDDetailPage, SignedOutTheRowAsksToLogInAndThePageStaysHidden) {
  Detail d;
  // The scene loads signed in and the player signs out afterwards, so the row has to check the
  // account at the click.
  sd_test::signOut();
  d.click("Canvas/list/row 0");
  EXPECT_EQ(d.alertText(), game::SDAccount::kLogInFirst);
  EXPECT_FALSE(d.page->isShown());
  // Calls the download directly, since the hidden page offers no button to click; the method has
  // to make the login check itself.
  d.page->DoDownload();
  EXPECT_EQ(d.alertText(), game::SDAccount::kLogInFirst);
  d.settle();
  EXPECT_TRUE(d.sent("/ship/favour").empty());
  EXPECT_TRUE(d.sent("/ship/download").empty());
}

}  // namespace
