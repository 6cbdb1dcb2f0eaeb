// The saved-ship browser in the builder scene document: listing, thumbnails made one per frame,
// whole and fragment loads, deleting after a question, and the thumbnail sweep.
#include "game/Builder/LoadSelector.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/Builder/BuilderSprites.h"
#include "game/Pooler/ShipFiles/ShipThumbnail.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace {

namespace fs = std::filesystem;
using builder_test::BuilderDocument;
using builder_test::kBattery;
using builder_test::kSteel;
using game::Builder;
using game::IPoint;
using game::LoadSelector;

// Both path helpers ask the game's own pathOf functions, so a check on disk looks where the game
// itself writes for that design name.
std::string shipPath(const std::string& name) {
  return game::ShipDesign::pathOf(game::GamePath::shipsFolder, name);
}
std::string thumbPath(const std::string& name) {
  return game::ShipThumbnail::pathOf(game::GamePath::builderThumbnailFolder, name);
}

using Files = std::vector<std::pair<std::string, std::string>>;

// The builder scene document with the browser and the question box.
class Browser {
 public:
  // Each entry of files is a path under the data folder and its contents; they are handed over
  // with the document, so they are on disk before the scene starts. The checks are EXPECT because
  // gtest's ASSERT macros return from the function and cannot stand in a constructor.
  explicit Browser(const Files& files = {}) : doc(false, files) {
    EXPECT_TRUE(doc.loaded);
    builder = Builder::instance.get();
    EXPECT_TRUE(builder && builder->loadSelector);
  }
  LoadSelector& selector() const { return *builder->loadSelector; }
  game::BlocksEngine& grid() const { return *builder->blocksEngine; }
  std::string gridText() const { return game::ShipDesign::fromGrid(grid()).toText(); }
  // Stores blocks as the design name (w x h cells from x0, y0) and empties the grid again.
  std::string store(const std::string& name, int id, IPoint at, int w = 1, int h = 1) const {
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        grid().createBlock(at + IPoint(x, y), *builder->blocksManager->getBlockById(id), false);
    // An empty text is how a failed save shows. The grid is cleared only after saving, so the next
    // stored design holds its own blocks and nothing from this one.
    std::string text = builder->saveBlocks(name);
    EXPECT_FALSE(text.empty()) << name;
    builder->clearMap();
    return text;
  }
  // The names keep the order of the drawers, so comparing the whole vector checks the sorting as
  // well as the contents.
  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (const auto& d : selector().drawers()) names.push_back(d->getSubName());
    return names;
  }
  // One frame of 0.02 s gives the browser exactly one turn at making a thumbnail.
  void frame() { doc.runtime.runFrames(1, 0.02f); }
  // Gives an empty string when there is no toast, it is hidden or it has no text, so a test that
  // expects a message fails on the comparison and not on a null pointer.
  std::string toast() const {
    auto* t = game::Vornak::IToast::instance.get();
    return t && t->isShown() && t->toastText ? t->toastText->text() : std::string();
  }

  // Loading the document is what fills Builder::instance, so doc is built in the initialiser list
  // and builder is read from the instance afterwards. builder is a plain pointer into that scene
  // and is usable only while doc lives.
  BuilderDocument doc;
  Builder* builder = nullptr;
};

