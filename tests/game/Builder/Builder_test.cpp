/*
 * Drives the builder from code and checks what ends up in the grid, in static state, on the toast
 * strip and on disk. Most tests build a BuilderScene, send pointer frames through BuilderInput or
 * call the button handlers, then read the grid or the temporary data folder. The last two load the
 * real scene document through BuilderDocument, because they check labels, palette objects and
 * positions. Mode, cover switch and chosen block are statics shared by all tests. The fixtures
 * reset them only on destruction, so a test that needs one at start-up sets it before building its
 * scene.
 */
#include "game/Builder/Builder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/SceneManager.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Builder/BuilderMenu.h"
#include "game/Builder/LargeBlockTap.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using builder_test::BuilderScene;
using builder_test::kBattery;
using builder_test::kPropeller;
using builder_test::kSteel;
using game::Builder;
using game::IPoint;

TEST(Builder, EditableAreaEndsSevenCellsFromEachEdge) {
  // Each pair straddles one edge: 6 is refused and 7 accepted at the low end, 193 accepted and 194
  // refused at the high end, for x and then for y.
  struct Case {
    IPoint cell;
    bool acts;
  } cases[] = {{{6, 100}, false}, {{7, 100}, true}, {{193, 100}, true}, {{194, 100}, false},
               {{100, 6}, false}, {{100, 7}, true}, {{100, 193}, true}, {{100, 194}, false}};
  BuilderScene s;
  s.choose(kSteel);
  for (const Case& c : cases) {
    // A single-cell block is placed on the press itself, with no release needed. Larger blocks
    // wait for the release.
    s.press(c.cell);
    EXPECT_EQ(s.idAt(c.cell), c.acts ? kSteel : -1) << c.cell.x << "," << c.cell.y;
  }
  // Deleting obeys the same edge.
  s.put(kSteel, {6, 50});
  // put writes to the grid directly and skips the pointer's edge check. That is how a block can
  // stand at x = 6 for the delete below to refuse.
  s.put(kSteel, {7, 50});
  Builder::changeMode(Builder::MODE_DELETE);
  // Deleting acts on a held button, so no press has to come first.
  s.hold({6, 50});
  s.hold({7, 50});
  EXPECT_EQ(s.idAt({6, 50}), kSteel);
  EXPECT_EQ(s.idAt({7, 50}), -1);
}

TEST(Builder, LargeBlockIsPreviewedAndPlacedFromItsOrigin) {
  // The origin is the lowest corner. From 48, three columns cover x 48-50, and from 49, five rows
  // cover y 49-53, so the pointed cell lies in the last column and the second row.
  EXPECT_EQ(game::LargeBlockTap::originFor({50, 50}, {3, 5}), IPoint(48, 49));
  BuilderScene s;
  s.choose(kPropeller);  // 3 x 5
  s.press({50, 50});
  s.hold({51, 51});  // the preview follows the pointer until the release
  s.hold({50, 50});
  EXPECT_TRUE(s.input->largeBlockTap->isShowTap());
  EXPECT_EQ(s.idAt({50, 50}), -1) << "nothing is placed while held";
  s.release({50, 50});
  EXPECT_FALSE(s.input->largeBlockTap->isShowTap());
  // The scan is one cell wider than the block on every side, so a block that is shifted or too
  // large fails as well as one with holes.
  for (int x = 47; x <= 51; ++x)
    for (int y = 48; y <= 54; ++y) {
      const bool inside = x >= 48 && x <= 50 && y >= 49 && y <= 53;
      EXPECT_EQ(s.idAt({x, y}), inside ? kPropeller : -1) << x << "," << y;
    }
  // All fifteen cells answer with the propeller's id, so the id alone cannot tell which one is the
  // origin.
  auto* origin = dynamic_cast<game::LargeBlock*>(s.grid().getBlock(48, 49));
  ASSERT_NE(origin, nullptr);
  EXPECT_TRUE(origin->isOrigin());
}

