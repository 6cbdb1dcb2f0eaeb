// The ship-sharing browser in its scene against the stand-in service.
#include "game/ShipDownload/SDMain.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Menu/VersionCode.h"
#include "game/ShipDownload/SDColSelectorCell.h"
#include "game/ShipDownload/SDDetailPage.h"
#include "tests/game/ShipDownload/SDKit.h"

namespace {

using sd_test::Fault;
using sd_test::listReply;
using sd_test::Reply;
using sd_test::SharingRoad;
using sd_test::shipJson;
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The test drives the scene through main, which stays null until open() or the test itself sets
// it. rowsShown() and pageText() dereference it unchecked, so they may be called only after that.
struct Browser : SharingRoad {
  // Opens the scene and waits for the administrator check and the first list.
  bool open() {
    if (!load("ShipDownload")) return false;
    main = rt.activeScene()->findByName("Ship Download")->getComponent<game::SDMain>();
    // The null test comes first, so a scene object without the component makes open() return false
    // instead of leaving a null pointer for the test to trip over.
    return main && untilReceived(2);
  }
  // One flag per row in display order, taken from each row object's own active flag, so the whole
  // list can be compared with a single expected vector.
  std::vector<bool> rowsShown() const {
    std::vector<bool> out;
    for (auto& c : main->cells) out.push_back(c->gameObject()->activeSelf());
    return out;
  }
  std::string pageText() const { return main->pageText->text(); }
  // Gives the p field of the newest list request. Before the first request it gives an empty
  // string, because back() on an empty list is undefined.
  std::string lastListPage() const {
    auto lists = sent("/ship/list");
    return lists.empty() ? "" : lists.back().field("p");
  }
  game::SDMain* main = nullptr;
};

// The filter rows start after the browser and announce their first values, so the first list
// goes out beside the administrator check.
TEST(SDMain, StartsWithTheAdministratorCheckAndTheFirstPage) {
  Browser b;
  std::string badCover = shipJson(3, "Three");
  // Overwrites the first eight characters of the cover text with percent signs. The ship record
  // stays valid JSON and only its picture is spoiled, so row three must still show its title.
  badCover.replace(badCover.find(testing_support::ServiceStandIn::kCoverPng), 8, "%%%");
  b.services.sharing.setReply("/ship/list", listReply(4, {shipJson(1, "One"), shipJson(2, "Two"), badCover}));
  ASSERT_TRUE(b.open());
  ASSERT_EQ(b.sent("/ship/administrator/check").size(), 1u);
  EXPECT_EQ(b.sent("/ship/administrator/check")[0].form, (FormFields{{"token1", "tok-1001"}}));
  // At least one and not exactly one: the browser asks for page one itself after the administrator
  // answer, and that request is sent or dropped depending on whether the rows' list is still
  // loading.
  ASSERT_GE(b.sent("/ship/list").size(), 1u);
  // The form is compared as an ordered vector of pairs, so a field that is added, renamed or moved
  // fails here as well as a wrong value.
  EXPECT_EQ(b.sent("/ship/list")[0].form, (FormFields{{"token1", "tok-1001"},
                                                      {"app_device", game::GameSetting::appDevice},
                                                      {"app_channel", game::GameSetting::appChannel},
                                                      {"app_version", game::VersionCode::kVersion},
                                                      {"sort", "all"},
                                                      {"btype", "new"},
                                                      {"utype", "all"},
                                                      {"p", "1"},
                                                      {"pm", "5"}}));
  // Three ships came for five rows, so rows 0 to 2 are shown and rows 3 and 4 are switched off.
  EXPECT_EQ(b.rowsShown(), (std::vector<bool>{true, true, true, false, false}));
  game::SDDataCell* second = b.main->cells[1].get();
  EXPECT_EQ(second->titleText->text(), "Two");
  EXPECT_EQ(second->authorText->text(), "N2");
  EXPECT_EQ(second->dowText->text(), "20");
  EXPECT_EQ(second->favText->text(), "2");
  EXPECT_TRUE(second->cover->sprite() && second->cover->enabled()) << "the cover decoded";
  EXPECT_FALSE(b.main->cells[2]->cover->enabled()) << "a cover that does not decode leaves no picture";
  EXPECT_EQ(b.main->cells[2]->titleText->text(), "Three");
  EXPECT_EQ(b.main->totalPage, 4);
  EXPECT_EQ(b.toastText(), "") << "the loading toast is gone";
  // Each filter row shows its first button chosen.
  for (auto* row : {b.main->dtypeSelector.get(), b.main->utypeSelector.get(), b.main->sortSelector.get()}) {
    EXPECT_EQ(row->cells[0]->titleText->color(), game::SDColSelector::kChosen);
    EXPECT_EQ(row->cells[1]->titleText->color(), game::SDColSelector::kOther);
  }
}

TEST(SDMain, PagesGoForwardToTheLastAndBackToTheFirst) {
  Browser b;
  b.services.sharing.setReply("/ship/list", listReply(3, {shipJson(1, "One")}));
  ASSERT_TRUE(b.open());
  struct Step {
    const char* button;
    std::string page;       // shown afterwards
    // For a step that sends nothing this is still the page of the earlier request.
    std::string requested;  // the page the last list request asked for
    bool sends;
  };
  // With three pages, next goes from 1 to 2 to 3 and a third press stays on 3 without a request.
  // Going back, prev on page 1 does send again and asks for page 1 once more, which the tests
  // below use as a reload.
  const std::vector<Step> steps = {
      {"Canvas/next", "2", "2", true}, {"Canvas/next", "3", "3", true}, {"Canvas/next", "3", "3", false},
      {"Canvas/prev", "2", "2", true}, {"Canvas/prev", "1", "1", true}, {"Canvas/prev", "1", "1", true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.button) + " to " + s.page);
    // Counted afresh before each press, so a step is judged by its own request and not by those of
    // the steps before it.
    const size_t before = b.sent("/ship/list").size();
    b.click(s.button);
    b.settle();
    EXPECT_EQ(b.sent("/ship/list").size(), before + (s.sends ? 1 : 0));
    EXPECT_EQ(b.pageText(), s.page);
    EXPECT_EQ(b.lastListPage(), s.requested);
    if (!s.sends) {
      EXPECT_EQ(b.toastText(), game::SDMain::kLastPage);
    }
  }
}

