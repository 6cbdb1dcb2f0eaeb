// The tutorials through the real scenes by the mouse: the screen, the overlay's steps in the
// builder, the sea and the assembler, the launch and back-to-blueprint steps, the finish box, and
// the career setting they switch off and give back.
#include "game/Tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/Pooler/Gui/PoolerGameOver.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Tutorial/ITutorial.h"
#include "game/Tutorial/ITutorialSlide.h"
#include "game/Tutorial/ITutorialStep.h"
#include "game/Tutorial/ITutorialTrackMap.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/taptap/Account.h"
#include "tests/game/Menu/MenuKit.h"
#include "tests/game/Pooler/SeaExitKit.h"

namespace {

using game::GameSetting;
using game::ITutorial;

// Step -1 stands for no running tutorial. These three are statics, so without a reset one test's
// tutorial would still be running in the next.
void resetTutorial() {
  ITutorial::tutorialStep = -1;
  ITutorial::tutorialName.clear();
  ITutorial::orgIsCareer = false;
}

// The menu's road with the tutorial statics put back afterwards.
struct TutorialRoad : menu_test::MenuRoad {
  // Resetting at both ends covers tests that did not use this struct before this one, and those
  // that run after it.
  TutorialRoad() { resetTutorial(); }
  ~TutorialRoad() { resetTutorial(); }

  // The overlay's step i of the running tutorial, as placed under the canvas.
  engine::GameObject* step(int i) const {
    // The path is built from tutorialName at the moment of the call, so a lookup follows whichever
    // tutorial is running then.
    return find(("Canvas/" + ITutorial::tutorialName + "/step " + std::to_string(i)).c_str());
  }
  // A step that was not found counts as not shown, so this can be asked while no overlay is up.
  // The two text readers below have no such check and need a step that exists.
  bool stepShown(int i) const { return step(i) && step(i)->activeInHierarchy(); }
  std::string stepText(int i) const {
    return step(i)->getComponent<game::ITutorialStep>()->stepText()->text();
  }
  std::string buttonText(int i) const {
    return step(i)->getComponent<game::ITutorialStep>()->buttonText()->text();
  }
  // The click needs a frame to take effect, hence the one run here. A failed assert leaves this
  // helper but not the test that called it, so the tests look at the step or the scene again
  // afterwards.
  void next(int i) {
    ASSERT_TRUE(stepShown(i)) << "step " << i;
    pointer.click(step(i)->find("panel/button"));
    rt.runFrames(1, 0.02f);
  }
  // What the settings file holds under a key of 0 / 1 values, -1 when it has no such key.
  static int stored(const char* key) {
    // An unreadable file is taken as empty text. That and a missing key both give -1, which keeps
    // "no such key" apart from a stored 0.
    const auto json =
        game::IUtils::parseJson(game::IUtils::readFromTxt(GameSetting::setting_path).value_or(""));
    if (!json || !json->contains(key)) return -1;
    return (*json)[key].get<int>();
  }
};

// Puts a block in through the builder's own creation call instead of the mouse. The assert guards
// the dereference below it: an unknown name ends the helper with that name in the message.
void place(game::Builder& builder, const char* name, game::IPoint at) {
  const game::Block* type = builder.blocksManager->getBlockByName(name);
  ASSERT_TRUE(type) << name;
  builder.onBlockCreate(*builder.blocksEngine->createBlock(at, *type, false), at);
}

// A small steel box round the middle of the grid, and the radio in it.
constexpr game::IPoint kHull(90, 95);
// Only the border of an 8 x 5 box is filled, cells (90, 95) to (97, 99): 40 cells less the 6 x 3
// inside make 22 steel blocks. The radio's cell, (93, 96), is in the hollow part, so the two
// helpers never use the same cell.
void buildHull(game::Builder& builder) {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 5; ++y)
      if (x == 0 || y == 0 || x == 7 || y == 4) place(builder, "steel", kHull + game::IPoint(x, y));
}
void placeRadio(game::Builder& builder) { place(builder, "wireless", kHull + game::IPoint(3, 1)); }

