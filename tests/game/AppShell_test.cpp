// The app shell through the real scene documents: every screen loads by name from a fresh data
// folder and its way back lands where it should; the first start asks for consent once; the
// main road from the menu to the sea and back by the mouse alone; Escape and scene names that
// match no document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/Assembler/Assembler.h"
#include "game/GameSetup.h"
#include "game/Menu/BackButton.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/SceneRoads.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/PlatformAdaptor.h"
#include "game/World.h"
#include "tests/game/Menu/MenuKit.h"
#include "tests/game/RoadKit.h"
#include "tests/support/DesktopPointer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using menu_test::MenuRoad;
using testing_support::LogCapture;

constexpr const char* kPauseButton = "Canvas/radar rect/radar text rect/menu btn";

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Frames until the scene is no longer "Loading" (at most 200).
void throughLoading(MenuRoad& road) {
  for (int i = 0; i < 200 && road.scene() == "Loading"; ++i) road.rt.runFrames(1, 0.02f);
}

std::string toastText() {
  game::Vornak::IToast* t = game::Vornak::IToast::instance.get();
  return t && t->isShown() && t->toastText ? t->toastText->text() : "";
}

struct SceneRoad {
  const char* scene;
  std::function<void()> before;     // what the scene needs handed over, if anything
  std::vector<const char*> clicks;  // the way back, one click after another
  const char* landsIn;              // null: the way back quits the game
};

TEST(AppShell, EveryScreenLoadsByNameFromAFreshDataFolderWithoutErrorsAndItsWayBackLandsWhereItShould) {
  const std::vector<SceneRoad> roads = {
      {game::kFirstScene, {}, {"Canvas/panel/agree"}, "Login"},
      {"Login", {}, {"Canvas/panel/LoginViaNull"}, "Menu"},
      {"Menu", {}, {"Canvas/viewport/buttons/main/exitGameButton"}, nullptr},
      {"Loading", [] { game::WorldValues::nextSceneName = "gamemap"; }, {"Canvas/Back"}, "Menu"},
      {"Builder", {}, {"Canvas/bander/menu", "Canvas/menu/Back to menu"}, "Menu"},
      {"Assembler", {}, {"Canvas/bander/menu", "Canvas/menu/Back to menu"}, "Menu"},
      {"Pooler",
       [] {
         game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship",
                                 testing_support::poweredHullDesign());
       },
       {kPauseButton, "Canvas/menu/Back to menu"},
       "Menu"},
      {"Crafts", {}, {"Canvas/Back"}, "Menu"},
      {"Stations", {}, {"Canvas/Back"}, "Menu"},
      {"Research", {}, {"Canvas/Back"}, "Menu"},
      {"Tutorial", {}, {"Canvas/Back"}, "Menu"},
      {"Achievement", {}, {"Canvas/Back"}, "Menu"},
      {"ShipDownload", {}, {"Canvas/back"}, "Menu"},
      {"GameMap", {}, {"Canvas/Back"}, "Menu"},
      {"Mod", {}, {"Canvas/Back"}, "Menu"},
      {"Setting", {}, {"Canvas/Back"}, "Menu"},
      {"ControlSetting", {}, {"Canvas/Back"}, "Setting"},
  };
  for (const SceneRoad& r : roads) {
    SCOPED_TRACE(r.scene);
    MenuRoad road;
    if (r.before) r.before();
    {
      LogCapture log;
      ASSERT_TRUE(engine::SceneManager::get().loadScene(lower(r.scene)));
      road.rt.runFrames(5, 0.02f);
      throughLoading(road);
      // The registry's developer-export notice is logged on the desktop by design.
      for (const auto& line : log.lines()) {
        if (line.text == "[Warning]Create block json!") continue;
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
      }
    }
    // "Loading" hands over to the scene it was asked for.
    EXPECT_EQ(road.scene(), std::string(r.scene) == "Loading" ? "GameMap" : r.scene);
    for (const char* path : r.clicks) {
      ASSERT_TRUE(road.shown(path)) << path;
      road.click(path);
    }
    if (r.landsIn) {
      EXPECT_EQ(road.scene(), r.landsIn);
      EXPECT_FALSE(road.rt.quitRequested());
    } else {
      EXPECT_TRUE(road.rt.quitRequested());
    }
  }
}

// ---- the first start -------------------------------------------------------------------------

TEST(AppShell, AFirstStartAsksForConsentOnceThenSignInAndPlayingWithoutAnAccountReachesTheMenu) {
  testing_support::TempDir folder(false);
  {
    MenuRoad road(folder.path());
    ASSERT_TRUE(road.load(game::kFirstScene));
    EXPECT_EQ(road.scene(), "Consent");
    ASSERT_TRUE(road.shown("Canvas/panel/agree"));
    road.click("Canvas/panel/agree");
    ASSERT_EQ(road.scene(), "Login");
    road.click("Canvas/panel/LoginViaNull");
    EXPECT_EQ(road.scene(), "Menu");
  }
  engine::platform::KeyValueStore reread(folder.path() / "prefs.json");
  EXPECT_EQ(reread.getInt("policy agree"), 1) << "kept on disk";
  // The next start, from the same data folder: straight on to the sign-in screen.
  MenuRoad again(folder.path());
  ASSERT_TRUE(again.load(game::kFirstScene));
  again.rt.runFrames(1, 0.02f);
  EXPECT_EQ(again.scene(), "Login");
}

// ---- scene names that match no document --------------------------------------------------------

