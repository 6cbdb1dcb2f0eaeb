// The group and custom-part palettes in the assembler scene through a hidden window: cards from
// the data folder's sub-folders, lazy thumbnails, templates placed as copies, saving the
// selection as a custom part and new custom cards.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/AssemblerAddCustomBox.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/CustomDpartsSelector.h"
#include "game/Assembler/DpartCardManager.h"
#include "game/Assembler/GroupDpartsSelector.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/DpartChild.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Dparts/GroupDpart.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"

namespace {

using assembler_test::partRecord;
using assembler_test::partsFileText;
using game::DpartFilePalette;
using game::GamePath;
using game::IRT;
namespace fs = std::filesystem;

// Builds palette folders on disk, opens the assembler scene over them and follows a drawer from
// its file to a placed copy, and a selection back to a file. Choosing a drawer loads its file into
// a template that the shared selectDpart points to, and a click in the 3D view then places a copy
// of it in the parts engine. Folders and files that the palettes should list are put there before
// open(), since the cards are built as the scene starts. Panels are shown and hidden by moving
// them, so the tests compare anchored positions instead of active flags.
class GroupPalettes : public assembler_test::AssemblerDesk {
 protected:
  // The folder is everything up to and including the last slash, so the path needs at least one. A
  // failed ASSERT here leaves only this helper, and the calling test goes on with its failure
  // recorded.
  static void put(const std::string& path, const std::string& text) {
    game::IUtils::createFolder(path.substr(0, path.find_last_of('/') + 1));
    ASSERT_TRUE(game::IUtils::write2txt(path, text)) << path;
  }
  // Cubes stand two units apart along x with their index as uid, so cubes(3) gives uids 0, 1 and 2
  // at x = 0, 2 and 4.
  static std::string cubes(int n) {
    std::vector<game::Json> records;
    for (int i = 0; i < n; ++i) records.push_back(partRecord(i, (std::to_string(2 * i) + "^0^0").c_str()));
    return partsFileText(records);
  }
  static int thumbnails(const std::string& folder) {
    // With an error code the iterator does not throw on a folder that is missing. The loop then
    // has nothing to walk and the count is 0.
    std::error_code ec;
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) n += e.path().extension() == ".thu";
    return n;
  }
  game::GroupDpartsSelector& groups() const { return *assembler().groupDpartsSelector; }
  game::CustomDpartsSelector& custom() const { return *assembler().customDpartsSelector; }
  game::AssemblerAddCustomBox& saveBox() const { return *assembler().assemblerAddCustomBox; }
  // Works only for an existing UI object. A wrong path or a plain transform gives a null pointer
  // here, which is not checked.
  glm::vec2 anchored(const std::string& path) const {
    return dynamic_cast<engine::ui::RectTransform*>(find(path)->transform())->anchoredPosition();
  }
  bool isAt(const std::string& path, glm::vec2 where) const {
    return glm::distance(anchored(path), where) < 1e-3f;
  }
  // The layer of the part's meshes.
  static int meshLayer(const game::Dpart& part) {
    // Reads the first mesh child only, so the part must have at least one. The tests use it on
    // cubes inside a group.
    return part.getDpartObject()
        ->getComponentsInChildren<game::DpartChild>(true)
        .front()
        ->gameObject()
        ->layer();
  }
  // The depth is dropped, since the window's clicks take only a screen position.
  glm::vec2 screenOf(glm::vec3 world) const {
    return glm::vec2(find("Main Camera")->getComponent<engine::Camera>()->worldToScreenPoint(world));
  }
  // Names come in drawer order, which for drawers made at start follows the folder listing.
  std::vector<std::string> labels(const game::GroupCard& card) const {
    std::vector<std::string> out;
    for (const auto& d : card.drawerArr) out.push_back(d->drawername);
    return out;
  }
  void type(const std::string& box, const std::string& text) {
    find("Canvas/" + box + "/InputField")->getComponent<engine::ui::InputField>()->setText(text);
  }
  // The index is a slot of the parts engine and not a running number, and the slot may be empty.
  game::Dpart* part(int i) const { return assembler().dpartsEngine->getSlot(i); }
};

