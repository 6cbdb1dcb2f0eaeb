// The assembly load dialog in the assembler scene document: thumbnails rendered one per frame,
// deleting after the question, the sweep of orphan thumbnails, long folders, load and merge.
#include "game/Assembler/AssemblerLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture.h"
#include "game/Builder/BuilderSprites.h"
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"

namespace {

namespace fs = std::filesystem;
using assembler_test::assemblyPath;
using assembler_test::submarineText;
using game::GamePath;

// Takes the path from the same function as the game, so the tests look where the pictures are
// really written.
std::string thumbPath(const std::string& name) {
  return game::AssemblyThumbnail::pathOf(GamePath::assemblerThumbnailFolder, name);
}

// Fixture for the load dialog. It reads the drawers in the order of the list and clicks them by
// rank.
class AssemblyDialog : public assembler_test::AssemblerDesk {
 protected:
  game::AssemblerLoader& dialog() const { return *assembler().loadSelector; }
  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (const auto& d : dialog().drawers()) names.push_back(d->getSubName());
    return names;
  }
  // Clicks the drawer's row.
  void pick(int rank) {
    // A rank beyond the list throws here instead of clicking somewhere on the desk.
    engine::GameObject* row = dialog().drawers().at(static_cast<size_t>(rank))->getDrawerObject();
    ASSERT_TRUE(row);
    window.click(testing_support::DesktopWindow::centre(row));
  }
};