// One full run in which each part starts from the state the last one left: menu, tutorial screen,
// builder, sea, builder again, finish box. The step counter is followed from 0 to 8 and then to
// -1, and the settings file is read along the way to see what has really been saved.
TEST(Tutorials, QuickLearnFromTheMenuThroughTheBuilderTheSeaAndBackToTheFinishBox) {
  TutorialRoad road;
  GameSetting::init();
  // Career is switched on and saved first, so that the tutorial has something to switch off and
  // the end of the test can tell a restored setting from one that was never touched.
  GameSetting::isCareer = true;
  GameSetting::save();
  ASSERT_TRUE(road.load("Menu"));
  ASSERT_TRUE(road.shown(menu_test::mainButton("tutorialButton").c_str()));
  road.click(menu_test::mainButton("tutorialButton").c_str());
  ASSERT_EQ(road.scene(), "Tutorial");
  EXPECT_TRUE(GameSetting::isViewTutorial);
  EXPECT_EQ(TutorialRoad::stored("isViewTutorial"), 1) << "saved on the first visit";

  road.click("Canvas/Basics/quickLearnButton");
  ASSERT_EQ(road.scene(), "Builder");
  // The overlay is looked at one frame after the scene has loaded.
  road.rt.runFrames(1, 0.02f);
  EXPECT_EQ(ITutorial::tutorialName, "Quick Learn");
  EXPECT_FALSE(GameSetting::isCareer);
  EXPECT_EQ(TutorialRoad::stored("isCareer"), 0);
  ASSERT_TRUE(road.stepShown(0));
  EXPECT_FALSE(road.stepShown(1));
  // The first step's text is the key abbreviation + ".step0".
  EXPECT_EQ(road.stepText(0), game::ILang::get("QL.step0", "tutorial_pc"));
  // If the key had no text, a lookup that hands the key back would pass the comparison above, so
  // the raw key is ruled out as well.
  EXPECT_NE(road.stepText(0), "QL.step0");
  EXPECT_EQ(road.buttonText(0), game::ILang::get("I'm done"));
  ASSERT_TRUE(road.shown("Canvas/SketchMap"));
  EXPECT_TRUE(road.find("Canvas/SketchMap")->getComponent<engine::ui::Image>()->sprite());

  // The step's marker stays on its grid point when the view moves.
  engine::Camera* camera = engine::Camera::main();
  // The view is moved by hand and a frame is run so that the marker can follow. Its screen
  // position must then match its stored world point, projected through the moved camera, to within
  // half a pixel.
  camera->transform()->setPosition(camera->transform()->position() + glm::vec3(0.5f, 0.3f, 0));
  road.rt.runFrames(1, 0.02f);
  engine::GameObject* mark = road.step(0)->find("mark 0");
  const glm::vec3 on = camera->worldToScreenPoint(mark->getComponent<game::ITutorialTrackMap>()->worldPos);
  EXPECT_NEAR(mark->transform()->position().x, on.x, 0.5f);
  EXPECT_NEAR(mark->transform()->position().y, on.y, 0.5f);

  road.next(0);
  EXPECT_EQ(ITutorial::tutorialStep, 1);
  EXPECT_FALSE(road.stepShown(0));
  EXPECT_TRUE(road.stepShown(1));
  road.next(1);
  road.next(2);
  // Three clicks from step 0 lead to step 3, the launch step. This is asserted because what
  // follows makes sense only from there.
  ASSERT_EQ(ITutorial::tutorialStep, 3);

  // The launch step with a hull that has no radio: refused, the step stays.
  game::Builder* builder = game::Builder::instance.get();
  ASSERT_TRUE(builder && builder->blocksEngine);
  // The hull alone is a design the launch must refuse. The click on the step's button may then
  // change neither the scene nor the counter, and the same step must still be up for the second
  // try.
  buildHull(*builder);
  road.next(3);
  road.rt.runFrames(1, 0.02f);
  EXPECT_EQ(road.scene(), "Builder");
  EXPECT_EQ(ITutorial::tutorialStep, 3);
  EXPECT_TRUE(road.stepShown(3));

  // With its radio the launch passes its checks: the sea opens at step 4.
  placeRadio(*game::Builder::instance);
  // The same button is pressed again on the same hull, so the radio is the one difference between
  // the refused launch and this one.
  road.next(3);
  road.rt.runFrames(2, 0.02f);
  ASSERT_EQ(road.scene(), "Pooler");
  EXPECT_EQ(ITutorial::tutorialStep, 4);
  road.rt.runFrames(2, 0.02f);
  ASSERT_TRUE(road.stepShown(4));
  EXPECT_EQ(road.buttonText(4), game::ILang::get("I got it"));
  // Steps 4, 5 and 6 stay in the sea and each needs just its button. Step 7 is the one that leads
  // back.
  for (int i = 4; i < 7; ++i) road.next(i);
  ASSERT_TRUE(road.stepShown(7));

  // Back to the blueprint: the builder reopens the launched design at step 8.
  road.next(7);
  road.rt.runFrames(2, 0.02f);
  ASSERT_EQ(road.scene(), "Builder");
  EXPECT_EQ(ITutorial::tutorialStep, 8);
  EXPECT_TRUE(game::Builder::IS_LOAD_LAST);
  road.rt.runFrames(1, 0.02f);
  EXPECT_TRUE(road.stepShown(8));
  // One radio was placed before the launch, so a count of one shows that the reopened builder
  // holds that design and not an empty grid.
  EXPECT_EQ(game::Builder::instance->programWirelessCount(), 1) << "the launched design came back";

  // The last step asks; the answer ends the tutorial with the player's career setting back.
  road.next(8);
  // The counter drops to -1 as soon as the last button is pressed, while the box is still waiting
  // for its answer. The scene changes only after that answer.
  EXPECT_EQ(ITutorial::tutorialStep, -1);
  game::Vornak::IConfigBox* box = game::Vornak::IConfigBox::instance.get();
  ASSERT_TRUE(box && box->isShown());
  EXPECT_EQ(box->nameText->text(), game::ILang::get("This tutorial is finish"));
  road.pointer.click(box->yesButton->gameObject());
  road.rt.runFrames(1, 0.02f);
  EXPECT_EQ(road.scene(), "Tutorial");
  EXPECT_TRUE(GameSetting::isCareer);
  EXPECT_EQ(TutorialRoad::stored("isCareer"), 1);
  // The remembered setting is removed from the file once it has been given back. A key left behind
  // would still be there at the next start, where it is used to restore the career setting.
  EXPECT_EQ(TutorialRoad::stored("orgIsCareer"), -1);
  EXPECT_TRUE(ITutorial::tutorialName.empty());
}