TEST_F(GroupPalettes, AtStartOrphanThumbnailsGoAndEveryOtherSubFolderIsACard) {
  put(GamePath::groupsFolder + "other/a.ass", cubes(1));
  put(GamePath::groupsFolder + "other/x\\y.ass", cubes(1));  // a back slash is only a character here
  put(GamePath::groupsFolder + "mine/c.ass", cubes(1));
  // One thumbnail has no assembly beside it and one has, so the clean-up must go by name. The
  // second is not even a picture, which shows that its content plays no part.
  put(GamePath::groupsThumbnailFolder + "other/gone.thu", "no assembly of this name");
  put(GamePath::groupsThumbnailFolder + "other/a.thu", "not a picture");
  open("Assembler");

  EXPECT_FALSE(fs::exists(GamePath::groupsThumbnailFolder + "other/gone.thu"));
  EXPECT_TRUE(fs::exists(GamePath::groupsThumbnailFolder + "other/a.thu"));
  // The four built-in cards come first in their fixed order and the folder "mine", which is none
  // of them, follows at the end.
  const std::vector<std::string> names{"other", "submarine", "ship", "prefab", "mine"};
  ASSERT_EQ(groups().cardCount, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(groups().getCardById(i)->name, names[static_cast<size_t>(i)]);
    EXPECT_TRUE(fs::is_directory(GamePath::groupsThumbnailFolder + names[static_cast<size_t>(i)]));
  }
  EXPECT_EQ(groups().getCardById(4)->imgRes, "dparts/icon/dpartCube");
  std::vector<std::string> other = labels(*groups().getCardById(0));
  // Sorted first, because a directory listing promises no order.
  std::sort(other.begin(), other.end());
  EXPECT_EQ(other, (std::vector<std::string>{"a", "y"})) << "the name after the last slash of either kind";
  EXPECT_EQ(text("Canvas/group dparts selector/card name"), game::ILang::get("other", "card"));

  // Hidden until its tab; the catalogue tab hides it again.
  EXPECT_TRUE(isAt("Canvas/group dparts selector", DpartFilePalette::kHidden));
  // The tab both moves the panel into view and sets the group mode, and leaving the tab must undo
  // the move.
  click("Canvas/dparts selector bottom/groups");
  EXPECT_TRUE(isAt("Canvas/group dparts selector", DpartFilePalette::kShown));
  EXPECT_EQ(game::Assembler::ASSEMBLER_GROUP_MODE, game::Assembler::GROUP_MODE_GROUPS);
  click("Canvas/dparts selector bottom/catalogue");
  EXPECT_TRUE(isAt("Canvas/group dparts selector", DpartFilePalette::kHidden));
}

TEST_F(GroupPalettes, MissingThumbnailsAppearOnePerFrameCardByCard) {
  // Three files in the first card and one in a later card make four thumbnails, enough to see both
  // the pace and the order.
  for (const char* name : {"a", "b", "c"}) put(GamePath::groupsFolder + "other/" + name + ".ass", cubes(2));
  put(GamePath::groupsFolder + "ship/d.ass", cubes(1));
  open("Assembler");
  const std::string folder = GamePath::groupsThumbnailFolder;
  int made = thumbnails(folder);
  // open() already ran two frames, so up to two pictures may exist before the loop starts.
  EXPECT_LE(made, 2) << "two frames so far";
  // Twelve frames are a limit against waiting forever; the loop ends as soon as all four are
  // there.
  for (int frame = 0; frame < 12 && made < 4; ++frame) {
    frames(1);
    const int now = thumbnails(folder);
    EXPECT_LE(now - made, 1) << "at most one a frame";
    // Once the later card has its picture, the first card must have all three of its own.
    if (now > made && fs::exists(folder + "ship/d.thu")) {
      EXPECT_EQ(thumbnails(folder + "other"), 3) << "card by card";
    }
    made = now;
  }
  EXPECT_EQ(made, 4);
  for (const auto& drawer : groups().getCardById(0)->drawerArr) EXPECT_TRUE(drawer->isLoadThu);
}

