// The assembler scene document: stored values on load, a bad file that leaves the scene as it
// was, merging, "Clear map" then save, the removal listeners, saving under the typed name, the
// hand-over of "Last Ship" at start, and the top bar's switches.
#include "game/Assembler/Assembler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "game/Assembler/AssemblerMenu.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/ISwitchImageTextButton.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"
#include "tests/game/Assembler/ObjImport/ObjImportKit.h"

namespace {

namespace fs = std::filesystem;
using assembler_test::assemblyPath;
using assembler_test::submarineText;
using assembler_test::withValues;
using game::Assembler;
using game::GamePath;

// Drives the assembler scene through its public calls and through real clicks, then reads back the
// engine's part count, the statics, the toast and the files written. A test normally puts its
// assembly files in place through open(), which writes them before it loads the scene, and then
// loads them by bare name without folder or extension. Plane offset belongs to the scene's
// assembler, while mass offset, ratio and ship name are statics that several tests compare before
// and after a step. Settings that the scene reads at start are therefore set ahead of open().
class AssemblerScene : public assembler_test::AssemblerDesk {};

// The set drops duplicates, so its size can be smaller than the part list if two parts share a
// uid.
std::set<int> uidsOf(const std::vector<game::Dpart*>& parts) {
  std::set<int> uids;
  for (const game::Dpart* p : parts) uids.insert(p->getUidValue());
  return uids;
}

TEST_F(AssemblerScene, StoredValuesLoadClampedAndMissingOnesTakeTheirDefaults) {
  struct Case {
    const char* name;
    std::optional<float> plane, mass, ratio;
    float wantPlane, wantMass, wantRatio;
  };
  // The first three numbers are stored in the file, the last three are expected after the load.
  // The ratio is held between 1 and 3, so 5 becomes 3 and 0.5 becomes 1, and a missing plane
  // counts as 0.
  const Case cases[] = {
      {"all three", 1.5f, 0.25f, 2.0f, 1.5f, 0.25f, 2.0f},
      {"ratio above 3", 0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 3.0f},
      {"ratio below 1", 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f},
      {"no plane", std::nullopt, 2.0f, 1.0f, 0.0f, 2.0f, 1.0f},
  };
  // Each case becomes a file named after itself, all written in one go, so the scene is opened
  // once and the cases load one after another into it.
  assembler_test::Files files;
  for (const Case& c : cases)
    files.emplace_back(std::string("ships3D/") + c.name + ".ass",
                       withValues(submarineText(), c.plane, c.mass, c.ratio));
  open("Assembler", files);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    assembler().setPlaneOffset(7.0f);  // a load starts from the plane at 0
    assembler().onLoadAssemblerMap(c.name);
    EXPECT_FLOAT_EQ(assembler().planeOffset, c.wantPlane);
    EXPECT_FLOAT_EQ(assembler().dpartPlane->transform()->localPosition().y, c.wantPlane);
    // Mass and ratio are statics that carry over from the case before, so the neighbouring cases
    // use different values to show that each load replaces them.
    EXPECT_FLOAT_EQ(Assembler::massOffset, c.wantMass);
    EXPECT_FLOAT_EQ(Assembler::scaleRatio, c.wantRatio);
    EXPECT_EQ(game::World::dpartName, c.name);
    EXPECT_EQ(assembler().inputField->text(), c.name);
    EXPECT_GT(partCount(), 0);
  }
}

TEST_F(AssemblerScene, AFileThatCannotBeReadIsReportedAndTheSceneStaysAsItWas) {
  // One file breaks off in the middle of its JSON. The other parses well but has no "dparts", so
  // it fails only when the records are looked for.
  open("Assembler", {{"ships3D/sub.ass", submarineText()},
                     {"ships3D/not json.ass", "{\"dparts\":{\"0\":"},
                     {"ships3D/no records.ass", "{\"count\":1}"}});
  assembler().onLoadAssemblerMap("sub");
  const int parts = partCount();
  ASSERT_GT(parts, 0);
  for (const char* bad : {"not json", "no records"}) {
    SCOPED_TRACE(bad);
    assembler().onLoadAssemblerMap(bad);
    // The count, the ship name and the input field together show that the bad file was rejected
    // before the old scene was touched.
    EXPECT_EQ(partCount(), parts);
    EXPECT_EQ(game::World::dpartName, "sub");
    EXPECT_EQ(assembler().inputField->text(), "sub");
    EXPECT_EQ(toast(), game::ILang::get("Assembly is damaged") + ": " + bad);
  }
  // A missing file empties the scene without a word.
  game::Vornak::IToast::instance->hide();
  // The toast of the last bad file is hidden and given 200 frames to go, so the empty text checked
  // below can only mean that the missing file raised none.
  frames(200);
  assembler().onLoadAssemblerMap("gone");
  EXPECT_EQ(partCount(), 0);
  EXPECT_EQ(toast(), "");
}