// The name and the step are set before the builder loads, so the overlay comes up at the last step
// without playing the earlier ones. They have to be set after the road is made, because its
// constructor clears them.
TEST(Tutorials, EitherAnswerOfTheFinishBoxGoesBackToTheTutorialScreen) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    TutorialRoad road;
    ITutorial::tutorialName = "Crane";
    ITutorial::tutorialStep = 4;  // its last step
    ASSERT_TRUE(road.load("Builder"));
    road.rt.runFrames(1, 0.02f);
    road.next(4);
    game::Vornak::IConfigBox* box = game::Vornak::IConfigBox::instance.get();
    ASSERT_TRUE(box && box->isShown());
    road.pointer.click((yes ? box->yesButton : box->noButton)->gameObject());
    road.rt.runFrames(1, 0.02f);
    EXPECT_EQ(road.scene(), "Tutorial");
    EXPECT_EQ(ITutorial::tutorialStep, -1);
  }
}

// Both starting values are run, since with career off alone a finish that always wrote 0 would
// pass.
TEST(Tutorials, MiningSavesCareerOffOpensTheAssemblerAtStepZeroAndFinishingGivesTheSettingBack) {
  for (bool career : {false, true}) {
    SCOPED_TRACE(career);
    TutorialRoad road;
    GameSetting::init();
    GameSetting::isCareer = career;
    GameSetting::save();
    ASSERT_TRUE(road.load("Tutorial"));
    road.click("Canvas/Assembler/miningButton");
    ASSERT_EQ(road.scene(), "Assembler");
    road.rt.runFrames(1, 0.02f);
    EXPECT_EQ(ITutorial::tutorialStep, 0);
    EXPECT_TRUE(road.stepShown(0));
    EXPECT_EQ(TutorialRoad::stored("isCareer"), 0);
    // The old setting is stored even when it is off: 0 is a remembered "off", while -1 would mean
    // nothing was remembered.
    EXPECT_EQ(TutorialRoad::stored("orgIsCareer"), career ? 1 : 0);
    ASSERT_TRUE(ITutorial::instance);
    // Finishing is called directly, which skips the steps between the first and the end.
    ITutorial::instance->onFinishClick();
    road.rt.runFrames(1, 0.02f);
    EXPECT_EQ(road.scene(), "Tutorial");
    EXPECT_EQ(GameSetting::isCareer, career);
    EXPECT_EQ(TutorialRoad::stored("isCareer"), career ? 1 : 0);
    EXPECT_EQ(TutorialRoad::stored("orgIsCareer"), -1);
  }
}

