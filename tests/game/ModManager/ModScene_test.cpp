// The mod screen and a mod's block through the real scenes, by the mouse: the rows come from
// the mods' descriptions, a switch reloads every mod once on leaving, and the sample block is
// placed in the builder, launched, sailed and brought back to the blueprint.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Builder/Builder.h"
#include "game/ModManager/ModSence.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/taptap/LoginHandle.h"
#include "tests/game/Menu/MenuKit.h"
#include "tests/game/ModManager/ModKit.h"
#include "tests/support/LogCapture.h"

namespace {

using menu_test::MenuRoad;
using mod_test::ModFolders;

// The tests drive the real scenes with clicks and frames, then read the widgets, registries and
// files that result. A test first sets the paths, then installs its packages, then calls start(),
// because the loader reads the mods folder there. Loader, registries, settings and sign-in are
// static state shared by all tests in the process, so ModRoad clears the loader's side before and
// after and the sign-in after. Pointers into a scene, such as screen() or Builder::instance, have
// to be fetched again once the scene has changed.
struct ModRoad : MenuRoad {
  ModRoad() { mod_test::resetAll(); }
  ~ModRoad() {
    // resetAll does not cover the sign-in, and the upload test sets a user that would otherwise
    // stay for the next test.
    game::LoginHandle::reset();
    mod_test::resetAll();
  }
  // What start-up does: the loader on its persistent object, then the menu.
  void start() {
    game::GamePath::init();
    game::ModLoader::create();
    ASSERT_TRUE(load("Menu"));
  }
  // A failed ASSERT returns from this helper but not from the test that called it, so tests check
  // screen() for null themselves.
  void toModScreen() {
    click(menu_test::mainButton("modButton").c_str());
    ASSERT_EQ(scene(), "Mod");
  }
  game::ModSence* screen() const {
    engine::GameObject* o = find("Mod");
    return o ? o->getComponent<game::ModSence>() : nullptr;
  }
  // An empty handle gives "(none)", so a missing widget shows up as a failed comparison and not as
  // a crash.
  std::string text(const engine::Handle<engine::ui::Text>& t) const { return t ? t->text() : "(none)"; }
};

// Adds one for each log line that contains the phrase, however often the line repeats it.
int reloads(const testing_support::LogCapture& log) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.text.find("mods reloaded") != std::string::npos;
  return n;
}

TEST(ModScreen, RowsComeFromTheDescriptionsAndASwitchReloadsOnceOnLeaving) {
  ModRoad road;
  // install() writes under GamePath::modFolder, so the path has to be set before it; start() then
  // sets it again.
  game::GamePath::init();
  ModFolders::install("alpha", "");  // no code module: no description, no row
  ModFolders::install("beta");
  ModFolders::writePreview("beta", 64, 32);
  road.start();
  road.toModScreen();
  game::ModSence* screen = road.screen();
  ASSERT_TRUE(screen && screen->modsScrollView);
  EXPECT_EQ(road.text(screen->infoText), "Mods: 1");
  auto& cells = screen->modsScrollView->cellsArray;
  ASSERT_FALSE(cells.empty());
  auto* row = dynamic_cast<game::ModSenceCell*>(cells[0].get());
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->cellObject->activeInHierarchy());
  // The view keeps spare cells that stay inactive, so having a cell does not mean having a row.
  EXPECT_FALSE(cells[1]->cellObject->activeInHierarchy());
  EXPECT_EQ(road.text(row->nameText), "beta");
  EXPECT_EQ(road.text(row->authorText), "Quillomar");
  EXPECT_EQ(road.text(row->activatedText), "On");
  EXPECT_EQ(row->activatedText->color(), glm::vec4(0, 1, 0, 1));

  road.pointer.click(row->cellObject.get());
  // The screen is read after one more frame, so that the click has taken effect.
  road.rt.runFrames(1, 0.02f);
  EXPECT_EQ(road.text(screen->infoText), "Author: Quillomar\nMod version: 1.2\nGame version: 0.9");
  EXPECT_EQ(road.text(screen->describeText), "A brass plate for hulls and a small fin.");
  EXPECT_EQ(road.text(screen->offButtonText), "Off");
  ASSERT_TRUE(screen->previewImage->sprite());
  EXPECT_EQ(screen->previewImage->sprite()->texture->width(), 64);

  const game::BlocksManager* before = game::BlocksManager::instance;
  road.click("Canvas/panel/offButton");
  EXPECT_EQ(road.text(row->activatedText), "Off");
  EXPECT_EQ(row->activatedText->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(road.text(screen->offButtonText), "Switch on");
  // The file is written at the click itself, while the registry waits until the screen is left.
  EXPECT_NE(game::IUtils::readFromTxt(ModFolders::folder("beta") + "config.txt")->find("\"isActivited\":0"),
            std::string::npos);
  road.click("Canvas/panel/offButton");
  EXPECT_EQ(road.text(row->activatedText), "On");
  EXPECT_EQ(game::BlocksManager::instance, before) << "a switch takes effect only on leaving";

  // Started after both clicks, so only what is logged on leaving is counted. The mod ended up on,
  // as it began, and there is still one reload: switching back does not cancel it.
  testing_support::LogCapture log;
  road.click("Canvas/Back");
  EXPECT_EQ(road.scene(), "Menu");
  EXPECT_EQ(reloads(log), 1);
  EXPECT_NE(game::BlocksManager::instance, before);
  // The new registry has the plate again, since the last switch left the mod on.
  EXPECT_TRUE(game::BlocksManager::get().findBlockByName("beta_plate"));

  // In and out again without a switch: no reload.
  road.toModScreen();
  const game::BlocksManager* kept = game::BlocksManager::instance;
  // A second capture, so that the reload seen by the first one is not counted here.
  testing_support::LogCapture quiet;
  road.click("Canvas/Back");
  EXPECT_EQ(road.scene(), "Menu");
  EXPECT_EQ(reloads(quiet), 0);
  EXPECT_EQ(game::BlocksManager::instance, kept);
}

