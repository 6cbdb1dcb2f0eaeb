// The roads between the assembler and the other scenes, clicked through the real scene
// documents: the scene selector to the builder and to the sea, the builder's assembly dialog and
// parts view, its menu's way in, "Revert to assembler" at sea, and the menu's way back out.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "game/Builder/Builder.h"
#include "game/Dparts/DpartTypes.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/IFilePicker.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"
#include "tests/game/Assembler/ObjImport/ObjImportKit.h"
#include "tests/game/Pooler/SeaSceneFixture.h"

namespace {

namespace fs = std::filesystem;
using assembler_test::assemblyPath;
using assembler_test::submarineText;
using game::Assembler;
using game::GamePath;

class AssemblerRoads : public assembler_test::AssemblerDesk {
 protected:
  // Needs the builder scene to be open, since it reads the builder's own instance.
  int builderParts() const { return game::Builder::instance->dpartsEngine->storedCount(); }
  static std::string hull() { return pooler_test::boxDesign(10, 10, 12, 7); }
};

TEST_F(AssemblerRoads, RunGoesToTheBuilderWhichShowsTheAssemblyItWroteAsLastShip) {
  int tutorialSteps = 0;
  // The hook is a static member and counts through a reference to the local, so it sees the steps
  // raised by the click on Run below.
  game::AssemblerSenceSelector::raiseTutorialStep = [&] { ++tutorialSteps; };
  open("Assembler", {{"ships3D/sub.ass", submarineText()}});
  assembler().onLoadAssemblerMap("sub");
  // Taken before Run, because the assembler's parts are gone once the builder scene has replaced
  // it.
  const int parts = partCount();
  click("Canvas/bander/run");  // not entered from the sea: straight to the builder
  EXPECT_EQ(sceneName(), "Builder");
  EXPECT_EQ(tutorialSteps, 1);
  const auto written = game::AssemblyFile::readFile(assemblyPath("Last Ship"));
  ASSERT_TRUE(written) << written.message;
  EXPECT_TRUE(fs::exists(game::AssemblyThumbnail::pathOf(GamePath::assemblerThumbnailFolder, "Last Ship")));
  EXPECT_EQ(builderParts(), parts);
  EXPECT_EQ(game::World::dpartName, "Last Ship");
}

TEST_F(AssemblerRoads, FromTheSeaRunOffersTheSelectorWhoseSeaButtonSailsTheAssembly) {
  // This flag decides what Run does: set, it opens the scene selector; clear, it goes straight to
  // the builder.
  Assembler::IS_FORM_POOLER = true;
  // Set beforehand so that the check after the sea button proves the button clears it.
  game::Pooler::IS_Form_StationCenter = true;
  int adverts = 0;
  std::string sprite;
  game::PoolerMenu::requestInterstitial = [&] { ++adverts; };
  game::AssemblerSenceSelector::setLoadingSprite = [&](const std::string& s) { sprite = s; };
  // The hull is supplied but no Last Ship assembly is, so the one found later must have been
  // written on the way to the sea.
  open("Assembler", {{"ships3D/sub.ass", submarineText()}, {"ships/Last Ship.ship", hull()}});
  assembler().onLoadAssemblerMap("sub");
  click("Canvas/bander/run");
  EXPECT_EQ(sceneName(), "Assembler");
  EXPECT_TRUE(assembler().assemblerSenceSelector->isShown());
  click("Canvas/Sence Selector/Resume game");
  EXPECT_FALSE(assembler().assemblerSenceSelector->isShown());
  click("Canvas/bander/run");
  click("Canvas/Sence Selector/sea");
  EXPECT_EQ(sceneName(), "Pooler");
  EXPECT_FALSE(game::Pooler::IS_Form_StationCenter);
  EXPECT_EQ(adverts, 1);
  // The digit is random, so each of the three pictures is accepted. The letter is fixed for this
  // kind of sea.
  EXPECT_TRUE(sprite == "Menu/Loading/s0" || sprite == "Menu/Loading/s1" || sprite == "Menu/Loading/s2")
      << sprite;
  ASSERT_TRUE(fs::exists(assemblyPath("Last Ship")));
  frames(2);
  ASSERT_TRUE(game::Pooler::instance && game::Pooler::instance->isSetUp());
  // The fallback "-" makes an unreadable file fail the comparison, where an empty string could
  // match an assembly that was not loaded.
  EXPECT_EQ(game::Pooler::run().assData, game::IUtils::readFromTxt(assemblyPath("Last Ship")).value_or("-"));
}

// Needs no scene, because the name is computed by a static function from the flag and the random
// number alone.
TEST(AssemblerSenceSelector, TheLoadingPictureNamesTheSeaKindAndADigitFromZeroToTwo) {
  struct Case {
    bool ai;
    float random;
    const char* want;
  };
  // The first boundary lies above one third: 0.34 * 3 is 1.02, yet 0.34 still gives digit 0, and
  // 0.35 gives 1. A plain cut of three times the number would fail the second case.
  for (const Case& c : {Case{false, 0.0f, "Menu/Loading/s0"}, Case{true, 0.34f, "Menu/Loading/n0"},
                        Case{true, 0.35f, "Menu/Loading/n1"}, Case{false, 0.999f, "Menu/Loading/s2"}})
    EXPECT_EQ(game::AssemblerSenceSelector::loadingSpriteName(c.ai, c.random), c.want) << c.random;
}

TEST_F(AssemblerRoads, TheBuildersAssemblyButtonShowsTheChosenAssemblyOverTheGrid) {
  open("Builder", {{"ships3D/sub.ass", submarineText()}, {"ships3D/broken.ass", "{"}});
  EXPECT_EQ(builderParts(), 0);
  ASSERT_TRUE(find("Canvas/bander/dparts")->activeInHierarchy());
  click("Canvas/bander/dparts");
  // The dialog is kept by reference and used for both openings. Its rows are found by index: 0 is
  // "broken" and 1 is "sub".
  game::AssemblerLoader& dialog = *game::Builder::instance->dpartsLoaderSelector;
  ASSERT_TRUE(dialog.isShown());
  ASSERT_EQ(dialog.getFilesCount(), 2);
  window.click(testing_support::DesktopWindow::centre(dialog.drawers()[1]->getDrawerObject()));  // "sub"
  click("Canvas/dparts load selector/confirm");
  EXPECT_FALSE(dialog.isShown());
  // Remembered so that the failed load below can be shown to leave the same parts standing.
  const int parts = builderParts();
  EXPECT_GT(parts, 0);
  EXPECT_EQ(game::World::dpartName, "sub");
  // A broken file is reported and the parts shown stay, as does the assembly a launch takes.
  click("Canvas/bander/dparts");
  window.click(testing_support::DesktopWindow::centre(dialog.drawers()[0]->getDrawerObject()));
  click("Canvas/dparts load selector/confirm");
  EXPECT_EQ(builderParts(), parts);
  EXPECT_EQ(game::World::dpartName, "sub");
  EXPECT_EQ(toast(), game::ILang::get("Assembly is damaged") + ": broken");
  // The parts-view button hides and shows the parts' layer.
  engine::Camera* camera = find("Main Camera")->getComponent<engine::Camera>();
  ASSERT_TRUE(camera->drawsLayer(game::DPART_LAYER));
  click("Canvas/bander/dpart-view");
  EXPECT_FALSE(camera->drawsLayer(game::DPART_LAYER));
  // Opening the view from code must also bring the button's own value in line, or the next click
  // would start from the wrong state.
  game::Builder::instance->setDpartViewOpen(true);
  EXPECT_TRUE(camera->drawsLayer(game::DPART_LAYER));
  EXPECT_TRUE(game::Builder::instance->dpartViewButton->value);
}

TEST_F(AssemblerRoads, TheBuildersMenuOpensAFreshAssemblerAndItsMenuGoesBack) {
  // Both flags are set and a Last Ship assembly is there to load, so zero parts afterwards proves
  // that the menu cleared the flags before the scene opened.
  Assembler::IS_LOAD_LAST = true;
  Assembler::IS_FORM_POOLER = true;
  open("Builder", {{"ships3D/Last Ship.ass", submarineText()}});
  click("Canvas/bander/menu");
  click("Canvas/menu/Assembler");
  EXPECT_EQ(sceneName(), "Assembler");
  EXPECT_FALSE(Assembler::IS_LOAD_LAST);
  EXPECT_FALSE(Assembler::IS_FORM_POOLER);
  frames(1);
  EXPECT_EQ(partCount(), 0);
  // The same proof for the way back: the builder's flag starts set and the menu has to clear it.
  game::Builder::IS_LOAD_LAST = true;
  click("Canvas/bander/menu");
  click("Canvas/menu/Goto builder");
  EXPECT_EQ(sceneName(), "Builder");
  EXPECT_FALSE(game::Builder::IS_LOAD_LAST);
}

TEST_F(AssemblerRoads, RevertToAssemblerAtSeaLandsOnTheLaunchedAssembly) {
  game::Json launched = *game::IUtils::parseJson(submarineText());
  // The plane value marks this assembly. Finding 0.5 in the assembler later shows that the file's
  // settings were loaded and not just its parts.
  game::IUtils::keyValue2Writer(launched, "plane", 0.5f);
  open("Pooler",
       {{"ships/Last Ship.ship", hull()}, {"ships3D/Last Ship.ass", game::IUtils::toJsonText(launched)}});
  ASSERT_TRUE(game::Pooler::instance && game::Pooler::instance->isSetUp());
  // Counted at sea before leaving, as the sea scene and its parts are gone after the revert.
  const int sailed = game::Pooler::instance->dpartsEngine->storedCount();
  click("Canvas/radar rect/radar text rect/menu btn");
  click("Canvas/menu/Revert to assembler");
  EXPECT_EQ(sceneName(), "Assembler");
  frames(1);
  EXPECT_TRUE(Assembler::IS_FORM_POOLER);
  EXPECT_EQ(partCount(), sailed);
  EXPECT_FLOAT_EQ(assembler().planeOffset, 0.5f);
  // Entered from the sea, Run offers the way back.
  click("Canvas/bander/run");
  EXPECT_TRUE(assembler().assemblerSenceSelector->isShown());
}

TEST_F(AssemblerRoads, TheImportButtonAddsTheModelAsAGroupThatSavesWithItsMeshAndClearMapDrops) {
  objimport_test::MeshDictionary dict;
  open("Assembler");
  click("Canvas/bander/import");
  game::Vornak::IFilePicker* picker = game::Vornak::IFilePicker::instance.get();
  ASSERT_TRUE(picker && picker->isShown());
  // Climbs from the picker through its parents and ends either at the canvas or at null, when the
  // top is reached without meeting it.
  const engine::GameObject* above = picker->gameObject();
  while (above && above != find("Canvas")) above = above->parent();
  EXPECT_TRUE(above) << "the picker is made under the scene's canvas";
  // The folder is opened by a call, but the file and the confirmation are real clicks. A frame
  // runs in between, before the first row is pressed.
  picker->openFolder(std::string(testing_support::fixturesDir()) + "/obj");
  frames(1);
  window.click(testing_support::DesktopWindow::centre(
      picker->fileList->gameObject()->find("viewport/content")->child(0)));
  window.click(testing_support::DesktopWindow::centre(picker->confirmButton->gameObject()));
  frames(1);
  EXPECT_FALSE(picker->isShown());
  // The imported model counts as one stored part, since its pieces sit inside a group.
  ASSERT_EQ(partCount(), 1);
  EXPECT_EQ(assembler().dpartsEngine->getSlot(0)->getName(), "empty_mat");

  assembler().inputField->setText("cylinder");
  click("Canvas/bander/save");
  const auto saved = game::AssemblyFile::readFile(assemblyPath("cylinder"));
  ASSERT_TRUE(saved) << saved.message;
  EXPECT_EQ(saved.value->importMeshDict.size(), 1u);

  click("Canvas/bander/menu");
  click("Canvas/menu/Clear map");
  EXPECT_EQ(partCount(), 0);
  // Clear map must empty the mesh dictionary along with the parts. That also makes the reload
  // below meaningful: the one key found then can have come from the saved file alone.
  EXPECT_TRUE(game::ImportStringDict::keys().empty());
  // The saved assembly brings its mesh back.
  assembler().onLoadAssemblerMap("cylinder");
  EXPECT_EQ(partCount(), 1);
  EXPECT_EQ(game::ImportStringDict::keys().size(), 1u);
}

}  // namespace