TEST(Builder, CoverSwitchDecidesWhatADragOverBlocksDoes) {
  // With cover off, a press on an occupied cell keeps the block and selects it. With cover on, the
  // battery replaces the steel and the new block is not selected.
  struct Case {
    bool cover;
    int steelCellAfter;  // the single-cell block dragged over
    bool selectsSteel;
  } cases[] = {{false, kSteel, true}, {true, kBattery, false}};
  for (const Case& c : cases) {
    BuilderScene s;
    s.put(kSteel, {60, 60});
    s.choose(kPropeller);
    s.press({70, 70});
    s.release({70, 70});  // propeller cells x 69-71, y 69-73
    // The switch is static, so it is set anew for each case. The scene's destructor puts it back
    // to false.
    Builder::IS_Can_Cover = c.cover;
    s.choose(kBattery);
    // The press starts the stroke on the steel cell. The two holds below continue the same stroke
    // over the propeller and then over an empty cell.
    s.press({60, 60});
    EXPECT_EQ(s.idAt({60, 60}), c.steelCellAfter) << "cover " << c.cover;
    EXPECT_EQ(s.builder->getSelectBlock() == s.grid().getBlock(60, 60), c.selectsSteel);
    s.hold({70, 70});
    EXPECT_EQ(s.idAt({70, 70}), kPropeller) << "a multi-cell block is never replaced by a drag";
    s.hold({62, 60});
    EXPECT_EQ(s.idAt({62, 60}), kBattery) << "empty cells are filled either way";
  }
}

TEST(Builder, CoverButtonFlipsTheSwitchTheGridAsks) {
  BuilderScene s;
  // The switch starts out false, so the first click turns it on and the second turns it off again.
  // The grid must give the same answer, since it asks through its own link to the builder.
  for (bool want : {true, false}) {
    s.builder->onCoverButtonClick();
    EXPECT_EQ(Builder::IS_Can_Cover, want);
    EXPECT_EQ(s.grid().builder().isCanCover(), want);
  }
}

TEST(Builder, TypedNameBecomesOneSafeFileName) {
  struct Case {
    const char* typed;
    const char* name;
  } cases[] = {
      {"My Sub", "My Sub"},
      {"", "unname"},
      {"..", "unname"},
      {"  . ", "unname"},
      {"../evil", "_evil"},
      {"a/b\\c", "a_b_c"},
      {"/etc/passwd", "_etc_passwd"},
      {"C:\\x", "C__x"},
      {"Last Ship", "Last Ship_"},
      {"last ship", "last ship_"},
      {"upload.cache", "upload.cache_"},
      {"Last Ship 2", "Last Ship 2"},
      {"sub.", "sub"},
      {"a\nb", "a_b"},
  };
  // Separators, colons and line breaks each become an underscore, and dots at either end are
  // dropped: "../evil" loses its two dots and its slash turns into "_", giving "_evil". When
  // nothing is left the name is "unname". A reserved name gets a trailing underscore whatever its
  // case, but only on a full match, so "Last Ship 2" stays as it is.
  for (const Case& c : cases) EXPECT_EQ(Builder::designName(c.typed), c.name) << c.typed;
}

TEST(Builder, SaveWritesOnlyIntoTheShipsFolder) {
  BuilderScene s;
  s.put(kSteel, {50, 50});
  s.builder->subNameText = {};
  // No name field in this scene: the typed text comes through designName like the field's.
  for (const char* typed : {"../../outside", "Last Ship"}) {
    const std::string name = Builder::designName(typed);
    // saveBlocks returns the text it wrote, or an empty string on failure. Comparing that text
    // with the file shows that the design landed under exactly this name.
    const std::string text = s.builder->saveBlocks(name);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(BuilderScene::read(game::GamePath::shipsFolder + name + ".ship"), text);
  }
  EXPECT_FALSE(std::filesystem::exists(game::GamePath::SDPATH + "outside.ship"));
  // "Last Ship" is the file that load-last reads. A design typed with that name is stored as "Last
  // Ship_", so it cannot replace the launched one.
  EXPECT_FALSE(std::filesystem::exists(game::GamePath::shipsFolder + "Last Ship.ship"));
}

