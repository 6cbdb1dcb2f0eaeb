// The main menu, the settings screen and the loading scene through their scene documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GamePath.h"
#include "game/LoadingScene/ILoadingTap.h"
#include "game/Menu/Setting.h"
#include "game/Menu/VersionCode.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Menu/MenuKit.h"

namespace {

using game::GameSetting;
using game::ISecretLoad;
using menu_test::MenuRoad;

// Parses the file afresh on each call, so a test sees what was really saved and not the statics in
// memory. If there is no text to read the result is a null value, and value() on that throws,
// which fails the calling test.
nlohmann::json settingsFile() {
  auto text = game::IUtils::readFromTxt(GameSetting::setting_path);
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

// Gives an empty string when there is no toast, when it is hidden or when it has no text, so a
// match with an expected message also proves that the toast is showing.
std::string toastText() {
  game::Vornak::IToast* t = game::Vornak::IToast::instance.get();
  return t && t->isShown() && t->toastText ? t->toastText->text() : "";
}

// A station file holding one main station, as the career's first station save leaves it.
void saveOneStation() {
  ISecretLoad::init();
  game::StationRecord s;
  // The record and the main station saved below must carry the same id; the career reset test
  // reads 7 back through loadMainStation().
  s.id = 7;
  s.isMainStation = true;
  ISecretLoad::saveStationsEntityInfo({s});
  ISecretLoad::saveMainStation(7);
}

TEST(MainMenu, CareerButtonsShowOnlyOnceTheirWorldFileExistsAndScreensNotBuiltStayHidden) {
  struct Case {
    bool ships, station, shop;
  };
  // Each case builds its own MenuRoad, so the world files of one case are gone before the next.
  // They are written before the menu loads, because the buttons are judged on the scene's first
  // frames.
  for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, true}}) {
    MenuRoad road;
    ISecretLoad::init();
    // An empty ship list is enough: the file's existence brings out the crafts button, not its
    // content.
    if (c.ships) ISecretLoad::saveWorldShipsInfo(std::nullopt, {});
    if (c.station) saveOneStation();
    ASSERT_TRUE(road.load("Menu"));
    EXPECT_EQ(road.shown(menu_test::gameButton("shopButton").c_str()), c.shop) << c.ships << c.station;
    EXPECT_EQ(road.shown(menu_test::gameButton("craftsButton").c_str()), c.ships) << c.ships << c.station;
    EXPECT_EQ(road.shown(menu_test::gameButton("stationsButton").c_str()), c.station) << c.ships << c.station;
    EXPECT_FALSE(road.shown(menu_test::mainButton("tutorialButton").c_str()));
    for (const char* built : {"modButton", "shipsDownloadButton"})
      EXPECT_TRUE(road.shown(menu_test::mainButton(built).c_str())) << built;
    for (const char* built :
         {"blueprintButton", "assemblerButton", "researchButton", "mapButton", "BackButton"})
      EXPECT_TRUE(road.shown(menu_test::gameButton(built).c_str())) << built;
  }
}

// The station file has to exist while the menu loads, or the shop button would not be there to
// click. It is removed only after the slide, which is why openGameScreen(), with both clicks in
// one call, does not fit here.
TEST(MainMenu, ShopWithoutItsStationFileSaysNoAccessAndStays) {
  MenuRoad road;
  saveOneStation();
  ASSERT_TRUE(road.load("Menu"));
  road.click(menu_test::mainButton("startGameButton").c_str());
  road.rt.runFrames(30, 0.02f);
  std::filesystem::remove(ISecretLoad::pathOf(ISecretLoad::stationInfoNamePath));
  road.click(menu_test::gameButton("shopButton").c_str());
  EXPECT_EQ(toastText(), game::ILang::get("No access"));
  EXPECT_EQ(road.scene(), "Menu");
}