TEST_F(AssemblerScene, MergingTheSameFileTwiceAddsFreshPartsAndSelectsTheNewOnes) {
  open("Assembler", {{"ships3D/sub.ass", withValues(submarineText(), 2.0f, 1.0f, 2.0f)}});
  // Created after the scene is open, so that it takes the place of whatever selection is current
  // by then and records what the merge hands over.
  assembler_test::WatchedSelection selection;
  const std::vector<game::Dpart*> first = assembler().loadParts("sub");
  ASSERT_FALSE(first.empty());
  const int once = partCount();
  const std::vector<game::Dpart*> second = assembler().loadParts("sub");
  // The first merge goes into an empty scene, so the second one has to double the count exactly.
  EXPECT_EQ(partCount(), 2 * once);
  ASSERT_EQ(second.size(), first.size());
  std::set<int> all = uidsOf(first);
  // insert reports false for a uid that is already in the set, which catches a clash with the
  // first merge.
  for (int uid : uidsOf(second)) EXPECT_TRUE(all.insert(uid).second) << "uid " << uid << " twice";
  std::vector<engine::Handle<engine::GameObject>> selected = selection.objects();
  ASSERT_EQ(selected.size(), second.size());
  // The selection holds the new parts in the order loadParts returned them, not merely the same
  // set.
  for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(selected[i].get(), second[i]->getDpartObject());
  // The merged file's plane, mass and ratio are not taken.
  EXPECT_FLOAT_EQ(assembler().planeOffset, 0.0f);
  EXPECT_FLOAT_EQ(Assembler::scaleRatio, 1.0f);
  // A file that is not there adds nothing and says so.
  EXPECT_TRUE(assembler().loadParts("gone").empty());
  EXPECT_EQ(partCount(), 2 * once);
  EXPECT_EQ(toast(), game::ILang::get("Assembly not found") + ": gone");
}

TEST_F(AssemblerScene, ClearMapThenSaveWritesNoRecordsAndNoMeshes) {
  // An imported mesh is added to the submarine, so that clearing has a mesh dictionary to empty as
  // well as parts.
  const std::string key = objimport_test::triangleKey();
  game::Json file = *game::IUtils::parseJson(submarineText());
  // Records are keyed "0" to n-1, so n is the next free key and the count becomes n+1.
  const int n = static_cast<int>(file["dparts"].size());
  file["dparts"][std::to_string(n)] =
      game::Json{{"id", -2}, {"pos", "0^2^0"}, {"sca", "1^1^1"}, {"meshPoint", key}};
  file["count"] = n + 1;
  file["import_mesh_dict"] = game::Json{{key, objimport_test::kTriangleText}};
  open("Assembler", {{"ships3D/sub.ass", withValues(game::IUtils::toJsonText(file), 1.0f, 0.5f, 2.0f)}});
  assembler().onLoadAssemblerMap("sub");
  ASSERT_TRUE(game::ImportStringDict::GetGameObjectMesh(key));
  // A frame has to pass before the propeller list is looked at, since the list must be filled here
  // for its emptiness after the clearing to prove anything.
  frames(1);
  ASSERT_TRUE(game::AssemblerForceArrow::propellers && !game::AssemblerForceArrow::propellers->empty());

  click("Canvas/bander/menu");
  click("Canvas/menu/Clear map");
  // Choosing the entry also closes the menu, which leaves the top bar's save button free for the
  // click further down.
  EXPECT_FALSE(assembler().assemblerMenu->isShown());
  EXPECT_EQ(partCount(), 0);
  EXPECT_TRUE(game::AssemblerForceArrow::propellers->empty());
  EXPECT_FALSE(game::ImportStringDict::GetGameObjectMesh(key));
  EXPECT_FLOAT_EQ(assembler().planeOffset, 0.0f);

  // A name of its own makes the save write a new file, so what is read back cannot be the
  // submarine that was loaded.
  assembler().inputField->setText("empty");
  click("Canvas/bander/save");
  const auto saved = game::IUtils::parseJson(game::IUtils::readFromTxt(assemblyPath("empty")).value_or(""));
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["count"], 0);
  EXPECT_TRUE((*saved)["dparts"].empty());
  // The dictionary is still written, as an empty object rather than null or a missing key.
  EXPECT_TRUE((*saved)["import_mesh_dict"].is_object() && (*saved)["import_mesh_dict"].empty());
  // The mass offset and the ratio outlive the clearing.
  EXPECT_EQ(game::IUtils::getJsonValue2Float(*saved, "mass"), 0.5f);
  EXPECT_EQ(game::IUtils::getJsonValue2Float(*saved, "scaleRatio"), 2.0f);
  EXPECT_EQ(assembler().dpartsCount, 0);
}