// The crane tutorial stores 1 as the old setting and turns career off. The second tutorial
// therefore starts with career already off, and if it stored the setting again the 1 would become
// 0 and the player's choice would be lost.
TEST(Tutorials, AGameQuitMidTutorialStartsNextTimeWithThePlayersCareerSetting) {
  TutorialRoad road;
  GameSetting::init();
  GameSetting::isCareer = true;
  GameSetting::save();
  ASSERT_TRUE(road.load("Tutorial"));
  road.click("Canvas/Machines/craneButton");
  ASSERT_EQ(road.scene(), "Builder");
  // Left for the menu and another tutorial started: the setting from before the first stays.
  road.click("Canvas/bander/menu");
  road.click("Canvas/menu/Back to menu");
  ASSERT_EQ(road.scene(), "Menu");
  EXPECT_FALSE(GameSetting::isCareer) << "off until a tutorial is finished";
  road.click(menu_test::mainButton("tutorialButton").c_str());
  road.click("Canvas/Basics/interfaceOperationButton");
  ASSERT_EQ(road.scene(), "Builder");
  EXPECT_EQ(TutorialRoad::stored("orgIsCareer"), 1);

  // The next start of the game.
  GameSetting::reset();
  // The statics are cleared along with the settings, so the value that init() gives back can come
  // only from the file.
  resetTutorial();
  GameSetting::init();
  EXPECT_TRUE(GameSetting::isCareer);
}