TEST(SavedShipBrowser, TenDesignsWithoutThumbnailsGetOnePerFrameInListOrder) {
  Browser b;
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i) {
    names.push_back("ship " + std::to_string(i));
    // The widths run from 1 to 10 cells at a height of 2, which makes design 9 the 10 x 2 one
    // measured at the end.
    b.store(names.back(), kSteel, {50, 50}, i + 1, 2);  // i + 1 cells wide
  }
  ASSERT_TRUE(b.builder->onLoadButtonClick());
  ASSERT_TRUE(b.selector().isShown());
  EXPECT_EQ(b.listed(), names);
  EXPECT_EQ(
      b.doc.runtime.findObject("Canvas/load selector/title/Text")->getComponent<engine::ui::Text>()->text(),
      game::ILang::get("Load"));
  // The placeholder is loaded once here and compared by pointer, which works because loading the
  // same sprite path gives the same sprite.
  const engine::ui::SpritePtr null = engine::ui::Image::loadSprite(game::BuilderSprites::kNull);
  for (const auto& d : b.selector().drawers()) {
    EXPECT_FALSE(d->isLoadThu());
    EXPECT_EQ(d->getThumbnailImage()->sprite(), null);
  }

  // After frame n the first n designs, and no others, have a thumbnail: after frame 3 those are
  // designs 0, 1 and 2, while 3 to 9 still wait. Checking all ten each time catches both a skipped
  // turn and two thumbnails made in one frame.
  for (int frame = 1; frame <= 10; ++frame) {
    b.frame();
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(fs::exists(thumbPath(names[i])), i < frame) << "frame " << frame << ", design " << i;
      EXPECT_EQ(b.selector().drawers()[i]->isLoadThu(), i < frame) << "frame " << frame << ", design " << i;
    }
  }
  // The picture is the design's own, fitted into 60 x 40.
  engine::ui::Image* widest = b.selector().drawers()[9]->getThumbnailImage();
  ASSERT_TRUE(widest->sprite() && widest->sprite()->texture);
  // The texture has one pixel per cell. To fit 10 x 2 into 60 x 40 the scale is the smaller of 60
  // / 10 = 6 and 40 / 2 = 20, so the picture is shown at 60 x 12 and keeps its proportions.
  EXPECT_EQ(widest->sprite()->texture->width(), 10);
  EXPECT_EQ(widest->sprite()->texture->height(), 2);
  EXPECT_FLOAT_EQ(widest->rectTransform()->width(), 60.0f);
  EXPECT_FLOAT_EQ(widest->rectTransform()->height(), 12.0f);

  // Listed again, every drawer finds its picture at once.
  ASSERT_TRUE(b.builder->onLoadButtonClick());
  // No frame runs between the click and this loop, so the pictures can only come from the files
  // made above, not from new turns.
  for (const auto& d : b.selector().drawers()) EXPECT_TRUE(d->isLoadThu()) << d->getSubName();
}

TEST(SavedShipBrowser, ADesignWithoutAPictureKeepsTheNullOneAndTheTurnMovesOn) {
  // The names begin with a, b and c so that the two designs that fail come first in the list and
  // the good one has to wait for its turn.
  Browser b(Files{{"ships/a broken.ship", "{not json"}});
  std::optional<game::Json> wide = game::IUtils::parseJson(b.store("b too wide", kSteel, {50, 50}));
  ASSERT_TRUE(wide);
  (*wide)["w"] = 500;  // wider than the thumbnail allows
  // The edited text goes over the file that store just wrote. It is still valid JSON and only its
  // width is out of range, so it fails for another reason than the broken first file.
  ASSERT_TRUE(game::IUtils::write2txt(shipPath("b too wide"), game::IUtils::toJsonText(*wide)));
  b.store("c fine", kSteel, {50, 50});
  ASSERT_TRUE(b.builder->onLoadButtonClick());
  ASSERT_EQ(b.listed(), (std::vector<std::string>{"a broken", "b too wide", "c fine"}));
  const engine::ui::SpritePtr null = engine::ui::Image::loadSprite(game::BuilderSprites::kNull);
  // A failed try uses up its frame like a good one: the first frame goes to "a broken" and the
  // second to "b too wide".
  b.frame();
  b.frame();
  EXPECT_EQ(b.toast(), game::ILang::get("createThumbnail error"));
  for (int i : {0, 1}) {
    EXPECT_FALSE(b.selector().drawers()[i]->isLoadThu());
    EXPECT_EQ(b.selector().drawers()[i]->getThumbnailImage()->sprite(), null);
  }
  // If a failing design passed its turn on within the same frame, this file would already exist
  // after two frames. It appears only with the third.
  EXPECT_FALSE(fs::exists(thumbPath("c fine")));
  b.frame();
  EXPECT_TRUE(fs::exists(thumbPath("c fine")));
  EXPECT_FALSE(fs::exists(thumbPath("a broken")));
  EXPECT_FALSE(fs::exists(thumbPath("b too wide")));
}