TEST_F(AssemblerScene, LoadAndClearTellTheListenersOnceWhileThePartsStillStand) {
  open("Assembler", {{"ships3D/sub.ass", submarineText()}});
  int calls = 0;
  // Handles are collected instead of raw pointers, because the parts are destroyed after the
  // listener returns and only a handle can be asked later whether its object still exists.
  std::vector<engine::Handle<engine::GameObject>> seen;
  assembler().onAllDpartsRemoving.addListener([&] {
    ++calls;
    for (int i = 0; i < game::DpartsEngine::Max_Dpart_Count; ++i)
      if (game::Dpart* p = assembler().dpartsEngine->getSlot(i)) seen.emplace_back(p->getDpartObject());
  });
  assembler().onLoadAssemblerMap("sub");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(seen.empty());  // nothing stood yet
  const int parts = partCount();
  assembler().loadParts("sub");  // a merge removes nothing
  EXPECT_EQ(calls, 1);
  assembler().onLoadAssemblerMap("sub");
  EXPECT_EQ(calls, 2);
  // The second load finds the loaded submarine plus the merged one, which makes two full sets. The
  // first load found none, so this is the whole list so far.
  EXPECT_EQ(static_cast<int>(seen.size()), 2 * parts);
  // This has to run before another frame does, while the handles of the removed parts can still
  // resolve.
  for (const auto& h : seen) EXPECT_TRUE(h) << "a part was gone before its listeners heard";
  assembler().assemblerMenu->onClearMapButtonClick();
  // Clearing from the menu goes through the same event as a load does.
  EXPECT_EQ(calls, 3);
}

TEST_F(AssemblerScene, SaveWritesTheTypedNamesFileAndThumbnailAndReplacesAnOldOne) {
  struct Case {
    const char* typed;
    const char* file;
  };
  const Case cases[] = {{"My Sub", "My Sub"}, {"", "unname"}, {"Last Ship", "Last Ship_"}, {"../up", "_up"}};
  // "My Sub.ass" already holds text that is no assembly, so the first case passes only if the save
  // replaces its content.
  open("Assembler", {{"ships3D/sub.ass", submarineText()}, {"ships3D/My Sub.ass", "old"}});
  assembler().onLoadAssemblerMap("sub");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    assembler().inputField->setText(c.typed);
    click("Canvas/bander/save");
    EXPECT_EQ(game::World::dpartName, c.file);
    const auto saved = game::AssemblyFile::readFile(assemblyPath(c.file));
    ASSERT_TRUE(saved) << saved.message;
    // dpartsCount is set by the save, so it must match the records found in the file just written.
    EXPECT_EQ(static_cast<int>(saved.value->dparts.size()), assembler().dpartsCount);
    auto png = engine::Texture2D::fromFile(
        game::AssemblyThumbnail::pathOf(GamePath::assemblerThumbnailFolder, c.file));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 800);
    EXPECT_EQ(png->height(), 480);
    EXPECT_EQ(toast(), game::ILang::get("Saved"));
  }
  EXPECT_FALSE(fs::exists(assemblyPath("Last Ship")));  // the hand-off file is the game's
}

TEST_F(AssemblerScene, EnteredToReopenTheLastShipItShowsItUnderTheLastName) {
  // Name and flag are set before the scene loads, because the scene looks at them while it starts.
  // "Mine" must then win over the name of the file that is really read.
  game::World::dpartName = "Mine";
  Assembler::IS_LOAD_LAST = true;
  open("Assembler", {{"ships3D/Last Ship.ass", withValues(submarineText(), 1.0f, 0.0f, 1.0f)}});
  EXPECT_GT(partCount(), 0);
  EXPECT_FLOAT_EQ(assembler().planeOffset, 1.0f);
  EXPECT_EQ(assembler().inputField->text(), "Mine");
  // Without the flag the scene starts empty.
  Assembler::IS_LOAD_LAST = false;
  // The Last Ship file is still in the data folder, so the flag alone decides between a full and
  // an empty scene.
  open("Assembler");
  EXPECT_EQ(partCount(), 0);
}