TEST(Builder, SaveButtonAsksBeforeReplacingAndWritesTheThumbnail) {
  BuilderScene s;
  s.put(kSteel, {50, 50});
  s.builder->onSaveButtonClick();  // empty field: "unname"
  EXPECT_EQ(s.builder->subName, "unname");
  EXPECT_EQ(game::World::mapName, "unname");
  EXPECT_EQ(s.toast(), game::ILang::get("Saved"));
  EXPECT_TRUE(std::filesystem::exists(game::GamePath::builderThumbnailFolder + "unname.thu"));
  const std::string first = BuilderScene::read(game::GamePath::shipsFolder + "unname.ship");
  // The second block makes the design differ from the saved one, so an unasked overwrite would
  // change the file and be noticed.
  s.put(kSteel, {51, 50});
  s.builder->onSaveButtonClick();  // no question box in this scene: the old design stays
  EXPECT_EQ(BuilderScene::read(game::GamePath::shipsFolder + "unname.ship"), first);
}

// A name longer than a file name may be (the file system refuses it) fails each file step with a
// log line instead of an exception.
TEST(Builder, ANameTheFileSystemRefusesFailsQuietly) {
  BuilderScene s;
  s.put(kSteel, {50, 50});
  // Common file systems allow 255 bytes in a name, so 300 letters are refused when the file is
  // opened.
  const std::string name(300, 'n');
  // The capture starts after the scene is built, so start-up messages cannot satisfy the check for
  // "cannot write".
  testing_support::LogCapture log;
  EXPECT_NO_THROW(s.builder->loadDparts(name));
  EXPECT_TRUE(s.builder->saveBlocks(name).empty());
  EXPECT_TRUE(log.contains("cannot write"));
  EXPECT_FALSE(s.builder->loadBlocks(name));
  EXPECT_FALSE(s.builder->loadParts(name));
  EXPECT_EQ(s.idAt({50, 50}), kSteel);  // nothing replaced the grid
}

TEST(Builder, LoadLastReloadsTheLaunchedDesign) {
  // Both statics have to be set before the scene exists, because the builder loads the last design
  // while it starts and the fixture does not clear them on construction.
  Builder::IS_LOAD_LAST = true;
  game::World::mapName = "Mine";
  BuilderScene s(false,
                 {{"ships/Last Ship.ship",
                   R"({"sw":40,"sh":41,"w":1,"h":1,"blocks":{"0":{"id":2,"x":40,"y":41}},"count":1})"}});
  EXPECT_EQ(s.idAt({40, 41}), kSteel);
  // The design's name comes from World::mapName and not from the file it was read from, so the
  // player's own name survives the trip through "Last Ship".
  EXPECT_EQ(s.builder->subName, "Mine");
}

}  // namespace