// Both panels have a button of the same name, but it moves the tutorial on from the pause menu
// alone: 3 becomes 4 there and stays 3 from game over. With no tutorial running, -1 must not be
// counted up to 0, which would be a first step.
TEST(Tutorials, RevertToBlueprintFromThePauseMenuAdvancesTheStepAndFromGameOverNot) {
  struct Case {
    bool gameOver;
    int before, after;
  };
  for (Case c : {Case{false, 3, 4}, Case{true, 3, 3}, Case{false, -1, -1}}) {
    SCOPED_TRACE(std::to_string(c.gameOver) + " " + std::to_string(c.before));
    resetTutorial();
    pooler_test::SeaDocument s;
    ASSERT_TRUE(s.pooler() && s.pooler()->isSetUp());
    ITutorial::tutorialStep = c.before;
    game::PoolerUI* hud = game::PoolerUI::instance;
    // The two panels have different types, so one is cast to their shared base to let the
    // conditional have a single type.
    game::PoolerMenuPanel* panel =
        c.gameOver ? static_cast<game::PoolerMenuPanel*>(hud->poolerGameOver.get()) : hud->poolerMenu.get();
    // The panel is opened directly, so no game has to be lost to reach the game over button.
    panel->show(true);
    s.click(std::string(c.gameOver ? "Canvas/game over" : "Canvas/menu") + "/Revert to blueprint");
    s.rt.runFrame(0.02f);
    EXPECT_EQ(s.sceneName(), "Builder");
    EXPECT_EQ(ITutorial::tutorialStep, c.after);
  }
  // TutorialRoad is not used here, so its destructor does not clear the statics for the next test.
  resetTutorial();
}

// Launches with the builder's own button instead of a step's button. A running tutorial goes on by
// one, 0 to 1 and 3 to 4, and -1 stays as it is.
TEST(Tutorials, TheBuildersLaunchMovesARunningTutorialOnAndLeavesNoneAtMinusOne) {
  for (int before : {-1, 0, 3}) {
    SCOPED_TRACE(before);
    TutorialRoad road;
    ASSERT_TRUE(road.load("Builder"));
    // Set after the scene has loaded and with no tutorial name, so the counter is tested without
    // an overlay.
    ITutorial::tutorialStep = before;
    // The full design is needed, as the step test above shows a hull without its radio being
    // refused.
    buildHull(*game::Builder::instance);
    placeRadio(*game::Builder::instance);
    road.click("Canvas/bander/run");
    road.rt.runFrames(1, 0.02f);
    ASSERT_EQ(road.scene(), "Pooler");
    EXPECT_EQ(ITutorial::tutorialStep, before < 0 ? -1 : before + 1);
  }
}

TEST(Tutorials, TheWikiOpensTheChinesePageForChineseAndTheEnglishOneElse) {
  std::vector<std::vector<std::string>> launched;
  // The launcher is replaced by one that notes its arguments and reports success, so no browser
  // opens during the test.
  engine::platform::setLauncherForTest([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  const std::string page = game::kWikiUrl;
  // Language 2 gets the plain address, 0 and 1 get it with "?lang=en" added. The list is emptied
  // for each case, so the comparison also fails if a click opens the page twice.
  for (auto [lang, url] :
       {std::pair{2, page}, std::pair{0, page + "?lang=en"}, std::pair{1, page + "?lang=en"}}) {
    launched.clear();
    TutorialRoad road;
    GameSetting::lang = lang;
    ASSERT_TRUE(road.load("Tutorial"));
    road.click("Canvas/textTutorialButton");
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}})) << lang;
  }
  // The builder's menu opens the same page and closes.
  launched.clear();
  {
    TutorialRoad road;
    ASSERT_TRUE(road.load("Builder"));
    road.click("Canvas/bander/menu");
    road.click("Canvas/menu/Open wiki");
    EXPECT_EQ(launched.size(), 1u);
  }
  // The replacement holds a reference to the local list, so it has to be taken out before the test
  // returns.
  engine::platform::setLauncherForTest({});
}