TEST_F(GroupPalettes, AFileOfOneGroupIsPlacedAsThatGroupFromAHiddenTemplate) {
  // The file has a single record, a group with id -1 that holds two cubes. Loaded as a palette
  // file it would be a group around a group, which is the case that gets unwrapped.
  game::Json group{{"id", -1},       {"uid", 40}, {"pos", "0^0^0"}, {"rot", "0^0^0"},
                   {"sca", "1^1^1"}, {"m", 0},    {"count", 2}};
  group["group"] = game::Json{{"0", partRecord(41, "0^0^0")}, {"1", partRecord(42, "2^0^0")}};
  put(GamePath::groupsFolder + "prefab/pair.ass", partsFileText({group}));
  open("Assembler");
  click("Canvas/dparts selector bottom/groups");
  click("Canvas/group dparts selector/prefab");
  click("Canvas/group dparts selector/prefab box/viewport/content/pair");
  game::GroupDpart* chosen = DpartFilePalette::selectDpart.get();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->getChildCount(), 2) << "the file's group itself, not a group around it";
  EXPECT_FALSE(chosen->getChild(0)->isGroupDpart());
  // The template stands in the scene on the hidden layer, while the copy placed from it must come
  // out on the normal part layer.
  EXPECT_EQ(meshLayer(*chosen->getChild(0)), game::HIDDEN_DPART_LAYER);

  // The world point is turned into a screen position through the main camera, so the click lands
  // where that point is seen.
  window.click(screenOf({1, 0, 2}));
  ASSERT_EQ(partCount(), 1);
  auto* placed = dynamic_cast<game::GroupDpart*>(part(0));
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->getChildCount(), 2);
  EXPECT_EQ(meshLayer(*placed->getChild(0)), game::DPART_LAYER);
  EXPECT_FALSE(DpartFilePalette::selectDpart) << "one choice places one copy";
  // The same drawer again uses the template it loaded.
  click("Canvas/selector small arrow");  // the part panel of the placed group folds away
  click("Canvas/group dparts selector/prefab box/viewport/content/pair");
  // The same address as before means the file was not loaded a second time.
  EXPECT_EQ(DpartFilePalette::selectDpart.get(), chosen);
}

TEST_F(GroupPalettes, AGroupDrawerClickDuringAPlacingTakesTheHangingPartBack) {
  put(GamePath::groupsFolder + "other/pair.ass", cubes(2));
  open("Assembler");
  // The catalogue part is chosen directly through the static, as a click on its card is not what
  // this test is about.
  game::DpartCardManager::selectDPartStatic = game::DpartsManager::get().getDPartById(0);
  // A press without a release leaves the part hanging on the pointer, which is the state the
  // drawer click has to end.
  window.press(screenOf({1, 0, 2}));
  ASSERT_TRUE(game::AssemblerInput::mouseSelectUnplaceDPart);
  const engine::GameObject* tab = find("Canvas/dparts selector bottom/groups");
  window.release(testing_support::DesktopWindow::centre(tab));  // over the UI: the placing goes on
  click("Canvas/dparts selector bottom/groups");
  click("Canvas/selector small arrow");
  click("Canvas/group dparts selector/other box/viewport/content/pair");
  EXPECT_FALSE(game::AssemblerInput::mouseSelectUnplaceDPart);
  EXPECT_EQ(partCount(), 0);
  // The part taken back was never placed for good, so it must leave no undo step behind, just as
  // it leaves no stored part.
  EXPECT_FALSE(IRT::Undo->canUndo());
  EXPECT_TRUE(DpartFilePalette::selectDpart);
}