TEST_F(AssemblyDialog, TwoMissingThumbnailsAreRenderedOnTwoFramesBesideTheOthers) {
  assembler_test::Files files;
  const std::vector<std::string> names{"a", "b", "c", "d", "e"};
  for (const std::string& n : names) files.emplace_back("ships3D/" + n + ".ass", submarineText());
  // A stored picture for three of them (a plain 2 x 2 PNG stands in).
  engine::Texture2D stand(2, 2, engine::TextureFormat::RGB24);
  open("Assembler", files);
  // Leaves b and d without a picture, with others before, between and after them, so the order of
  // the list and the order of rendering can be told apart.
  for (const char* n : {"a", "c", "e"}) ASSERT_TRUE(game::IUtils::saveTexture2D2SD(&stand, thumbPath(n)));
  ASSERT_TRUE(assembler().onLoadButtonClick());
  ASSERT_TRUE(dialog().isShown());
  EXPECT_EQ(listed(), names);
  EXPECT_EQ(text("Canvas/dparts load selector/title/Text"), game::ILang::get("Load"));
  // Frame by frame: which pictures exist.
  std::vector<std::vector<bool>> seen;
  for (int frame = 0; frame < 4; ++frame) {
    // The states are noted after each frame. Rendering more than one picture in a frame would
    // already fill the first entry.
    window.frame();
    std::vector<bool> has;
    for (const auto& d : dialog().drawers()) has.push_back(d->isLoadThu());
    seen.push_back(has);
  }
  // After one frame b is there and d is still missing; after two all five are there, and the later
  // frames must change nothing.
  const std::vector<bool> firstFrame{true, true, true, false, true}, secondFrame(5, true);
  EXPECT_EQ(seen[0], firstFrame);
  EXPECT_EQ(seen[1], secondFrame);
  EXPECT_EQ(seen[3], secondFrame);
  for (const char* n : {"b", "d"}) {
    auto png = engine::Texture2D::fromFile(thumbPath(n));
    ASSERT_TRUE(png) << n;
    // Rendered pictures are 800 by 480, which sets them apart from the stored ones of 2 by 2.
    EXPECT_EQ(png->width(), 800);
    EXPECT_EQ(png->height(), 480);
  }
  auto kept = engine::Texture2D::fromFile(thumbPath("a"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width(), 2);  // a stored picture is never made again
}

TEST_F(AssemblyDialog, DeletingAsksThenLeavesTheListShowingTheOthersAndTheSweepTakesItsPicture) {
  open("Assembler", {{"ships3D/one.ass", submarineText()},
                     {"ships3D/two.ass", submarineText()},
                     {"ships3D/three.ass", submarineText()},
                     {"thumbnail/assembler/orphan.thu", "x"}});
  // Constructing the dialog swept the picture whose assembly is gone.
  EXPECT_FALSE(fs::exists(thumbPath("orphan")));
  // Opening the dialog is what starts the rendering, and the four frames leave one to spare for
  // three pictures.
  click("Canvas/bander/load");
  frames(4);  // every picture made
  ASSERT_TRUE(fs::exists(thumbPath("two")));
  pick(2);  // "two" (the list is by name: one, three, two)
  ASSERT_EQ(dialog().getActivitedDrawer()->getSubName(), "two");
  click("Canvas/dparts load selector/delete");
  // The delete button only brings up the question; the file goes when the answer is yes. The
  // answer is given by calling the handler directly.
  ASSERT_TRUE(game::Vornak::IConfigBox::instance && game::Vornak::IConfigBox::instance->isShown());
  game::Vornak::IConfigBox::instance->onYesButtonClick();
  EXPECT_FALSE(fs::exists(assemblyPath("two")));
  EXPECT_EQ(listed(), (std::vector<std::string>{"one", "three"}));
  // The chosen drawer is gone with its assembly, so no choice may remain that a later confirm
  // could act on.
  EXPECT_EQ(dialog().getActivitedDrawer(), nullptr);
  // The picture goes at the next construction of the dialog.
  EXPECT_TRUE(fs::exists(thumbPath("two")));
  // Opened without any files of its own, the scene still finds those of the first opening: "one"
  // keeps its assembly and therefore its picture, while the picture of "two" has become an orphan.
  open("Assembler");
  EXPECT_FALSE(fs::exists(thumbPath("two")));
  EXPECT_TRUE(fs::exists(thumbPath("one")));
}

TEST_F(AssemblyDialog, AFolderOfMoreThanTwoHundredIsListedWhole) {
  assembler_test::Files files;
  // Starting at 1000 keeps all names the same length, so sorting by name equals sorting by number
  // and the last of the 230 is s1229. The assemblies are empty, as only the listing matters here.
  for (int i = 0; i < 230; ++i) files.emplace_back("ships3D/s" + std::to_string(1000 + i) + ".ass", "{}");
  open("Assembler", files);
  ASSERT_TRUE(assembler().onLoadButtonClick());
  ASSERT_EQ(dialog().getFilesCount(), 230);
  EXPECT_EQ(listed().back(), "s1229");
}

TEST_F(AssemblyDialog, ConfirmLoadsOrMergesTheChosenAssembly) {
  open("Assembler", {{"ships3D/sub.ass", submarineText()}});
  click("Canvas/bander/load");
  // Without a choice the dialog has to stay open, which also lets the next click choose a row in
  // it.
  click("Canvas/dparts load selector/confirm");  // nothing chosen: nothing happens
  EXPECT_TRUE(dialog().isShown());
  pick(0);
  click("Canvas/dparts load selector/confirm");
  EXPECT_FALSE(dialog().isShown());
  // The number of parts after one load is the measure for the merge, and it must not be 0, or
  // doubling it would prove nothing.
  const int once = partCount();
  ASSERT_GT(once, 0);
  EXPECT_EQ(game::World::dpartName, "sub");

  // The same dialog serves both buttons, told apart by its title. Confirming adds the parts to
  // those present instead of replacing them, so the count doubles.
  click("Canvas/bander/parts");
  EXPECT_EQ(text("Canvas/dparts load selector/title/Text"), game::ILang::get("Load part"));
  pick(0);
  click("Canvas/dparts load selector/confirm");
  EXPECT_EQ(partCount(), 2 * once);
  click("Canvas/bander/load");
  click("Canvas/dparts load selector/cancel");
  EXPECT_FALSE(dialog().isShown());
}

}  // namespace