TEST(MainMenu, ThePanelSlidesAtItsSpeedAndStopsExactlyOnItsTarget) {
  const struct {
    glm::vec2 from, target;
    float step;
    glm::vec2 expected;
  } cases[] = {
      // The second would overshoot: it lands on the target.
      {{0, 227}, {0, 0}, 24, {0, 203}}, {{0, 10}, {0, 0}, 24, {0, 0}}, {{3, 4}, {0, 0}, 5, {0, 0}},
      {{0, 0}, {0, 227}, 0, {0, 0}},    {{0, 0}, {0, 0}, 24, {0, 0}},
  };
  // Compared exactly, without a tolerance. From 227 a step of 24 gives 203; from 10 the same step
  // would reach -14, so it stops at 0. The point (3,4) lies 5 from the origin, so a step of 5 just
  // lands. A step of 0 stays put, and a panel already on its target must not divide by its zero
  // distance.
  for (const auto& c : cases) EXPECT_EQ(game::MainMenu::slide(c.from, c.target, c.step), c.expected);

  MenuRoad road;
  ASSERT_TRUE(road.load("Menu"));
  auto* panel = dynamic_cast<engine::ui::RectTransform*>(road.find("Canvas/viewport/buttons")->transform());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->anchoredPosition(), game::MainMenu::kMainGroup);
  road.click(menu_test::mainButton("startGameButton").c_str());
  // Right after the click the panel is strictly between the two groups; a jump straight to the
  // target would fail here.
  const float y = panel->anchoredPosition().y;
  EXPECT_GT(y, 0.0f);
  EXPECT_LT(y, 227.0f);
  // 60 frames of 0.02 are 1.2 seconds of game time, enough for the slide to end, so the exact
  // target can be expected.
  road.rt.runFrames(60, 0.02f);
  EXPECT_EQ(panel->anchoredPosition(), game::MainMenu::kGameGroup);
  road.click(menu_test::gameButton("BackButton").c_str());
  road.rt.runFrames(60, 0.02f);
  EXPECT_EQ(panel->anchoredPosition(), game::MainMenu::kMainGroup);
  EXPECT_EQ(road.find("Canvas/version")->getComponent<engine::ui::Text>()->text(),
            std::string("V") + game::VersionCode::kVersion);
  // Checked before the click too, so that the request seen afterwards can only come from the exit
  // button.
  EXPECT_FALSE(road.rt.quitRequested());
  road.click(menu_test::mainButton("exitGameButton").c_str());
  EXPECT_TRUE(road.rt.quitRequested());
}

TEST(Setting, LanguageFromGermanGoesToChineseThenEnglishAndTheTablesAreReadAgain) {
  MenuRoad road;
  GameSetting::init();
  // Saved as well as set, so the screen starts from 1 whether it uses the static or reads the
  // file.
  GameSetting::lang = 1;
  GameSetting::save();
  ASSERT_TRUE(road.load("Setting"));
  // From 1 the button goes to 2, then to 0, then to 2 again: once left, 1 is not reached by
  // clicking.
  for (int expected : {2, 0, 2}) {
    // Looking up a text makes the tables load, so isLoaded being false after the click shows that
    // the click dropped them.
    game::ILang::get("Loading");
    ASSERT_TRUE(game::ILang::isLoaded);
    road.click("Canvas/panel/languageButton");
    EXPECT_EQ(GameSetting::lang, expected);
    // The fallback -1 is no language used here, so a missing key fails instead of passing for one.
    EXPECT_EQ(settingsFile().value("lang", -1), expected);
    EXPECT_FALSE(game::ILang::isLoaded);
  }
}

TEST(Setting, WaveModeCyclesAndEveryOnOffButtonWritesItsSettingAtOnce) {
  MenuRoad road;
  GameSetting::init();
  GameSetting::waveMode = 0;
  GameSetting::save();
  ASSERT_TRUE(road.load("Setting"));
  // Starting at 0 this runs through 1 and 2, wraps to 0 and takes one step more to show that the
  // cycle goes on.
  for (int expected : {1, 2, 0, 1}) {
    road.click("Canvas/panel/waveButton");
    EXPECT_EQ(GameSetting::waveMode, expected);
    EXPECT_EQ(settingsFile().value("waveMode", -1), expected);
  }
  const struct {
    const char* button;
    bool* setting;
    const char* key;
  } toggles[] = {
      {"aiButton", &GameSetting::isCreateAi, "isCreateAi"},
      {"careerButton", &GameSetting::isCareer, "isCareer"},
      {"channel100Button", &GameSetting::isChannel100Activity, "isChannel100Activity"},
      {"musicButton", &GameSetting::isMusicOpen, "isMusicOpen"},
      {"renderUnderwaterEffectButton", &GameSetting::renderUnderwaterEffect, "renderUnderwaterEffect"},
      {"renderLightbeamButton", &GameSetting::renderLightbeam, "renderLightbeam"},
  };
  for (const auto& t : toggles) {
    // Taken from the setting itself, so the test does not depend on the defaults.
    const bool before = *t.setting;
    road.click((std::string("Canvas/panel/") + t.button).c_str());
    EXPECT_EQ(*t.setting, !before) << t.button;
    // The file is expected to hold 0 or 1: a setting that was on must now read 0. A missing key
    // reads -1 and fails either way.
    EXPECT_EQ(settingsFile().value(t.key, -1), before ? 0 : 1) << t.button;
  }
}

