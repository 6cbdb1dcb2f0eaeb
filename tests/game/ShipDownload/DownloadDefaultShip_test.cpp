// The menu's stock-ship fetch against the stand-in service.
#include "game/Menu/DownloadDefaultShip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Utils/IUtils.h"
#include "tests/game/ShipDownload/SDKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using game::DownloadDefaultShip;
using sd_test::Fault;
using sd_test::Reply;
using sd_test::SharingRoad;

// The names depend on isAndroid alone, and pathOf picks the folder from a name's extension. Both
// settings are process-wide statics, so the test saves them first and puts them back for the tests
// that run after it.
TEST(DownloadDefaultShip, StockFileNamesFollowTheBuildNotTheLanguage) {
  struct Case {
    bool android;
    int lang;
    std::vector<std::string> names;
  };
  // Each row pairs a build with a language that points the other way: 0 gives English wording
  // elsewhere and 2 gives Chinese, yet Android with 0 expects Chinese names. A lookup keyed on
  // lang would fail both rows.
  const std::vector<Case> cases = {
      {true, 0, {"默认潜艇.ass", "小型采矿船.ass", "二战潜艇.ass", "教程潜艇.ship", "常规潜艇.ship"}},
      {false,
       2,
       {"Default Sub.ass", "Small Mining Ship.ass", "WWII Sub.ass", "Tutorial Submarine.ship",
        "Conventional Submarine.ship"}},
  };
  const bool android = game::GameSetting::isAndroid;
  const int lang = game::GameSetting::lang;
  for (const Case& c : cases) {
    game::GameSetting::isAndroid = c.android;
    game::GameSetting::lang = c.lang;
    EXPECT_EQ(DownloadDefaultShip::fileNames(), c.names);
  }
  game::GameSetting::isAndroid = android;
  game::GameSetting::lang = lang;
  // The temporary folder has to exist before init() and outlive reset(), so it is declared ahead
  // of both.
  testing_support::TempDir data;
  game::GamePath::init();
  EXPECT_EQ(DownloadDefaultShip::pathOf("WWII Sub.ass"), game::GamePath::dpartFolder + "WWII Sub.ass");
  EXPECT_EQ(DownloadDefaultShip::pathOf("Tutorial Submarine.ship"),
            game::GamePath::shipsFolder + "Tutorial Submarine.ship");
  game::GamePath::reset();
}

struct Menu : SharingRoad {
  Menu() {
    // Each stock ship is a file of its kind.
    services.sharing.setHandler("/ship/download", [](const testing_support::ServiceStandIn::Received& r) {
      // These three ids answer with an assembly, and the remaining two, 3359 and 3375, with a ship
      // design, matching the .ass and .ship names.
      const bool assembly = r.field("id") == "3354" || r.field("id") == "3353" || r.field("id") == "3350";
      return Reply{200, sd_test::base64Of(assembly ? sd_test::assemblyText() : sd_test::designText()),
                   "text/plain"};
    });
  }
  // Ids come back in the order the service received them, over the whole life of the fixture, so a
  // second opening adds to the same list.
  std::vector<std::string> askedIds() const {
    std::vector<std::string> ids;
    for (auto& r : sent("/ship/download")) {
      EXPECT_EQ(r.field("m"), "1");
      EXPECT_EQ(r.field("token1"), "tok-1001");
      ids.push_back(r.field("id"));
    }
    return ids;
  }
};

TEST(DownloadDefaultShip, ASignedInMenuFetchesOnlyTheMissingStockShips) {
  Menu m;
  // Present already: everything but "Default Sub.ass".
  for (const std::string& name : DownloadDefaultShip::fileNames())
    if (name != "Default Sub.ass") game::IUtils::write2txt(DownloadDefaultShip::pathOf(name), "kept");
  // Four files already hold "kept", which is neither a design nor an assembly: a file's presence
  // is enough to skip its fetch.
  ASSERT_TRUE(m.load("Menu"));
  m.settle();
  EXPECT_EQ(m.askedIds(), std::vector<std::string>{"3354"});
  EXPECT_EQ(game::IUtils::readFromTxt(game::GamePath::dpartFolder + "Default Sub.ass"),
            sd_test::assemblyText());
  EXPECT_EQ(game::IUtils::readFromTxt(game::GamePath::shipsFolder + "Tutorial Submarine.ship"), "kept");

  // A second opening of the menu finds all five.
  ASSERT_TRUE(m.load("Menu"));
  m.settle();
  // The count is cumulative, so one request still means the second opening sent none.
  EXPECT_EQ(m.askedIds().size(), 1u);
}

TEST(DownloadDefaultShip, SignedOutItWaitsAndFetchesOnceThePlayerSignsIn) {
  Menu m;
  // The base fixture signs in, so signing out has to come before the scene loads.
  sd_test::signOut();
  ASSERT_TRUE(m.load("Menu"));
  m.rt.runFrames(120, 0.02f);  // more than two seconds of polling
  EXPECT_TRUE(m.services.sharing.received().empty());
  sd_test::signIn();
  m.rt.runFrames(60, 0.02f);
  ASSERT_TRUE(m.untilReceived(5));
  std::vector<std::string> asked = m.askedIds();  // sent side by side: any order
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"3350", "3353", "3354", "3359", "3375"}));
  for (const std::string& name : DownloadDefaultShip::fileNames())
    EXPECT_TRUE(std::filesystem::exists(DownloadDefaultShip::pathOf(name))) << name;
  m.rt.runFrames(120, 0.02f);
  // Another 2.4 seconds of frames would show a poll that went on fetching after the sign-in.
  EXPECT_EQ(m.services.sharing.received().size(), 5u) << "the fetch runs once per opening";
}

TEST(DownloadDefaultShip, AFailedFetchIsLoggedAndWritesNothing) {
  Menu m;
  // The fault has to be in place before the load, which starts the fetches; it takes precedence
  // over the fixture's handler.
  m.services.sharing.setFault("/ship/download", Fault::ServerError);
  testing_support::LogCapture logs;
  ASSERT_TRUE(m.load("Menu"));
  m.settle();
  // One failure does not stop the others: all five ships are still asked for.
  EXPECT_EQ(m.askedIds().size(), 5u);
  EXPECT_TRUE(logs.contains("下载失败 Download Failed:HTTP/1.1 500"));
  for (const std::string& name : DownloadDefaultShip::fileNames())
    EXPECT_FALSE(std::filesystem::exists(DownloadDefaultShip::pathOf(name))) << name;
}

}  // namespace
