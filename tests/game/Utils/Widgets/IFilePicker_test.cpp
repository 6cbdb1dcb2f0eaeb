// The file picker panel: what it lists, and picking by pointer and by keys.
#include "game/Utils/IFilePicker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/Utils/Widgets/WidgetFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::Vornak::IFilePicker;
namespace fs = std::filesystem;

class FilePickerTest : public widget_test::WidgetTest {
 protected:
  FilePickerTest() {
    // The entries cover the rules of the listing: dot names that stay out, a .txt the filter
    // drops, an upper-case .OBJ that still matches and a file one folder down. The folders are
    // made first because an ofstream does not create them.
    for (const char* f : {"Models", "ships", ".git"}) fs::create_directory(dir.path() / f);
    for (const char* f : {"b.obj", "A.OBJ", "c.png", "notes.txt", ".hidden.obj", "ships/inner.obj"})
      std::ofstream(dir.path() / f) << "v 0 0 0\n";
  }

  // Opens a picker on the given folder, or on the test's root when none is named, and steps once
  // so that its rows can be clicked. The callbacks write into picked and cancelled of this
  // fixture.
  IFilePicker* open(bool multiple, const std::string& folder = "") {
    game::Vornak::FilePickerRequest request{
        .title = "Load Obj",
        .confirmLabel = "Load",
        .folder = folder.empty() ? root() : folder,
        .filter = {.name = "Obj File", .extensions = {".obj", ".png"}},
        .multiple = multiple,
        .onSuccess = [this](const std::vector<std::string>& paths) { picked.push_back(paths); },
        .onCancel = [this] { ++cancelled; },
    };
    IFilePicker* picker = IFilePicker::open(ui.canvasObject, std::move(request));
    step();
    return picker;
  }
  std::string root() const { return dir.path().string(); }
  std::string at(const std::string& name) const { return (dir.path() / name).string(); }
  // The list's cell of row `i` (after a frame, when replaced cells are gone).
  static engine::GameObject* cell(const game::Vornak::IScrollView* list, int i) {
    return list->gameObject()->find("viewport/content")->child(i);
  }
  void clickFolder(IFilePicker* p, int i) { ui.click(centre(cell(p->folderList.get(), i))); }
  void clickFile(IFilePicker* p, int i) { ui.click(centre(cell(p->fileList.get(), i))); }
  // Press and release go into separate frames, so each call is one full key press and the same key
  // can be pressed again by the next call.
  void key(const char* name) {
    ui.rt.runFrames(1, 1.0f / 60.0f, [&](int, engine::Input& in) { in.setKey(name, true); });
    ui.rt.runFrames(1, 1.0f / 60.0f, [&](int, engine::Input& in) { in.setKey(name, false); });
  }

  testing_support::TempDir dir{false};
  // One entry per confirmation, each with the paths it delivered, so the size also tells how often
  // onSuccess ran.
  std::vector<std::vector<std::string>> picked;
  int cancelled = 0;
};

TEST_F(FilePickerTest, ListsTheFoldersAndTheFilesTheFilterLetsThrough) {
  IFilePicker* p = open(true);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isShown());
  EXPECT_EQ(p->folder(), root());
  EXPECT_EQ(p->folderNames(), (std::vector<std::string>{"..", "Models", "ships"}));
  EXPECT_EQ(p->fileNames(), (std::vector<std::string>{"A.OBJ", "b.obj", "c.png"}));
  EXPECT_EQ(p->titleText->text(), "Load Obj");
  EXPECT_EQ(p->pathText->text(), root());
  EXPECT_EQ(p->filterText->text(), "Obj File (.obj, .png)");
  EXPECT_EQ(p->confirmText->text(), "Load");
  EXPECT_EQ(p->cancelText->text(), "Cancel");
  // Row 0 is "..", so row 2 is ships. The slash belongs to the label only; folderNames() gives the
  // bare name.
  EXPECT_EQ(cell(p->folderList.get(), 2)->find("label")->getComponent<engine::ui::Text>()->text(), "ships/");
  // A start folder that is gone opens the nearest one above it.
  p = open(false, at("gone/deeper"));
  EXPECT_EQ(p->folder(), root());
}