TEST(AppShell, ASceneNameWithoutADocumentIsRefusedWithALogLineAndAToastAndTheScreenStays) {
  MenuRoad road;
  ASSERT_TRUE(road.load("Menu"));
  LogCapture log;
  EXPECT_FALSE(engine::SceneManager::get().loadScene("Nowhere"));
  road.rt.runFrames(2, 0.02f);
  EXPECT_EQ(road.scene(), "Menu");
  EXPECT_TRUE(log.contains("no scene 'Nowhere'"));
  EXPECT_EQ(toastText(), game::ILang::get(game::kNoSuchScene));
}

TEST(AppShell, ABackButtonShowsOnlyWhenItsSceneHasADocument) {
  MenuRoad road;
  ASSERT_TRUE(road.load("GameMap"));
  const std::pair<const char*, bool> cases[] = {{"Menu", true}, {"setting", true}, {"Nowhere", false}};
  for (auto [target, shown] : cases) {
    engine::GameObject* o = engine::GameObject::create(std::string("back to ") + target);
    o->setActive(false);
    o->addComponent<engine::ui::Button>();
    o->addComponent<game::BackButton>()->target = target;
    o->setActive(true);
    road.rt.runFrames(1, 0.02f);
    EXPECT_EQ(o->activeSelf(), shown) << target;
  }
}

// ---- the main road by the mouse --------------------------------------------------------------

TEST(AppShell, TheMainRoadFromTheMenuToSeaTheAssemblerBackAndOnToResearchByTheMouseAlone) {
  MenuRoad road;
  ASSERT_TRUE(road.load("Menu"));
  road.openGameScreen("blueprintButton");
  ASSERT_EQ(road.scene(), "Builder");

  // Place and launch.
  ASSERT_NO_FATAL_FAILURE(road_test::buildPoweredShip(road.pointer));
  road.click("Canvas/bander/run");
  road.rt.runFrames(2, 0.02f);
  ASSERT_EQ(road.scene(), "Pooler");
  game::Pooler* pooler = game::Pooler::instance.get();
  ASSERT_TRUE(pooler && pooler->isSetUp());
  EXPECT_TRUE(pooler->isWorkerRunning());

  // Sail, then pause.
  road.rt.runFrames(50, 0.02f);
  ASSERT_NO_FATAL_FAILURE(road_test::pushPowerBarUp(road.pointer));
  road.rt.runFrames(100, 0.02f);
  EXPECT_GT(game::MainSubmarine::run().forwardForce, 0.0f);
  EXPECT_GT(game::MainSubmarine::run().speed, 0.05f);
  road.click(kPauseButton);
  ASSERT_TRUE(road.shown("Canvas/menu/Revert to assembler"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  // Back to the assembler with the last launch, and out to sea again from its scene selector.
  road.click("Canvas/menu/Revert to assembler");
  ASSERT_EQ(road.scene(), "Assembler");
  EXPECT_TRUE(game::Assembler::IS_LOAD_LAST);
  EXPECT_TRUE(game::Assembler::IS_FORM_POOLER);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  road.rt.runFrames(2, 0.02f);
  road.click("Canvas/bander/run");
  ASSERT_TRUE(road.shown("Canvas/Sence Selector/sea"));
  road.click("Canvas/Sence Selector/sea");
  road.rt.runFrames(2, 0.02f);
  ASSERT_EQ(road.scene(), "Pooler");
  pooler = game::Pooler::instance.get();
  ASSERT_TRUE(pooler && pooler->isSetUp());

  // Home, and on to the research tree.
  road.click(kPauseButton);
  road.click("Canvas/menu/Back to menu");
  ASSERT_EQ(road.scene(), "Menu");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  road.openGameScreen("researchButton");
  EXPECT_EQ(road.scene(), "Research");
  game::Assembler::IS_LOAD_LAST = game::Assembler::IS_FORM_POOLER = false;
}

// ---- Escape ----------------------------------------------------------------------------------

// Notes whether the game saw Escape go down.
struct EscapeSeen : engine::Component {
  bool seen = false;
  void update() override { seen = seen || engine::Input::getKeyDown("escape"); }
};

TEST(AppShell, EscapeInTheMenuDoesNothing) {
  testing_support::DesktopWindow window;
  ASSERT_TRUE(window.ok());
  MenuRoad road;
  window.attach(road.rt);
  ASSERT_TRUE(road.load("Menu"));
  auto* probe = engine::GameObject::create("escape probe")->addComponent<EscapeSeen>();
  window.key("Escape", true);
  window.frame();
  window.key("Escape", false);
  window.frame();
  window.frame();
  EXPECT_TRUE(probe->seen);
  EXPECT_FALSE(road.rt.quitRequested());
  EXPECT_EQ(road.scene(), "Menu");
  EXPECT_EQ(game::MainMenu::buttonsRectTarget, game::MainMenu::kMainGroup);
}

// ---- objects for one platform ------------------------------------------------------------------

TEST(AppShell, PhoneOnlyAndDesktopOnlyObjectsShowOnTheirPlatformOnly) {
  struct Case {
    const char* scene;
    const char* path;
    bool onDesktop, onPhone;
  };
  const Case cases[] = {
      {"Pooler", "Canvas/radar rect/radar text rect/acc", false, true},  // tilt steering
      {"Setting", "Canvas/panel/openUserButton", true, false},           // the data folder
      {"Setting", "Canvas/panel/languageButton", true, true},
  };
  for (const Case& c : cases)
    for (bool phone : {false, true}) {
      SCOPED_TRACE(std::string(c.scene) + (phone ? " phone" : " desktop"));
      MenuRoad road;
      game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship",
                              testing_support::poweredHullDesign());
      game::GameSetting::isAndroid = phone;
      ASSERT_TRUE(road.load(c.scene));
      EXPECT_EQ(road.shown(c.path), phone ? c.onPhone : c.onDesktop) << c.path;
      game::GameSetting::isAndroid = false;
    }
}

}  // namespace