TEST_F(AssemblerScene, TheTopBarSwitchesTextIconsAndTheWeightCentre) {
  // Set before the scene opens, so that the buttons start without their text and the first click
  // has something to turn on.
  game::GameSetting::isAssemblerShowText = false;
  open("Assembler");
  auto* save = find("Canvas/bander/save")->getComponent<game::Vornak::ISwitchImageTextButton>();
  ASSERT_TRUE(save);
  EXPECT_FALSE(save->isShowText);
  click("Canvas/bander/change");
  EXPECT_TRUE(game::GameSetting::isAssemblerShowText);
  EXPECT_TRUE(save->isShowText);
  EXPECT_EQ(text("Canvas/bander/save/Text"), game::ILang::get("save"));
  // The setting is read back from the file on disk, which shows that the click stored it and did
  // not just change the static.
  const auto stored =
      game::IUtils::parseJson(game::IUtils::readFromTxt(game::GameSetting::setting_path).value_or(""));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(game::IUtils::getJsonValue2Bool(*stored, "isAssemblerShowText", false));

  // The weight-centre switch is the markers' flag.
  EXPECT_TRUE(Assembler::IS_Show_WeighCenter);
  click("Canvas/bander/showWeightCenter");
  EXPECT_FALSE(Assembler::IS_Show_WeighCenter);
  // The assembler's flag and the one the arrows use are two variables, so both are checked after
  // the switch.
  EXPECT_FALSE(game::AssemblerForceArrow::showWeightCenter);
  click("Canvas/bander/showWeightCenter");
  EXPECT_TRUE(game::AssemblerForceArrow::showWeightCenter);

  // The catalogue tab is mode 0.
  EXPECT_TRUE(find("Canvas/menu/Open wiki")->activeSelf());
  EXPECT_TRUE(find("Canvas/menu/Back to menu")->activeSelf());
  EXPECT_TRUE(find("Canvas/menu/Share")->activeSelf());
  // Another mode is set by hand, since the mode is 0 already and the click would otherwise change
  // nothing that could be seen.
  Assembler::ASSEMBLER_GROUP_MODE = 2;
  click("Canvas/dparts selector bottom/catalogue");
  EXPECT_EQ(Assembler::ASSEMBLER_GROUP_MODE, 0);
  EXPECT_EQ(text("Canvas/mode"), game::ILang::get("assmode0"));
}

TEST_F(AssemblerScene, TheMenusExportShowsTheNotImplementedAlertAndTheSettingsPanelsSave) {
  game::GameSetting::isMusicOpen = true;
  open("Assembler");
  click("Canvas/bander/menu");
  click("Canvas/menu/Export Obj");
  EXPECT_FALSE(assembler().assemblerMenu->isShown());
  ASSERT_TRUE(game::AlertBox::instance);
  EXPECT_TRUE(game::AlertBox::instance->isShown());
  // The alert is put away directly, so that it cannot take the clicks that follow.
  game::AlertBox::instance->gameObject()->setActive(false);

  click("Canvas/bander/menu");
  click("Canvas/menu/Setting");
  click("Canvas/setting/Music");
  EXPECT_FALSE(game::GameSetting::isMusicOpen);
  EXPECT_EQ(text("Canvas/setting/Music/label"), game::ILang::get("Music off"));
  // The render panel is opened from the settings panel, so the order of these clicks matters.
  click("Canvas/setting/render");
  click("Canvas/render setting/Light beams");
  EXPECT_EQ(game::GameSetting::renderLightbeam, false);
  const auto stored =
      game::IUtils::parseJson(game::IUtils::readFromTxt(game::GameSetting::setting_path).value_or(""));
  ASSERT_TRUE(stored);
  // The fallback is true, the opposite of what is expected, so a key missing from the file fails
  // the check too.
  EXPECT_FALSE(game::IUtils::getJsonValue2Bool(*stored, "isMusicOpen", true));
  EXPECT_FALSE(game::IUtils::getJsonValue2Bool(*stored, "renderLightbeam", true));
}

}  // namespace