namespace {

TEST(BuilderSceneDocument, LoadsWithItsControllerGridAndLabels) {
  builder_test::BuilderDocument doc;
  ASSERT_TRUE(doc.loaded);
  engine::Runtime& runtime = doc.runtime;
  Builder* builder = Builder::instance.get();
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(builder->blocksEngine, nullptr);
  EXPECT_TRUE(Builder::modeText);
  EXPECT_TRUE(Builder::coverText);
  // Cover is off at the start, and the label has to say so before any click.
  EXPECT_EQ(Builder::coverText->text(), game::ILang::get("can not cover"));
  EXPECT_NE(game::CardManager::selectBlockStatic, nullptr);
  // Every screen these buttons lead to exists, so all of them show.
  for (const char* shown : {"run", "menu", "load", "parts", "dparts", "dpart-view"})
    EXPECT_TRUE(runtime.findObject((std::string("Canvas/bander/") + shown).c_str())->activeSelf()) << shown;
  for (const char* shown : {"Share", "Assembler", "Open wiki", "Back to menu"})
    EXPECT_TRUE(runtime.findObject((std::string("Canvas/menu/") + shown).c_str())->activeSelf()) << shown;
  runtime.runFrames(1, 0.02f);
  EXPECT_EQ(runtime.findObject("Canvas/bander/save/label")->getComponent<engine::ui::Text>()->text(),
            game::ILang::get("save"));
  // The palette: a button and a box per card, the first card's box open with its entries.
  game::CardManager& palette = *builder->cardManager;
  game::Card* first = palette.getCard(0);
  ASSERT_TRUE(first && first->getCardObject() && first->getCardBoxObject());
  // activeInHierarchy also takes the parents into account, so this tells whether the box can
  // really be seen.
  EXPECT_TRUE(first->getCardBoxObject()->activeInHierarchy());
  EXPECT_FALSE(palette.getCard(1)->getCardBoxObject()->activeInHierarchy());
  ASSERT_TRUE(first->getDrawer(0)->getDrawerObject());
  // Child 1 of an entry is its name label; child 0 is the icon.
  EXPECT_EQ(first->getDrawer(0)->getDrawerObject()->child(1)->getComponent<engine::ui::Text>()->text(),
            first->getDrawer(0)->getBlock().getLangName());
  // The stock label belongs to career mode.
  EXPECT_FALSE(runtime.findObject("Canvas/cargo count")->activeSelf());

  // The name field feeds the design name through the safe-name check.
  auto* field = runtime.findObject("Canvas/InputField")->getComponent<engine::ui::InputField>();
  ASSERT_TRUE(field);
  // The raw text contains a separator, so the saved name matches only if the button passes the
  // field through designName, which turns this into "_My sub".
  field->setText("../My sub");
  builder->onSaveButtonClick();
  EXPECT_EQ(builder->subName, Builder::designName("../My sub"));
  EXPECT_TRUE(std::filesystem::exists(game::GamePath::shipsFolder + builder->subName + ".ship"));
  builder->onMenuButtonClick();
  EXPECT_TRUE(builder->builderMenu->isShown());
}

}  // namespace

namespace {

TEST(BuilderSceneDocument, CareerPaletteHidesEmptyCardsAndMovesTheRestUp) {
  builder_test::BuilderDocument doc(true);
  ASSERT_TRUE(doc.loaded);
  engine::Runtime& runtime = doc.runtime;
  runtime.runFrames(1, 0.02f);
  game::CardManager& palette = *Builder::instance->cardManager;
  // Counts the shown cards only. It gives the expected slot and falls behind rank as soon as a
  // card is hidden.
  int index = 0;
  for (int rank = 0; rank < palette.getCardCount(); ++rank) {
    game::Card* card = palette.getCard(rank);
    engine::GameObject* button = card->getCardObject();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->activeSelf(), card->getDrawerCount() > 0) << card->getCardName();
    if (!button->activeSelf()) {
      // A hidden card must not leave its box open, since no button would remain to close it.
      EXPECT_FALSE(card->getCardBoxObject()->activeInHierarchy());
      continue;
    }
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(button->transform());
    const glm::vec2 at = rect->anchoredPosition();
    EXPECT_NEAR(at.x, -25.0f, 1e-3f);
    // Slots are 35 units apart going down: -51.3 for the first shown card, -86.3 for the second,
    // -121.3 for the third. A hidden card leaves the loop earlier and uses up no slot.
    EXPECT_NEAR(at.y, -51.3f - 35.0f * static_cast<float>(index++), 1e-3f) << card->getCardName();
  }
  // At least one card has to be hidden, otherwise the positions above would say nothing about
  // closing gaps.
  EXPECT_LT(index, palette.getCardCount());
  EXPECT_TRUE(runtime.findObject("Canvas/cargo count")->activeSelf());
}

}  // namespace