TEST_F(FilePickerTest, ThePointerOpensFoldersAndPicksSeveralFiles) {
  IFilePicker* p = open(true);
  clickFolder(p, 2);
  EXPECT_EQ(p->folder(), at("ships"));
  EXPECT_EQ(p->fileNames(), std::vector<std::string>{"inner.obj"});
  // Changing the folder replaces the rows, and the old cells go only with a frame, so a click
  // without this step could look up a stale one.
  step();
  clickFolder(p, 0);  // ".."
  EXPECT_EQ(p->folder(), root());
  step();
  // The rows are 0 A.OBJ, 1 b.obj and 2 c.png. Row 2 is tapped on and off again, which leaves rows
  // 0 and 1.
  clickFile(p, 0);
  clickFile(p, 2);
  clickFile(p, 2);  // a second tap lets go of it
  clickFile(p, 1);
  EXPECT_EQ(p->selectedPaths(), (std::vector<std::string>{at("A.OBJ"), at("b.obj")}));
  ui.click(centre(p->confirmButton->gameObject()));
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], (std::vector<std::string>{at("A.OBJ"), at("b.obj")}));
  EXPECT_FALSE(p->isShown());
  EXPECT_EQ(cancelled, 0);
}

TEST_F(FilePickerTest, OneFileAtATimeWithoutMultipleAndCancelPicksNothing) {
  IFilePicker* p = open(false);
  clickFile(p, 0);
  // Without multiple, the second click replaces A.OBJ instead of adding to it.
  clickFile(p, 1);
  EXPECT_EQ(p->selectedPaths(), std::vector<std::string>{at("b.obj")});
  ui.click(centre(p->cancelButton->gameObject()));
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(picked.empty());
  EXPECT_FALSE(p->isShown());
  // Escape cancels too.
  open(false);
  key("escape");
  // The count includes the cancel button's click on the first picker.
  EXPECT_EQ(cancelled, 2);
}

TEST_F(FilePickerTest, KeysMoveTheCursorOpenFoldersAndConfirm) {
  IFilePicker* p = open(true);
  // List 1 holds the files and list 0 the folders; the cursor starts on the first file.
  EXPECT_EQ(p->cursorList(), 1);
  EXPECT_EQ(p->cursorIndex(), 0);
  key("down");
  key("space");  // b.obj
  EXPECT_EQ(p->selectedPaths(), std::vector<std::string>{at("b.obj")});
  // The focus mark follows the cursor, which the down key moved from row 0 to row 1.
  EXPECT_TRUE(cell(p->fileList.get(), 1)->find("focus")->activeSelf());
  EXPECT_FALSE(cell(p->fileList.get(), 0)->find("focus")->activeSelf());
  key("left");  // the folder list, same row: "Models"
  EXPECT_EQ(p->cursorList(), 0);
  key("return");
  EXPECT_EQ(p->folder(), at("Models"));
  EXPECT_EQ(p->cursorList(), 0) << "an empty folder has only \"..\"";
  key("backspace");
  EXPECT_EQ(p->folder(), root());
  // Return with nothing selected picks the file under the cursor.
  key("right");
  key("down");
  key("down");
  key("return");
  ASSERT_EQ(picked.size(), 1u);
  // b.obj was selected before the folder changed. Only c.png comes back, so that selection did not
  // survive the change.
  EXPECT_EQ(picked[0], std::vector<std::string>{at("c.png")});
}

TEST_F(FilePickerTest, ConfirmWithNothingToPickKeepsThePickerOpen) {
  // Models is empty, so there is neither a selection nor a file under the cursor to fall back on.
  IFilePicker* p = open(true, at("Models"));
  ui.click(centre(p->confirmButton->gameObject()));
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(p->isShown());
}

TEST_F(FilePickerTest, TheCursorRowIsScrolledIntoView) {
  // Written before the picker opens, so that they are in its list. Starting at 10 keeps every
  // number at two digits, and so the order by name is also the order by number.
  for (int i = 0; i < 30; ++i) std::ofstream(dir.path() / ("m" + std::to_string(10 + i) + ".obj")) << "\n";
  IFilePicker* p = open(true);
  // Three files come before m10.obj, which puts m39.obj at row 3 + 29 = 32, the last of 33 rows.
  for (int i = 0; i < 32; ++i) key("down");
  ASSERT_EQ(p->cursorIndex(), 32);
  // The scrolling has to take effect before the rectangles are read.
  step();
  auto* row = dynamic_cast<engine::ui::RectTransform*>(cell(p->fileList.get(), 32)->transform());
  auto* view =
      dynamic_cast<engine::ui::RectTransform*>(p->fileList->gameObject()->find("viewport")->transform());
  const engine::Rect r = row->worldRect(), v = view->worldRect();
  // Both edges of the row must lie inside the viewport; half a unit is allowed for rounding.
  EXPECT_GE(r.y, v.y - 0.5f);
  EXPECT_LE(r.y + r.height, v.y + v.height + 0.5f);
  clickFile(p, 32);  // the pointer reaches it where it shows
  EXPECT_EQ(p->selectedPaths(), std::vector<std::string>{at("m39.obj")});
}

}  // namespace