TEST(ModScreen, UploadAsksForSignInFirstThenPacksTheModAndSaysThereIsNoService) {
  ModRoad road;
  game::GamePath::init();
  ModFolders::install("beta");
  road.start();
  road.toModScreen();
  game::ModSence* screen = road.screen();
  ASSERT_TRUE(screen);
  road.pointer.click(screen->modsScrollView->cellsArray[0]->cellObject.get());
  road.rt.runFrames(1, 0.02f);
  const std::string zip = game::GamePath::cacheFolder + "beta.zip";

  road.click("Canvas/panel/uploadButton");
  game::AlertBox* alert = game::AlertBox::instance.get();
  ASSERT_TRUE(alert && alert->isShown());
  EXPECT_EQ(alert->msg->text(), game::ModSence::kSignInText);
  // The refusal comes before the packing, so no archive may exist yet.
  EXPECT_FALSE(std::filesystem::exists(zip));
  road.pointer.click(alert->confirmButton->gameObject());
  road.rt.runFrames(1, 0.02f);
  EXPECT_FALSE(alert->isShown());

  // A signed-in user lets the same button go on to the packing.
  game::LoginHandle::setUserData(game::UserData{"T", "1", "c", "n", ""});
  // A file already at the target must be replaced: this text is not an archive, so UnZip below
  // would fail if it were still there.
  game::IUtils::write2txt(zip, "an old archive");
  road.click("Canvas/panel/uploadButton");
  EXPECT_FALSE(alert->isShown());
  game::Vornak::IToast* toast = game::Vornak::IToast::instance.get();
  ASSERT_TRUE(toast && toast->isShown() && toast->toastText);
  EXPECT_EQ(toast->toastText->text(), game::ILang::get("mod.no service"));
  const std::string out = game::GamePath::cacheFolder + "unpacked/";
  ASSERT_TRUE(game::IUtils::UnZip(zip, out));
  // The mod's files lie at the root of the archive, not under a beta folder.
  EXPECT_TRUE(std::filesystem::exists(out + "lang/ENG.txt"));
  EXPECT_TRUE(std::filesystem::exists(out + "core.so"));
}

TEST(ModScreen, NoModsFolderLeavesTheScreenEmpty) {
  ModRoad road;
  road.start();
  // Removed after start(), so the reload is what meets the missing folder, and it has to end with
  // no mods.
  std::filesystem::remove_all(game::GamePath::modFolder);
  game::ModLoader::reload();
  road.toModScreen();
  game::ModSence* screen = road.screen();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->modCellInfos.empty());
  EXPECT_TRUE(screen->modsScrollView->cellsArray.empty());
  road.click("Canvas/panel/offButton");  // nothing selected: nothing happens
  // isChanged still false means that leaving the screen would not reload the mods.
  EXPECT_FALSE(screen->isChanged);
  EXPECT_FALSE(game::AlertBox::instance->isShown());
}

