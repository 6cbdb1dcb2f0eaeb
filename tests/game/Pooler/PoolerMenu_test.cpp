// The pause menu and the game-over panel in the sea scene document: the pause they hold, the
// texts of a lost run, the buttons with nowhere to go, and where each exit lands.
#include "game/Pooler/Gui/PoolerMenu.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/Assembler/Assembler.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Gui/PoolerGameOver.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Pooler/SeaExitKit.h"

namespace {

using game::Pooler;
using game::PoolerMenu;
using game::PoolerUI;
using pooler_test::SeaDocument;

// Path of the button that opens the pause menu, from the root down; it has to match the object
// names in the scene document.
constexpr const char* kMenuButton = "Canvas/radar rect/radar text rect/menu btn";

// The tests tell an open panel from a closed one by this position, comparing it with kShown and
// kHidden.
glm::vec2 anchored(SeaDocument& s, const std::string& path) {
  return engine::ui::ensureRectTransform(s.find(path))->anchoredPosition();
}

// Follows one pause from click to resume and checks everything it holds: the stop flag, the time
// scale, the icons and the menu's position.
TEST(PoolerMenu, TheMenuButtonPausesAndResumeGoesOnWhereTheRunStopped) {
  SeaDocument s;
  ASSERT_TRUE(s.pooler() && s.pooler()->isSetUp());
  EXPECT_EQ(anchored(s, "Canvas/menu"), game::PoolerMenuPanel::kHidden);
  s.click(kMenuButton);
  EXPECT_TRUE(game::World::stopUpdata);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(Pooler::run().isGlobalShowIcon);
  EXPECT_EQ(anchored(s, "Canvas/menu"), game::PoolerMenuPanel::kShown);
  // Counted after the pause began, so the five frames that follow must add neither ticks nor
  // thread passes.
  const int ticks = s.pooler()->ticksRun(), passes = s.pooler()->threadPassesRun();
  s.rt.runFrames(5, 0.1f);
  EXPECT_EQ(s.pooler()->ticksRun(), ticks);
  EXPECT_EQ(s.pooler()->threadPassesRun(), passes);

  s.click("Canvas/menu/Resume game");
  EXPECT_FALSE(game::World::stopUpdata);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Pooler::run().isGlobalShowIcon);
  EXPECT_EQ(anchored(s, "Canvas/menu"), game::PoolerMenuPanel::kHidden);
  s.rt.runFrames(3, 0.1f);
  // Exactly three more for three frames of 0.1 s: the half second spent paused is not caught up.
  EXPECT_EQ(s.pooler()->ticksRun(), ticks + 3);
  EXPECT_EQ(s.pooler()->threadPassesRun(), passes + 3);
}

TEST(PoolerMenu, ButtonsWithNoSceneToGoToAreHiddenAndTheRestCloseUp) {
  SeaDocument s(false);  // the game's own scenes: no stations yet
  const std::string menu = "Canvas/menu/";
  EXPECT_FALSE(s.isActive(menu + "Build station"));
  const char* column[] = {"Resume game",         "Revert to launch", "Revert to blueprint",
                          "Revert to assembler", "Back to menu",     "Render setting"};
  for (const char* shown : column) EXPECT_TRUE(s.isActive(menu + shown)) << shown;
  // Labels are language keys, shown translated.
  EXPECT_EQ(s.find(menu + "Revert to launch/label")->getComponent<engine::ui::Text>()->text(),
            "Launch again");
  // The distance between the first two buttons is the measure for the rest. It is negative because
  // the column runs downwards while y grows upwards.
  const float step = anchored(s, menu + column[1]).y - anchored(s, menu + column[0]).y;
  EXPECT_LT(step, 0.0f);
  // Starts at 2, since the pair 0 and 1 gave the step. If the hidden station button had left a
  // gap, one of these distances would be larger than the step.
  for (size_t i = 2; i < std::size(column); ++i)
    EXPECT_FLOAT_EQ(anchored(s, menu + column[i]).y - anchored(s, menu + column[i - 1]).y, step) << column[i];
  for (const char* shown : {"Revert to launch", "Revert to blueprint", "Revert to assembler", "Back to menu"})
    EXPECT_TRUE(s.isActive(std::string("Canvas/game over/") + shown)) << shown;
}