TEST_F(GroupPalettes, SavingASelectionWritesItsLivePartsByIndexAndTheFileLoadsBackWhole) {
  open("Assembler", {{"ships3D/three.ass", cubes(3)}});
  assembler().onLoadAssemblerMap("three");
  frames(1);
  // The middle cube goes, so that the numbers of the parts left over have a gap.
  engine::GameObject* removed[] = {part(1)->getDpartObject()};
  IRT::deleteGameObjects(removed);
  // As select all leaves it: the removed part is still in the selection.
  IRT::Selection->setObjects(
      {part(0)->getDpartObject(), part(1)->getDpartObject(), part(2)->getDpartObject()});
  click("Canvas/dparts selector bottom/add");
  EXPECT_TRUE(isAt("Canvas/Add custom box", game::AssemblerAddCustomBox::kShown));
  // One entry for each of the three custom cards that exist at start.
  EXPECT_EQ(saveBox().options.size(), 3u);
  type("Add custom box", "pair");
  click("Canvas/Add custom box/confirm");
  EXPECT_EQ(toast(), game::ILang::get("Saved"));
  EXPECT_TRUE(isAt("Canvas/Add custom box", game::AssemblerAddCustomBox::kHidden));

  const std::string file = GamePath::customFolder + "default/pair.ass";
  const auto json = game::IUtils::parseJson(game::IUtils::readFromTxt(file).value_or(""));
  ASSERT_TRUE(json);
  std::vector<std::string> keys, dpartsKeys;
  // Keys are gathered in the order the JSON object holds them, so the comparison checks the order
  // in the file too. Sorted by name, "count" would come before "dparts".
  for (auto it = json->begin(); it != json->end(); ++it) keys.push_back(it.key());
  for (auto it = (*json)["dparts"].begin(); it != (*json)["dparts"].end(); ++it)
    dpartsKeys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"dparts", "count", "import_mesh_dict"}));
  // Records keep their index in the selection, so deleting number 1 leaves "0" and "2", while the
  // count gives the two live parts and not the highest key plus one.
  EXPECT_EQ(dpartsKeys, (std::vector<std::string>{"0", "2"}));
  EXPECT_EQ((*json)["count"], 2);
  EXPECT_TRUE(
      fs::exists(game::AssemblyThumbnail::pathOf(GamePath::customThumbnailFolder + "default/", "pair")));

  // Gives the palette a frame with the new drawer before it is shown and clicked.
  frames(1);
  click("Canvas/dparts selector bottom/custom");
  click("Canvas/selector small arrow");  // the part panel of the selection folds away
  const std::string drawer = "Canvas/custom dparts selector/default box/viewport/content/pair";
  click(drawer);
  ASSERT_TRUE(DpartFilePalette::selectDpart);
  EXPECT_EQ(DpartFilePalette::selectDpart->getChildCount(), 2);
  EXPECT_TRUE(custom().getCardById(0)->getDrawer(0)->isLoadThu) << "the new drawer finds its thumbnail";
  window.click(screenOf({1, 0, -2}));
  game::GroupDpart* placed = nullptr;
  // The slots are searched for the group, because two single cubes are still in the scene and the
  // slot the copy took is not known.
  for (int i = 0; i < game::DpartsEngine::Max_Dpart_Count; ++i)
    if (auto* g = dynamic_cast<game::GroupDpart*>(part(i))) placed = g;
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->getChildCount(), 2);
}