TEST(SavedShipBrowser, DeletingAsksFirstThenRelistsWithNothingHighlighted) {
  Browser b;
  for (const char* name : {"a", "b", "c"}) b.store(name, kSteel, {50, 50});
  ASSERT_TRUE(b.builder->onLoadButtonClick());
  // Three designs need three frames. Without them there would be no thumbnail of "b" for the later
  // check that deleting leaves it behind.
  for (int i = 0; i < 3; ++i) b.frame();  // thumbnails made
  game::Vornak::IConfigBox* box = game::Vornak::IConfigBox::instance.get();
  ASSERT_TRUE(box);

  b.selector().onDelButtonClick();  // nothing highlighted: no question
  EXPECT_FALSE(box->isShown());

  b.selector().onDrawerClick(1);
  b.selector().onDelButtonClick();
  ASSERT_TRUE(box->isShown());
  EXPECT_EQ(box->nameText->text(), game::ILang::get("Config delete") + " b ?");
  // Answering no keeps the file and the list, and also the highlight: the next delete click asks
  // about "b" again without another click on its drawer.
  box->onNoButtonClick();
  EXPECT_TRUE(fs::exists(shipPath("b")));
  EXPECT_EQ(b.listed(), (std::vector<std::string>{"a", "b", "c"}));

  b.selector().onDelButtonClick();
  box->onYesButtonClick();
  EXPECT_FALSE(fs::exists(shipPath("b")));
  EXPECT_EQ(b.listed(), (std::vector<std::string>{"a", "c"}));
  // The relisting must drop the highlight, since drawer 1 now stands for "c" and a kept index
  // would aim the next delete at the wrong design.
  EXPECT_EQ(b.selector().getActivitedDrawer(), nullptr);
  for (const auto& d : b.selector().drawers()) EXPECT_FALSE(d->isActivited());
  EXPECT_TRUE(fs::exists(thumbPath("b"))) << "the thumbnail waits for the next sweep";
  b.selector().onDelButtonClick();
  EXPECT_FALSE(box->isShown()) << "the highlight went with the relisting";
}

TEST(SavedShipBrowser, DeleteRemovesOnlyAListedDesignDirectlyInTheShipsFolder) {
  struct Case {
    const char* name;
    std::string file;  // the drawer's file, under the data folder
  } cases[] = {
      {"a design outside the ships folder", "elsewhere/x.ship"},
      {"a design in a folder inside it", "ships/inner/x.ship"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Browser b(Files{{c.file, "{}"}});
    // setFile puts a path of the test's choosing behind drawer 0. The normal listing would not
    // offer these files: it leaves out designs in folders inside the ships folder.
    const std::string path = game::GamePath::SDPATH + c.file;
    b.selector().setFile({path});
    b.selector().onDrawerClick(0);
    b.selector().onDelButtonClick();
    game::Vornak::IConfigBox::instance->onYesButtonClick();
    // The file must still be there after a yes, so being shown in a drawer and highlighted is not
    // enough for a file to be deleted.
    EXPECT_TRUE(fs::exists(path));
  }
}

TEST(SavedShipBrowser, ConfirmWithNothingHighlightedDoesNothing) {
  for (bool fragment : {false, true}) {
    SCOPED_TRACE(fragment ? "fragment" : "whole");
    Browser b;
    b.store("x", kSteel, {50, 50});
    // The battery at 60, 60 differs from the stored steel block at 50, 50, so replacing the grid
    // or adding to it would change its text.
    b.grid().createBlock({60, 60}, *b.builder->blocksManager->getBlockById(kBattery), false);
    const std::string before = b.gridText();
    // Delete mode is neither the view mode that cancelling leads to nor the move mode of a
    // fragment, so a confirm that changed the mode would be seen.
    Builder::changeMode(Builder::MODE_DELETE);
    ASSERT_TRUE(fragment ? b.builder->onPartsButtonClick() : b.builder->onLoadButtonClick());
    b.selector().onConfirmButtonClick();
    EXPECT_EQ(b.gridText(), before);
    EXPECT_FALSE(Builder::isLoadParts);
    EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_DELETE);
    EXPECT_TRUE(b.selector().isShown());
  }
}

TEST(SavedShipBrowser, AFragmentLandsInMode5ShownOverAnUntouchedGrid) {
  Browser b;
  b.store("frag", kSteel, {50, 50}, 3, 1);
  b.grid().createBlock({60, 60}, *b.builder->blocksManager->getBlockById(kBattery), false);
  const std::string before = b.gridText();
  ASSERT_TRUE(b.builder->onPartsButtonClick());
  EXPECT_EQ(
      b.doc.runtime.findObject("Canvas/load selector/title/Text")->getComponent<engine::ui::Text>()->text(),
      game::ILang::get("Load part"));
  b.selector().onDrawerClick(0);
  b.selector().onConfirmButtonClick();
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_MOVE_PARTS);
  EXPECT_TRUE(Builder::isLoadParts);
  // The 3 x 1 design gives one record per block, three in all, while the parent object gains a
  // single child. The grid text stays as it was, because the fragment is not yet part of the grid.
  EXPECT_EQ(b.builder->partsRecords().size(), 3u);
  EXPECT_EQ(b.builder->partsParentObject->childCount(), 1);
  EXPECT_EQ(b.gridText(), before);
  EXPECT_FALSE(b.selector().isShown());
  EXPECT_FALSE(b.builder->onPartsButtonClick()) << "the buttons wait while the fragment is shown";
}