TEST(PoolerMenu, RenderSettingOpensThePanelWhoseSwitchesAreSaved) {
  SeaDocument s(false);
  // Both switches are statics, so they are set to a known state first; the one click below then
  // has to turn the first off and leave the second on.
  game::GameSetting::renderUnderwaterEffect = true;
  game::GameSetting::renderLightbeam = true;
  s.click(kMenuButton);
  s.click("Canvas/menu/Render setting");
  EXPECT_FALSE(PoolerUI::instance->poolerMenu->isShown());
  // Opening the settings closes the pause menu and with it lifts the pause, so the run goes on
  // behind this panel.
  EXPECT_FALSE(game::World::stopUpdata);
  EXPECT_EQ(anchored(s, "Canvas/render setting"), game::PoolerMenuPanel::kShown);
  s.click("Canvas/render setting/Underwater effect");
  EXPECT_FALSE(game::GameSetting::renderUnderwaterEffect);
  EXPECT_TRUE(game::GameSetting::renderLightbeam);
  EXPECT_EQ(s.find("Canvas/render setting/Underwater effect/label")->getComponent<engine::ui::Text>()->text(),
            game::ILang::get("Underwater effect off"));
  // Written to the settings file at once.
  const auto stored =
      game::IUtils::parseJson(game::IUtils::readFromTxt(game::GameSetting::setting_path).value_or(""));
  ASSERT_TRUE(stored);
  // The fallback is true, so a key missing from the file fails here instead of passing as "off".
  EXPECT_EQ(game::IUtils::getJsonValue2Bool(*stored, "renderUnderwaterEffect", true), false);
  s.click("Canvas/render setting/Resume game");
  EXPECT_EQ(anchored(s, "Canvas/render setting"), game::PoolerMenuPanel::kHidden);
  // Puts the static settings back for the tests that follow.
  game::GameSetting::reset();
}

TEST(PoolerGameOver, TheLostRunsTextsGiveMinutesAndSecondsDepthWaveAndBoats) {
  SeaDocument s;
  game::PoolerGameOver* over = PoolerUI::instance->poolerGameOver.get();
  ASSERT_TRUE(over && over->useTimeText && over->maxDeepText && over->beatShipText);
  EXPECT_EQ(over->useTimeText->text(), "Time:0 min 0 s");  // filled with zeros when made
  // Input and expected texts of one lost run; second is the whole length of the run in seconds.
  struct Case {
    int second, maxDeep, wave, beaten;
    const char *time, *deep, *boats;
  };
  // 125 s splits into 2 min and 5 s, and 59 s stays under a minute. Minutes are not carried into
  // hours, so 3600 s reads 60 min 0 s.
  const Case cases[] = {
      {125, 212, 3, 7, "Time:2 min 5 s", "Greatest depth:212m", "Wave 3, boats sunk: 7"},
      {59, 0, 1, 0, "Time:0 min 59 s", "Greatest depth:0m", "Wave 1, boats sunk: 0"},
      {3600, 1500, 12, 40, "Time:60 min 0 s", "Greatest depth:1500m", "Wave 12, boats sunk: 40"},
  };
  for (const Case& c : cases) {
    over->setInfo(c.second, c.maxDeep, c.wave, c.beaten);
    EXPECT_EQ(over->useTimeText->text(), c.time);
    EXPECT_EQ(over->maxDeepText->text(), c.deep);
    EXPECT_EQ(over->beatShipText->text(), c.boats);
  }
}

// Calls the service directly, without counting radios down, and checks that the run's own values
// reach the texts: a depth of 212.4 shows as 212m.
TEST(PoolerGameOver, TheLastRadioLostShowsThePanelWithTheRunAndPauses) {
  SeaDocument s;
  game::MainSubmarine::run().maxDeep = 212.4f;
  Pooler::run().wave = 3;
  s.pooler()->services().onLastWirelessLost();
  game::PoolerGameOver* over = PoolerUI::instance->poolerGameOver.get();
  EXPECT_TRUE(over->isShown());
  EXPECT_EQ(anchored(s, "Canvas/game over"), game::PoolerMenuPanel::kShown);
  EXPECT_TRUE(game::World::stopUpdata);
  EXPECT_EQ(over->maxDeepText->text(), "Greatest depth:212m");
  EXPECT_EQ(over->beatShipText->text(), "Wave 3, boats sunk: 0");
}

// Where each exit lands and what it leaves behind.
struct Exit {
  // Shown in the trace of a failure, and also read by the test: a name starting with "over" opens
  // the game-over panel, any other opens the pause menu.
  const char* name;
  // Runs after the scene of its case is built, so hooks it sets on Pooler::run() belong to that
  // case's run.
  std::function<void()> press;
  bool career;
  const char* scene;  // nullptr: the button does nothing
  bool loadLast;      // Builder::IS_LOAD_LAST afterwards
  // Whether exactly one interstitial is requested; otherwise none may be.
  bool advert;
  // Whether the ship list file exists afterwards.
  bool saves;
};

