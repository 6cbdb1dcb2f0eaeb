// The phone bridge on the desktop: the calls the game makes, none of which reaches an activity;
// the rewarded video's report rules; the platform flags; where the interstitial hooks fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IVideoAD.h"
#include "game/Utils/KestruneAndroidEnter.h"
#include "game/Utils/PlatformAdaptor.h"
#include "game/Utils/taptap/AccountComponentTypes.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace {

using game::KestruneAndroidEnter;
using Call = KestruneAndroidEnter::Call;

// Collects the bridge's calls for as long as it lives. The callback keeps a pointer to this
// object, so the destructor takes it out. It also puts isAndroid back, so a test can set the flag
// freely while a recorder exists.
struct Recorder {
  Recorder() {
    KestruneAndroidEnter::setRecorderForTests([this](const Call& c) { calls.push_back(c); });
  }
  ~Recorder() {
    KestruneAndroidEnter::setRecorderForTests({});
    game::GameSetting::isAndroid = false;
  }
  // Calls are kept in the order they were made, and tests clear the list before the part they want
  // to look at.
  std::vector<Call> calls;
};

// Pairs each call with the method name and the argument texts it should record. Arguments arrive
// as text: true becomes "true" and 2.25f becomes "2.25".
TEST(AndroidBridge, EveryCallStopsOnTheDesktopWhateverTheBuildFlagSays) {
  // The icon count call reports this value, which is why its case expects "12.5". It is static and
  // goes back to zero at the end.
  game::ISecretLoad::m_diamonds = 12.5f;
  struct Case {
    void (*call)();
    Call made;
  };
  const std::vector<Case> cases = {
      {[] { KestruneAndroidEnter::CallShowVideoAd(true); }, {"CallShowVideoAd", {"true"}}},
      {[] { KestruneAndroidEnter::CallCheckSDPermission(); }, {"CallCheckSDPermission", {}}},
      {[] { KestruneAndroidEnter::CallSendIconCount(); }, {"CallSendIconCount", {"12.5"}}},
      // The calls that send the coin count first on a phone send nothing before them here.
      {[] { KestruneAndroidEnter::CallSavesMain(); }, {"CallSavesMain", {}}},
      {[] { KestruneAndroidEnter::CallWiki(); }, {"CallWiki", {}}},
      {[] { KestruneAndroidEnter::CallPersonal(); }, {"CallPersonal", {}}},
      {[] { KestruneAndroidEnter::CallUploadShip("Nautilus", false); },
       {"CallUploadShip", {"Nautilus", "false"}}},
      {[] { KestruneAndroidEnter::CallStatisticsBuyPrice(2.25f); }, {"CallStatisticsBuyPrice", {"2.25"}}},
      {[] { KestruneAndroidEnter::CallGetUsername(); }, {"CallGetUsername", {}}},
      {[] { KestruneAndroidEnter::CallGetServiceDiamonds(); }, {"CallGetServiceDiamonds", {}}},
  };
  // Both settings of the flag must give the same records, and even with it on there is no activity
  // to reach.
  for (bool android : {false, true}) {
    Recorder recorder;
    game::GameSetting::isAndroid = android;
    for (const Case& c : cases) {
      recorder.calls.clear();
      c.call();
      // Comparing the whole list, not just its last entry, also catches a call that sends
      // something extra before or after itself.
      EXPECT_EQ(recorder.calls, std::vector<Call>{c.made}) << c.made.method << " android " << android;
    }
    EXPECT_FALSE(KestruneAndroidEnter::hasActivity());
  }
  game::ISecretLoad::m_diamonds = 0.0f;
}