TEST(SavedShipBrowser, ADesignThatCannotBeReadLeavesTheGridAndTheNameAndSaysWhy) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: the file is gone after listing
    const char* why;
  } cases[] = {
      {"gone", nullptr, "Design not found"},
      {"not json", "{\"sw\":", "Design is damaged"},
      {"not a design", "[1,2]", "Design is damaged"},
      {"no blocks", "{\"sw\":0,\"sh\":0,\"w\":2,\"h\":2,\"count\":1}", "Design is damaged"},
  };
  for (bool fragment : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fragment ? ", fragment" : ", whole"));
      // A design that is to vanish still needs a file at first, or it would not be listed and
      // there would be no drawer to click. Its "{}" is never read as a design, since the file is
      // removed before the confirm.
      Browser b(Files{{std::string("ships/") + c.name + ".ship", c.text ? c.text : "{}"}});
      b.grid().createBlock({60, 60}, *b.builder->blocksManager->getBlockById(kBattery), false);
      b.builder->setNameFieldText("mine");
      // The typed name and the stored subName are separate values, so both are set and both are
      // checked after the failed load.
      b.builder->subName = "mine";
      const std::string before = b.gridText();
      ASSERT_TRUE(fragment ? b.builder->onPartsButtonClick() : b.builder->onLoadButtonClick());
      if (!c.text) fs::remove(shipPath(c.name));
      // Set after the browser is open, so the mode seen at the end is the work of the confirm
      // alone.
      Builder::changeMode(Builder::MODE_DELETE);
      b.selector().onDrawerClick(0);
      b.selector().onConfirmButtonClick();
      EXPECT_EQ(b.gridText(), before);
      EXPECT_EQ(b.toast(), game::ILang::get(c.why) + ": " + c.name);
      EXPECT_FALSE(Builder::isLoadParts);
      // A failed whole load leaves the mode alone, but a failed fragment load ends in view mode,
      // so the builder does not stay in move mode with nothing to move.
      EXPECT_EQ(Builder::BUILDER_MODE, fragment ? Builder::MODE_VIEW : Builder::MODE_DELETE);
      EXPECT_EQ(b.builder->subName, "mine");
      EXPECT_EQ(b.builder->nameFieldText(), "mine");
    }
  }
}

TEST(SavedShipBrowser, ListsOnlyDesignFilesItCanOpenByTheirName) {
  // The escape \x01 ends before the n, which is not a hex digit, so the file name holds one
  // control character. Listed as "badname" it would lead to a file that does not exist, and so it
  // is left out.
  Browser b(Files{{"ships/b.ship", "{}"},
                  {"ships/a.ship", "{}"},
                  {"ships/notes.txt", "x"},
                  {"ships/inner/c.ship", "{}"},
                  {"ships/bad\x01name.ship", "{}"}});  // the name rule reads it as "badname"
  // A directory with the right ending shows that the extension alone does not make an entry a
  // design.
  fs::create_directories(game::GamePath::shipsFolder + "folder.ship");
  ASSERT_TRUE(b.builder->onLoadButtonClick());
  // The files were given as b, then a; the list comes back sorted.
  EXPECT_EQ(b.listed(), (std::vector<std::string>{"a", "b"}));
}

TEST(SavedShipBrowser, CancelGoesToViewModeAndHides) {
  Browser b;
  ASSERT_TRUE(b.builder->onLoadButtonClick());
  // Leaves view mode first, so that the return to it by cancelling can be seen.
  Builder::changeMode(Builder::MODE_DELETE);
  b.selector().onCancelButtonClick();
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_VIEW);
  EXPECT_FALSE(b.selector().isShown());
  EXPECT_FALSE(b.selector().getObject()->activeSelf());
}

TEST(SavedShipBrowser, AnOrphanThumbnailIsSweptWhenTheSceneStarts) {
  // The sweep runs while the constructor loads the scene, so no button is pressed here. The
  // thumbnails hold no real pictures, yet "kept" stays: what counts is that a design of the same
  // name exists.
  Browser b(Files{{"ships/kept.ship", "{}"},
                  {"thumbnail/builder/kept.thu", "png"},
                  {"thumbnail/builder/orphan.thu", "png"}});
  EXPECT_TRUE(fs::exists(thumbPath("kept")));
  EXPECT_FALSE(fs::exists(thumbPath("orphan")));
}

}  // namespace