// Runs one table of exits through the same steps: build a fresh sea scene, open the panel the
// button sits on, press it inside a frame, run one more frame, then compare the scene, the worker,
// the toast and the statics with the row.
TEST(PoolerMenu, EveryExitStopsTheWorkerShowsLoadingAndLandsWhereItShould) {
  // Declared ahead of the table because its lambdas capture both pointers by reference. They are
  // null while the table is built and are set anew for each scene before the press.
  PoolerMenu* menu = nullptr;
  game::PoolerGameOver* over = nullptr;
  const Exit exits[] = {
      {"pause: launch again", [&] { menu->onRevertLaunchButtonClick(); }, false, "Pooler", false, true,
       false},
      {"pause: blueprint", [&] { menu->onRevertBlueprintButtonClick(); }, false, "Builder", true, true,
       false},
      {"pause: assembler", [&] { menu->onRevertAssemblerButtonClick(); }, false, "Assembler", false, true,
       false},
      {"pause: menu, free play", [&] { menu->onBackToMenuButtonClick(); }, false, "Menu", false, false,
       false},
      {"pause: menu, career, no main station",
       [&] {
         // Without a main station a career exit has to be refused: the row expects no scene change
         // and no save.
         game::Station::run().mainStation = nullptr;
         menu->onBackToMenuButtonClick();
       },
       true, nullptr, false, false, false},
      {"pause: menu, career, main station",
       [&] {
         Pooler::run().careerSave.hasMainStation = [] { return true; };
         menu->onBackToMenuButtonClick();
       },
       true, "Menu", false, false, true},
      {"over: launch again", [&] { over->onRevertLaunchButtonClick(); }, false, "Pooler", false, false,
       false},
      {"over: blueprint", [&] { over->onRevertBlueprintButtonClick(); }, false, "Builder", true, false,
       false},
      {"over: assembler", [&] { over->onRevertAssemblerButtonClick(); }, false, "Assembler", false, true,
       false},
      {"over: menu, career", [&] { over->onBackToMenuButtonClick(); }, true, "Menu", false, false, false},
  };
  for (const Exit& e : exits) {
    SCOPED_TRACE(e.name);
    // Every case needs its own scene, as most presses end the worker and leave the sea.
    SeaDocument s;
    ASSERT_TRUE(s.pooler() && s.pooler()->isSetUp());
    game::GameSetting::isCareer = e.career;
    game::ISecretLoad::init();
    Pooler::IS_Form_StationCenter = false;
    int adverts = 0;
    PoolerMenu::requestInterstitial = [&] { ++adverts; };
    menu = PoolerUI::instance->poolerMenu.get();
    over = PoolerUI::instance->poolerGameOver.get();
    // True when the name starts with "over": rfind with position 0 can match only at the very
    // beginning.
    const bool fromGameOver = std::string(e.name).rfind("over", 0) == 0;
    (fromGameOver ? static_cast<game::PoolerMenuPanel*>(over) : menu)->show(true);
    bool workerAtLoad = true;
    std::string toastAtLoad;
    // The second callback copies the worker's state and the toast into locals, because the pooler
    // and the toast of the sea scene may be gone when the checks run.
    s.inFrame(e.press, [&] {
      // Counts as running if either the flag is set or the thread is alive, so an exit passes only
      // when both have ended.
      workerAtLoad = Pooler::run().isRunThread || (s.pooler() && s.pooler()->isWorkerRunning());
      toastAtLoad = s.toast();
    });
    s.rt.runFrame(0.02f);
    // A refused exit leaves things as they were: same scene, worker alive, menu open, no toast.
    if (!e.scene) {
      EXPECT_EQ(s.sceneName(), "Pooler");
      EXPECT_TRUE(workerAtLoad);
      EXPECT_TRUE(PoolerMenu::instance->isShown());
      EXPECT_EQ(toastAtLoad, "");
    } else {
      EXPECT_EQ(s.sceneName(), e.scene);
      EXPECT_FALSE(workerAtLoad);
      EXPECT_EQ(toastAtLoad, "Loading");
      // Opening the panel had paused the game; a time scale left at 0 would freeze the next scene.
      EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
    // Each blueprint row expects true and the row after it false, so the value must not carry over
    // from one exit to the next.
    EXPECT_EQ(game::Builder::IS_LOAD_LAST, e.loadLast);
    // Only the assembler exits ask it to reopen the launched assembly, as entered from the sea.
    const bool toAssembler = e.scene && std::string(e.scene) == "Assembler";
    EXPECT_EQ(game::Assembler::IS_LOAD_LAST, toAssembler);
    EXPECT_EQ(game::Assembler::IS_FORM_POOLER, toAssembler);
    EXPECT_EQ(adverts, e.advert ? 1 : 0);
    EXPECT_EQ(game::ISecretLoad::isFileExit(game::ISecretLoad::shipsInfoNamePath), e.saves);
    EXPECT_FALSE(Pooler::IS_Form_StationCenter);  // the entry statics stay for "launch again"
  }
}

// The station hook is replaced by a counter that has to stay 0: below the surface the button gives
// only the message, closes the menu and lifts the pause.
TEST(PoolerMenu, BuildingAStationBelowTheSurfaceOnlySaysSoAndClosesTheMenu) {
  SeaDocument s;
  PoolerMenu* menu = PoolerMenu::instance;
  int placed = 0;
  Pooler::run().placeStation = [&](const std::vector<game::IPoint>&) { ++placed; };
  game::MainSubmarine::run().isRunSurface = false;
  menu->show(true);
  menu->onBuildStationButtonClick();
  EXPECT_EQ(s.toast(), "Please float to the surface first.");
  EXPECT_FALSE(menu->isShown());
  EXPECT_FALSE(game::World::stopUpdata);
  EXPECT_EQ(placed, 0);
}

TEST(PoolerMenu, TheStationConfirmPaysFromCargoInCareerAndIsFreeInFreePlay) {
  SeaDocument s;
  PoolerMenu* menu = PoolerMenu::instance;
  // Keeps the cells of each call, so the test sees both how often a station was placed and what it
  // was paid with.
  std::vector<std::vector<game::IPoint>> placed;
  Pooler::run().placeStation = [&](const std::vector<game::IPoint>& cells) { placed.push_back(cells); };
  // The box has no cargo cells: free play places a station without cells, career refuses.
  game::GameSetting::isCareer = false;
  menu->onBuildStationConfirmButtonClick();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_TRUE(placed[0].empty());
  game::GameSetting::isCareer = true;
  menu->onBuildStationConfirmButtonClick();
  // Still the one station from free play; the career attempt added none.
  EXPECT_EQ(placed.size(), 1u);
  EXPECT_EQ(s.toast(), "Not enough blocks in the cargo holds.");
}

}  // namespace