TEST(ModScreen, ThePhoneBuildShowsTheRefusal) {
  ModRoad road;
  game::GamePath::init();
  ModFolders::install("beta");
  // Has to be set before start(), where the loader runs; the ModRoad constructor has already reset
  // the settings.
  game::GameSetting::isAndroid = true;
  road.start();
  road.toModScreen();
  ASSERT_TRUE(game::AlertBox::instance);
  EXPECT_TRUE(game::AlertBox::instance->isShown());
  EXPECT_EQ(game::AlertBox::instance->msg->text(), game::ModSence::kRefusedText);
  // beta does have a code module, so an empty table shows that it was skipped.
  EXPECT_TRUE(game::ModLoader::assemblytDictionary.empty());
}

TEST(ModBlocks, TheSampleBlockIsPlacedLaunchedSailedAndBackInTheBlueprint) {
  ModRoad road;
  game::GamePath::init();
  ModFolders::install("sample");
  road.start();
  road.click(menu_test::mainButton("startGameButton").c_str());
  road.rt.runFrames(30, 0.02f);
  road.click(menu_test::gameButton("blueprintButton").c_str());
  ASSERT_EQ(road.scene(), "Builder");
  game::Builder* builder = game::Builder::instance.get();
  ASSERT_TRUE(builder && builder->blocksEngine);
  const game::Block* plate = builder->blocksManager->findBlockByName("sample_plate");
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->getId(), 182);
  ASSERT_TRUE(builder->cardManager->getDrawerByBlockId(182)) << "offered on its palette card";

  // Creates the block on the grid and then tells the builder, as both are needed for a placed
  // block. A failed ASSERT leaves this lambda only.
  auto put = [&](const char* name, game::IPoint at) {
    const game::Block* type = builder->blocksManager->findBlockByName(name);
    ASSERT_TRUE(type) << name;
    builder->onBlockCreate(*builder->blocksEngine->createBlock(at, *type, false), at);
  };
  const game::IPoint o(90, 95);
  // Places just the rim of an 8 x 5 box: 40 cells less the 6 x 3 inside is 22 plates.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 5; ++y)
      if (x == 0 || y == 0 || x == 7 || y == 4) put("sample_plate", o + game::IPoint(x, y));
  // Goes to (93, 96), an inside cell, so it replaces no plate.
  put("wireless", o + game::IPoint(3, 1));
  road.click("Canvas/bander/run");  // saves "Last Ship" and launches it
  road.rt.runFrames(2, 0.02f);
  ASSERT_EQ(road.scene(), "Pooler");
  // 60 frames of 0.02 s are 1.2 s at sea before the hull is counted.
  road.rt.runFrames(60, 0.02f);
  game::Pooler* sea = game::Pooler::instance.get();
  ASSERT_TRUE(sea && sea->blocksEngine);
  int plates = 0;
  // The whole 200 x 200 range is searched, so the count does not depend on where the ship lies in
  // the sea's grid.
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y)
      if (const game::Block* b = sea->blocksEngine->getBlock(x, y); b && b->getName() == "sample_plate")
        ++plates;
  EXPECT_EQ(plates, 22) << "the hull sails whole";

  // The key is held for one frame and released in the next, which makes a single press and brings
  // up the menu clicked below.
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("escape", true); });
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("escape", false); });
  road.click("Canvas/menu/Revert to blueprint");
  road.rt.runFrames(2, 0.02f);
  ASSERT_EQ(road.scene(), "Builder");
  // The scene was loaded anew, so the pointer from before the launch is replaced and checked
  // again.
  builder = game::Builder::instance.get();
  ASSERT_TRUE(builder && builder->blocksEngine);
  plates = 0;
  // Counted by id this time, which shows that the blueprint came back with the mod's own type
  // number.
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y)
      if (const game::Block* b = builder->blocksEngine->getBlock(x, y); b && b->getId() == 182) ++plates;
  EXPECT_EQ(plates, 22);
}

}  // namespace