// Checks the shipped data and runs no scene: each tutorial's template is read and its steps are
// walked in order. Text keys and picture names are put together from the abbreviation and the
// step's index, so adding or moving a step shifts the names of those after it.
TEST(Tutorials, EveryTutorialHasItsTemplateTextsInEveryLanguageAndItsPictures) {
  const std::filesystem::path res = std::filesystem::path(testing_support::fixturesDir()) / "../../resources";
  // A table that cannot be read becomes an empty object, so the failure shows up as missing keys
  // instead of stopping the test.
  auto table = [&](const char* lang) {
    return game::IUtils::parseJson(
               game::IUtils::readFromTxt((res / "Lang" / lang / "tutorial_pc.txt").string()).value_or(""))
        .value_or(nlohmann::ordered_json::object());
  };
  const nlohmann::ordered_json texts[] = {table("ENG"), table("de"), table("zh_CHS")};
  for (const game::Tutorial::Entry& entry : game::Tutorial::kTutorials) {
    SCOPED_TRACE(entry.name);
    const auto doc = game::IUtils::parseJson(
        game::IUtils::readFromTxt((res / (ITutorial::templatePath(entry.name) + ".json")).string())
            .value_or(""));
    ASSERT_TRUE(doc);
    const auto& root = (*doc)["objects"][0];
    EXPECT_EQ(root["name"], entry.name);
    const std::string abbreviation = root["components"][0]["abbreviation"];
    const auto& steps = root["children"];
    ASSERT_GE(steps.size(), 3u);
    // Holds the scene the player would be in at the current step. It starts as the tutorial's own
    // scene and changes with each jump, so pictures and jumps are judged by where they would
    // happen.
    std::string scene = entry.scene;
    for (size_t i = 0; i < steps.size(); ++i) {
      const std::string key = abbreviation + ".step" + std::to_string(i);
      // The key is tested before it is read because the tables are const, and reading a missing
      // key from a const JSON object is not defined.
      for (const auto& t : texts) EXPECT_TRUE(t.contains(key) && !t[key].get<std::string>().empty()) << key;
      const auto& step = steps[i]["components"][0];
      // A flag left out of the template counts as false, here and for the two jumps.
      if (step.value("sketchMap", false)) {
        EXPECT_EQ(scene, "Builder") << key << ": only the builder shows pictures";
        EXPECT_TRUE(std::filesystem::exists(
            res / (ITutorial::picturePath(abbreviation + "_" + std::to_string(i)) + ".png")))
            << key;
      }
      // A jump leaves the scene it is made from, never from the first step (the counter would
      // not move on there).
      if (step.value("jumpToPooler", false)) {
        EXPECT_EQ(scene, "Builder") << key;
        EXPECT_GT(i, 0u);
        scene = "Pooler";
      } else if (step.value("jumpToBuilder", false)) {
        EXPECT_NE(scene, "Builder") << key;
        EXPECT_GT(i, 0u);
        scene = "Builder";
      }
    }
  }
}

// The numbers are chosen to be followed by hand: speed 100 over a frame of 0.02 s moves the hint 2
// units, so the 10 units from y 50 to y 40 take five frames.
TEST(Tutorials, ASlideHintMovesAtItsSpeedTowardsItsTargetAndStartsOver) {
  TutorialRoad road;
  ASSERT_TRUE(road.load("Tutorial"));
  engine::GameObject* hint = engine::GameObject::create("hint", road.find("Canvas"));
  engine::ui::RectTransform* rect = engine::ui::ensureRectTransform(hint);
  rect->setAnchoredPosition({100, 50});
  auto* slide = hint->addComponent<game::ITutorialSlide>();
  // The fields are set before the first frame because the target is worked out when the hint
  // starts. With horizontal off the distance goes to y, 50 - 10 = 40, and x stays 100.
  slide->horizontal = false;
  slide->distance = -10;
  slide->speed = 100;
  road.rt.runFrames(1, 0.02f);  // starts, then moves 2
  EXPECT_EQ(slide->target, glm::vec2(100, 40));
  EXPECT_NEAR(rect->anchoredPosition().y, 48, 1e-3);
  road.rt.runFrames(3, 0.02f);
  EXPECT_NEAR(rect->anchoredPosition().y, 42, 1e-3);
  road.rt.runFrames(1, 0.02f);  // reaches the target: back to the start
  EXPECT_EQ(rect->anchoredPosition(), glm::vec2(100, 50));
}

}  // namespace