namespace {

// Goes the whole way by clicks, from the sea into the builder, and then reads the loaded grid cell
// by cell.
TEST(PoolerMenu, RevertToBlueprintClickedInTheSeaLandsInTheBuilderWithTheDesignLoaded) {
  // A 12 x 7 box drawn at (60, 60) in the builder; the sea recentres its copy, the stored
  // design stays where it was drawn.
  SeaDocument s(false, pooler_test::boxDesign(60, 60, 12, 7));
  game::World::mapName = "my sub";
  ASSERT_TRUE(s.pooler() && s.pooler()->isSetUp());
  s.click(kMenuButton);
  ASSERT_TRUE(PoolerMenu::instance->isShown());
  s.click("Canvas/menu/Revert to blueprint");
  // Two more frames give the builder scene time to load and start before it is read.
  s.rt.runFrames(2, 0.02f);

  EXPECT_EQ(s.sceneName(), "Builder");
  EXPECT_EQ(Pooler::instance.get(), nullptr);
  EXPECT_FALSE(Pooler::run().isRunThread);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  game::Builder* builder = game::Builder::instance.get();
  ASSERT_TRUE(builder && builder->blocksEngine);
  int steel = 0, air = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y)
      if (const game::Block* b = builder->blocksEngine->getBlock(x, y)) (b->getId() == 2 ? steel : air)++;
  // The wall of a 12 x 7 box is two full rows of 12 and two columns of the 5 cells between, 34 in
  // all; the 10 x 5 inside is 50, and together they make the 84 cells of the box.
  EXPECT_EQ(steel, 2 * 12 + 2 * 5);
  EXPECT_EQ(air, 10 * 5);
  // The first and last corners, with 71 = 60 + 12 - 1 and 66 = 60 + 7 - 1. A design stored after
  // recentring would not have steel at both.
  EXPECT_EQ(builder->blocksEngine->getBlock(60, 60)->getId(), 2);
  EXPECT_EQ(builder->blocksEngine->getBlock(71, 66)->getId(), 2);
  EXPECT_EQ(builder->subName, "my sub");
}

}  // namespace