TEST(Setting, TheDataFolderOpensAsAFileUrlAndAFailureIsToldInAToast) {
  MenuRoad road;
  std::vector<std::vector<std::string>> launched;
  bool works = true;
  // Stands in for starting a real program and records the arguments. It holds references to the
  // two locals above, so flipping works later changes its answer, and it has to be taken out again
  // before they go out of scope.
  engine::platform::setLauncherForTest([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return works;
  });
  ASSERT_TRUE(road.load("Setting"));
  road.click("Canvas/panel/openUserButton");
  ASSERT_EQ(launched.size(), 1u);
  // canonical() resolves links and needs the folder to exist, so both sides are compared as the
  // same real path.
  const std::string folder = std::filesystem::canonical(game::Setting::userFolder()).string();
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", engine::platform::fileUrl(folder)}));
  EXPECT_EQ(folder + "/", std::filesystem::canonical(game::GamePath::SDPATH).string() + "/");
  works = false;
  road.click("Canvas/panel/openUserButton");
  // rfind with position 0 tests only for the prefix; what follows it in the message is left open.
  EXPECT_EQ(toastText().rfind("Failed to open folder: ", 0), 0u) << toastText();
  engine::platform::setLauncherForTest({});
}

// The reset deletes the world folder, and nothing read before it comes back with a later save.
TEST(Setting, CareerResetForgetsTheWorldItReadSoNoSaveWritesItBack) {
  MenuRoad road;
  GameSetting::isCareer = true;
  saveOneStation();
  ISecretLoad::saveWorldShipsInfo(std::nullopt, {});
  game::IUtils::write2txt(game::GamePath::worldThumbnailFolder + "station7.sthu", "picture");
  // The world is read back into memory on purpose: the stations, the main station id and the block
  // registry each hold a copy that the reset must drop along with the files.
  ASSERT_TRUE(ISecretLoad::loadStationsFile());
  EXPECT_EQ(ISecretLoad::loadMainStation(), 7);
  ASSERT_TRUE(game::BlocksManager::get().getStationInfo()) << "the registry read the station";
  game::Pooler::mainStationRemaindeCargoCounts = {1, 2, 3};

  ASSERT_TRUE(road.load("Setting"));
  road.click("Canvas/panel/resetCareerButton");
  road.click("Canvas/config box/yes button");
  EXPECT_EQ(toastText(), game::ILang::get("setting.reset successed"));

  // is_empty() throws on a missing folder, so the reset must empty these folders but leave them in
  // place.
  EXPECT_TRUE(std::filesystem::is_empty(game::GamePath::worldFolder));
  EXPECT_TRUE(std::filesystem::is_empty(game::GamePath::worldThumbnailFolder));
  EXPECT_FALSE(game::BlocksManager::get().getStationInfo()) << "a new registry over the empty world";
  EXPECT_EQ(game::BlocksManager::get().getMainStationIndex(), -1);
  EXPECT_TRUE(game::Pooler::mainStationRemaindeCargoCounts.empty());
  EXPECT_EQ(ISecretLoad::mainStationId, 0);
  EXPECT_TRUE(ISecretLoad::stationsData.empty());

  // The menu starts the store again over the empty world: no career button comes back.
  ASSERT_TRUE(road.load("Menu"));
  EXPECT_FALSE(road.shown(menu_test::gameButton("shopButton").c_str()));
  EXPECT_FALSE(ISecretLoad::isFileExit(ISecretLoad::stationInfoNamePath));
}