TEST_F(GroupPalettes, TheSaveDialogWantsANameSelectionAndKeepsOneEntryPerSafeName) {
  open("Assembler", {{"ships3D/one.ass", cubes(1)}});
  assembler().onLoadAssemblerMap("one");
  frames(1);
  click("Canvas/dparts selector bottom/add");
  EXPECT_TRUE(isAt("Canvas/Add custom box", game::AssemblerAddCustomBox::kHidden)) << "nothing selected";
  // With a part selected the same button now opens the dialog. The name is still empty, so
  // confirming must report it and keep the dialog open.
  IRT::Selection->setObjects({part(0)->getDpartObject()});
  click("Canvas/dparts selector bottom/add");
  click("Canvas/Add custom box/confirm");
  EXPECT_EQ(toast(), game::ILang::get("Name is empty"));
  EXPECT_TRUE(isAt("Canvas/Add custom box", game::AssemblerAddCustomBox::kShown));

  // Entry 2 of the list is the card with id 2, whose labels are read at the end.
  find("Canvas/Add custom box/Dropdown")->getComponent<engine::ui::Dropdown>()->setValue(2);  // "ship"
  // The second round saves over the first, so the file is replaced and the card must not gain
  // another drawer.
  for (int i = 0; i < 2; ++i) {
    click("Canvas/dparts selector bottom/add");
    // The name tries to climb out of the card's folder. Its dots are dropped and both slashes
    // become underscores, which gives "_up_hull".
    type("Add custom box", "../up/hull");
    click("Canvas/Add custom box/confirm");
    frames(1);
  }
  EXPECT_TRUE(fs::exists(GamePath::customFolder + "ship/_up_hull.ass")) << "one file name inside the card";
  EXPECT_FALSE(fs::exists(GamePath::customFolder + "up"));
  EXPECT_EQ(labels(*custom().getCardById(2)), std::vector<std::string>{"_up_hull"});
}

TEST_F(GroupPalettes, ANewCardNeedsAFreshNameJoinsBelowTheLastAndTheListStopsAtTwenty) {
  open("Assembler");
  const std::string addCard = "Canvas/custom dparts selector/add card";
  // Three cards take positions 0 to 2, so the add button sits at position 3 and moves to 4 once a
  // card joins.
  EXPECT_TRUE(isAt(addCard, game::PaletteKit::cardPosition(3)));
  click("Canvas/dparts selector bottom/custom");
  click(addCard);
  EXPECT_TRUE(isAt("Canvas/Add custom card box", game::AssemblerAddCustomBox::kShown));
  // "ship" is one of the cards there from the start, so the dialog refuses it and stays open for
  // another name.
  type("Add custom card box", "ship");
  click("Canvas/Add custom card box/confirm");
  EXPECT_EQ(toast(), game::ILang::get("Has same name"));
  EXPECT_TRUE(isAt("Canvas/Add custom card box", game::AssemblerAddCustomBox::kShown));

  type("Add custom card box", "deck/rails");
  click("Canvas/Add custom card box/confirm");
  EXPECT_EQ(toast(), game::ILang::get("Create successed!"));
  EXPECT_TRUE(isAt("Canvas/Add custom card box", game::AssemblerAddCustomBox::kHidden));
  ASSERT_EQ(custom().cardCount, 4);
  EXPECT_EQ(custom().getCardById(3)->name, "deck_rails") << "one folder name";
  EXPECT_TRUE(fs::is_directory(GamePath::customFolder + "deck_rails"));
  // The new card is opened at once and its name is added to the save dialog's list as well, so the
  // two lists stay in step.
  EXPECT_EQ(custom().activitedCard, custom().getCardById(3));
  EXPECT_TRUE(isAt(addCard, game::PaletteKit::cardPosition(4))) << "35 lower";
  EXPECT_EQ(saveBox().options.back(), "deck_rails");
  EXPECT_EQ(find("Canvas/Add custom box/Dropdown")->getComponent<engine::ui::Dropdown>()->options().size(),
            4u);

  // Four cards exist by now, so c4 to c19 add sixteen and fill the list to twenty. The next one is
  // refused with a toast and the count stays put.
  for (int i = 4; i < 20; ++i) ASSERT_TRUE(custom().registerNewCustomCard("c" + std::to_string(i), true));
  EXPECT_FALSE(custom().registerNewCustomCard("one too many", true));
  EXPECT_EQ(toast(), game::ILang::get("Card list is full"));
  EXPECT_EQ(custom().cardCount, 20);
}

}  // namespace