TEST(SDMain, AFilterChangeOnPageThreeAsksForPageOne) {
  Browser b;
  b.services.sharing.setReply("/ship/list", listReply(5, {shipJson(1, "One")}));
  ASSERT_TRUE(b.open());
  b.click("Canvas/next");
  b.settle();
  b.click("Canvas/next");
  b.settle();
  // The reset to page 1 means something only if the browser had really reached page 3, so the test
  // stops here otherwise.
  ASSERT_EQ(b.pageText(), "3");
  b.click("Canvas/utype selector/favour");
  b.settle();
  EXPECT_EQ(b.pageText(), "1");
  const auto last = b.sent("/ship/list").back();
  EXPECT_EQ(last.field("p"), "1");
  EXPECT_EQ(last.field("utype"), "favour");
  // The favour button is the row's third, so the chosen colour must have moved from cell 0 to cell
  // 2.
  EXPECT_EQ(b.main->utypeSelector->cells[2]->titleText->color(), game::SDColSelector::kChosen);
  EXPECT_EQ(b.main->utypeSelector->cells[0]->titleText->color(), game::SDColSelector::kOther);
}

TEST(SDMain, FailedListsLeaveTheRowsAndTheNextActionTriesAgain) {
  Browser b;
  b.services.sharing.setReply("/ship/list", listReply(2, {shipJson(1, "One"), shipJson(2, "Two")}));
  ASSERT_TRUE(b.open());
  const std::vector<bool> two = {true, true, false, false, false};
  ASSERT_EQ(b.rowsShown(), two);
  struct Case {
    const char* name;
    Fault fault;
    std::string alert;
  };
  // In the first two cases the list fails without an alert. The server error does raise one, whose
  // expected text is the status line followed directly by the body, as the two literals join into
  // one string.
  const std::vector<Case> cases = {
      {"code 0", Fault::CodeZeroText, ""},
      {"not the envelope", Fault::NotJson, ""},
      {"500", Fault::ServerError,
       "HTTP/1.1 500 Internal Server Error"
       "stand-in server error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b.services.sharing.setFault("/ship/list", c.fault);
    // On page 1 prev asks for page 1 again. Each case therefore also proves that the failure
    // before it cleared the loading flag, or this request would be dropped.
    b.click("Canvas/prev");
    b.settle();
    EXPECT_EQ(b.rowsShown(), two);
    EXPECT_EQ(b.main->totalPage, 2);
    EXPECT_FALSE(b.main->loading);
    EXPECT_EQ(b.alertText(), c.alert);
    // An alert left open would be read again as the result of the next case.
    b.closeAlert();
  }
  b.services.sharing.clearFaults();
  // A good reply with no ships is not a failure: it hides all five rows and replaces the page
  // count, where the faults above left both alone.
  b.services.sharing.setReply("/ship/list", listReply(1, {}));
  b.click("Canvas/prev");
  b.settle();
  EXPECT_EQ(b.rowsShown(), std::vector<bool>(5, false));
  EXPECT_EQ(b.main->totalPage, 1);
}

TEST(SDMain, AListAskedForWhileOneIsUnderWayIsDropped) {
  Browser b;
  ASSERT_TRUE(b.open());
  const size_t lists = b.sent("/ship/list").size();
  sd_test::HeldReply held;
  // The reply is held back until release(), which keeps the list request under way while the other
  // buttons are pressed.
  b.services.sharing.setHandler("/ship/list", held.handler(listReply(1, {shipJson(1, "One")})));
  b.click("Canvas/sort selector/ship");
  ASSERT_TRUE(b.until([&] { return b.sent("/ship/list").size() == lists + 1; }));
  EXPECT_TRUE(b.main->loading);
  b.click("Canvas/dtype selector/hot");
  b.click("Canvas/prev");
  // These frames give a request that should have been dropped time to go out before the count is
  // checked.
  b.rt.runFrames(5, 0.02f);
  EXPECT_EQ(b.sent("/ship/list").size(), lists + 1);
  EXPECT_EQ(b.main->btype, "hot") << "the filter still changes";
  held.release();
  b.settle();
  EXPECT_FALSE(b.main->loading);
  b.click("Canvas/prev");
  b.settle();
  // The held request and this press make two. A dropped request that had been queued for later
  // would make the count higher.
  ASSERT_EQ(b.sent("/ship/list").size(), lists + 2);
  EXPECT_EQ(b.sent("/ship/list").back().field("btype"), "hot");
}

TEST(SDMain, TheAdministratorAnswerReachesTheDetailPageAndABadOneStillLeadsToTheList) {
  struct Case {
    const char* name;
    Reply reply;
    int administrator;
  };
  // An answer that is not an integer and a failed request both count as 0, the same as a plain
  // refusal.
  const std::vector<Case> cases = {
      {"1", {200, "1", "text/plain"}, 1},
      {"0", {200, "0", "text/plain"}, 0},
      {"not an integer", {200, "yes", "text/plain"}, 0},
      {"500", {500, "down", "text/plain"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Browser b;
    // The answer comes once the rows' first list is in, so the browser's own list is seen.
    sd_test::HeldReply held;
    b.services.sharing.setHandler("/ship/administrator/check", held.handler(c.reply));
    // Loaded by hand because open() returns once two requests have arrived, which does not tell
    // whether the list has been answered.
    ASSERT_TRUE(b.load("ShipDownload"));
    b.main = b.rt.activeScene()->findByName("Ship Download")->getComponent<game::SDMain>();
    // One request pending means that just the held check is open. The rows' list is finished by
    // then, so the browser's own request is not dropped as a second one under way.
    ASSERT_TRUE(b.until([&] { return game::SDService::pending() == 1 && b.sent("/ship/list").size() == 1; }));
    held.release();
    b.settle();
    EXPECT_EQ(b.main->isAdministrator, c.administrator);
    EXPECT_EQ(game::SDDetailPage::instance->isAdministrator, c.administrator);
    EXPECT_EQ(b.sent("/ship/list").size(), 2u) << "the browser asks for its first page whatever the answer";
  }
}

TEST(SDMain, SignedOutThePlayerIsAskedToLogInAndNothingIsSent) {
  Browser b;
  // Signing out comes before the scene loads, so the requests made at start-up already meet a
  // signed-out player.
  sd_test::signOut();
  ASSERT_TRUE(b.load("ShipDownload"));
  b.settle();
  EXPECT_TRUE(b.services.sharing.received().empty());
  EXPECT_EQ(b.alertText(), game::SDAccount::kLogInFirst);
  b.closeAlert();
  b.click("Canvas/next");
  EXPECT_EQ(b.alertText(), "");  // the page count is still 1: "last page", nothing sent
  // Unlike next, prev on page 1 goes on to ask for a list, and so reaches the sign-in check and
  // its alert.
  b.click("Canvas/prev");
  EXPECT_EQ(b.alertText(), game::SDAccount::kLogInFirst);
  EXPECT_TRUE(b.services.sharing.received().empty());
}

}  // namespace