// A report that comes before any request must run nothing. After one request each report runs the
// listener, whatever its text, while the text alone decides isScientific.
TEST(AndroidBridge, TheVideoReportRunsTheListenerOnlyAfterARequest) {
  Recorder recorder;
  engine::Runtime rt;
  game::IVideoAD* ad = engine::GameObject::create("VideoAD")->addComponent<game::IVideoAD>();
  rt.runFrames(1, 0.02f);
  ASSERT_EQ(game::IVideoAD::instance.get(), ad);
  int ran = 0;
  ad->onVideoAdCallBack("1");
  EXPECT_EQ(ran, 0) << "no request yet";

  ad->showVideoAD(true, [&] { ++ran; });
  EXPECT_EQ(recorder.calls, (std::vector<Call>{{"CallShowVideoAd", {"true"}}}));
  struct Report {
    const char* text;
    bool scientific;
  };
  // Just "1" counts as true; "0", another word and an empty text are all false. The last "1" shows
  // that the flag can come back on after it has been off.
  const std::vector<Report> reports = {{"1", true}, {"0", false}, {"yes", false}, {"", false}, {"1", true}};
  for (size_t i = 0; i < reports.size(); ++i) {
    ad->onVideoAdCallBack(reports[i].text);
    EXPECT_EQ(game::IVideoAD::isScientific, reports[i].scientific) << reports[i].text;
    // The count goes up by one per report, so after the third it must be 3 even though two of
    // those reports were false.
    EXPECT_EQ(ran, static_cast<int>(i) + 1) << "the listener stays for later reports";
  }
  // The flag is static, and the last report has left it on.
  game::IVideoAD::isScientific = false;
}

// Each row is tried twice: on the plain rule through shownOn, and on an object that carries the
// flags when it wakes. A second object without flags must stay visible in every row.
TEST(AndroidBridge, PlatformFlagsHideObjectsMeantForAnotherPlatform) {
  struct Case {
    // The first value is the platform the game runs on, the next three are the component's flags,
    // and the last is the expected result. For example, {true, false, true, false, false} is a
    // desktop-only object on a phone, which is hidden.
    bool android, mobile, desktop, editor, shown;
  };
  const std::vector<Case> cases = {
      {false, false, false, false, true}, {true, false, false, false, true},  // no flag: never hidden
      {true, false, true, false, false},  {false, false, true, false, true},  // onlyDesktop
      {false, true, false, false, false}, {true, true, false, false, true},   // onlyMobile
      {false, false, false, true, false}, {true, false, false, true, false},  // onlyEditor: every build
  };
  for (const Case& c : cases) {
    Recorder restore;  // puts isAndroid back
    game::GameSetting::isAndroid = c.android;
    engine::Runtime rt;
    engine::GameObject* o = engine::GameObject::create("flagged");
    auto* p = o->addComponent<game::PlatformAdaptor>();
    EXPECT_EQ(game::PlatformAdaptor::shownOn(c.android, false, c.mobile, c.desktop, c.editor), c.shown);
    // Flags as a document sets them, before the object wakes.
    engine::GameObject* d = engine::GameObject::create("document");
    // The object is switched off before the component is added, so that the component does not
    // wake with its default flags. Switching it on again below wakes it with the flags already
    // set.
    d->setActive(false);
    auto* q = d->addComponent<game::PlatformAdaptor>();
    q->onlyMobile = c.mobile;
    q->onlyDesktop = c.desktop;
    q->onlyEditor = c.editor;
    d->setActive(true);
    EXPECT_EQ(d->activeSelf(), c.shown) << c.android << c.mobile << c.desktop << c.editor;
    EXPECT_TRUE(o->activeSelf());
    (void)p;
  }
}

// The recorder is declared before the scene and so is destroyed after it, which means that calls
// made while the scene is torn down still find a live list.
TEST(AndroidBridge, TheBuilderAndTheSeaMarkWhereInterstitialsShowAndClose) {
  Recorder recorder;
  builder_test::BuilderScene s;
  game::wireAdvertHooks();
  EXPECT_EQ(recorder.calls, (std::vector<Call>{{"CallCloseInterstitialAD", {}}})) << "the builder opened";
  // Emptied so that the next comparison holds just what the launch causes.
  recorder.calls.clear();
  // A radio and one steel block are all this launch is given.
  s.put(builder_test::kWireless, {50, 50});
  s.put(builder_test::kSteel, {51, 51});
  s.launch();
  s.runtime.runFrames(2, 0.02f);
  ASSERT_TRUE(game::Pooler::instance.get());
  // The order counts: the advert is asked for as the builder is left, and closed once the sea has
  // opened.
  EXPECT_EQ(recorder.calls,
            (std::vector<Call>{{"CallShowInterstitialAD", {}}, {"CallCloseInterstitialAD", {}}}));
}

}  // namespace