TEST(Loading, StaysUntilTheBarHasFilledThenActivatesTheHeldLoad) {
  for (const auto [android, least] : {std::pair{false, 2}, std::pair{true, 50}}) {
    MenuRoad road;
    // Set after MenuRoad is built, since its constructor resets the settings.
    GameSetting::isAndroid = android;
    game::AsyncLoadScene::sprite = engine::ui::Image::loadSprite("Menu/Loading/s1");
    ASSERT_TRUE(game::AsyncLoadScene::asyncloadScene("gamemap"));
    int frames = 0;
    float heldAt = -1.0f;
    for (; frames < 200 && road.scene() == "Loading"; ++frames) {
      road.rt.runFrames(1, 0.02f);
      if (auto* loading = road.rt.activeScene()->findByName("Loading"))
        if (auto* a = loading->getComponent<game::AsyncLoadScene>(); a && a->operation) {
          EXPECT_EQ(a->background->sprite(), game::AsyncLoadScene::sprite);
          // Keeps only the first progress at or above 0.9. A load that ran on past the hold would
          // be recorded with a higher value and fail below.
          if (a->operation->progress() >= 0.9f && heldAt < 0) heldAt = a->operation->progress();
        }
    }
    EXPECT_EQ(road.scene(), "GameMap") << android;
    EXPECT_GE(frames, least) << android;
    // The window is narrow on both sides: 2 to 5 frames without the android flag, 50 to 53 with
    // it.
    EXPECT_LE(frames, least + 3) << android;
    EXPECT_FLOAT_EQ(heldAt, 0.9f) << "held at 0.9 until the bar filled";
    GameSetting::isAndroid = false;
  }
}

TEST(Loading, AMissingSceneIsRefusedWithAToastNeverLeftOnLoadingAndTheTipComesFromTheTapTable) {
  MenuRoad road;
  ASSERT_TRUE(road.load("Menu"));
  // A valid name is planted first, so that a refused request overwriting it would be noticed.
  game::WorldValues::nextSceneName = "GameMap";
  EXPECT_FALSE(game::AsyncLoadScene::asyncloadScene("no such scene"));
  road.rt.runFrames(2, 0.02f);
  EXPECT_EQ(road.scene(), "Menu") << "refused where it was asked for";
  EXPECT_EQ(toastText(), game::ILang::get("No such screen"));
  EXPECT_EQ(game::WorldValues::nextSceneName, "GameMap") << "the hand-over left as it was";
  // The loading scene reached with a name it cannot load goes back to the menu, which says so.
  game::WorldValues::nextSceneName = "no such scene";
  ASSERT_TRUE(road.load("Loading"));
  road.rt.runFrames(3, 0.02f);
  EXPECT_EQ(road.scene(), "Menu");
  EXPECT_EQ(toastText(), game::ILang::get("No such screen"));

  const std::pair<float, int> tips[] = {{0.0f, 0}, {0.5f, 4}, {0.999f, 8}, {1.0f, 9}};
  // The values fit r times 9 rounded down: 0.5 gives 4.5 and so tip 4, 0.999 gives 8.99 and so tip
  // 8, and tip 9 needs the full 1.0.
  for (auto [r, n] : tips) EXPECT_EQ(game::ILoadingTap::tipIndex(r), n) << r;
  for (int n = 0; n <= 9; ++n)
    EXPECT_NE(game::ILoadingTap::tipText(n), game::ILang::get("Tap") + ":" + "tap" + std::to_string(n)) << n;
  // The first change lies between 0.34 and 0.35, not at one third: 0.34 is already past a third
  // and still gives picture 0.
  const std::pair<float, const char*> pictures[] = {{0.0f, "0"}, {0.34f, "0"}, {0.35f, "1"}, {0.99f, "2"}};
  for (auto [r, digit] : pictures) {
    EXPECT_EQ(game::AsyncLoadScene::loadingSpriteName(true, r), std::string("Menu/Loading/n") + digit);
    EXPECT_EQ(game::AsyncLoadScene::loadingSpriteName(false, r), std::string("Menu/Loading/s") + digit);
    // The flag follows r here, so the pictures really loaded are s0 twice, s1 and n2.
    EXPECT_TRUE(engine::ui::Image::loadSprite(game::AsyncLoadScene::loadingSpriteName(r > 0.5f, r)));
  }
}

TEST(Scenes, AreFoundWithoutRegardToCase) {
  MenuRoad road;
  const std::pair<const char*, bool> cases[] = {
      {"menu", true},           {"MENU", true},   {"Menu", true},     {"builder", true}, {"pooler", true},
      {"controlsetting", true}, {"menus", false}, {"research", true}, {"", false}};
  // Only letter case is ignored: "menus" shows that a longer name does not match on its beginning,
  // and an empty name finds nothing.
  for (auto [name, found] : cases) EXPECT_EQ(game::Pooler::hasScene(name), found) << name;
}

}  // namespace
