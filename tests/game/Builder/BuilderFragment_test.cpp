// The ship fragment: loaded over the grid, dragged by whole cells in mode 5, committed at its
// offset or dropped by the fragment panel.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/GridLayer.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Builder/BuilderPartsSelector.h"
#include "game/Pooler/2D/ShipGridView.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace {

using builder_test::BuilderScene;
using builder_test::kBattery;
using builder_test::kPropeller;
using builder_test::kSteel;
using game::Builder;
using game::IPoint;

// Stores the blocks as the design "frag" and empties the grid again.
void storeFragment(BuilderScene& s, const std::vector<std::pair<int, IPoint>>& blocks) {
  // Blocks are created straight on the grid, past the stock and the unlock rules, so even a locked
  // block can be stored.
  for (const auto& [id, at] : blocks) s.grid().createBlock(at, s.type(id), false);
  // A failed ASSERT returns from this helper alone; the calling test goes on and fails at its own
  // loadParts.
  ASSERT_FALSE(s.builder->saveBlocks("frag").empty());
  s.builder->clearMap();
}

// A drag in mode 5 from one cell to another.
void drag(BuilderScene& s, IPoint from, IPoint to) {
  // The offset changes by the difference between the two cells, not by where the pointer ends.
  // Successive drags add up, and each can start from the same cell.
  s.press(from);
  s.hold(to);
  s.release(to);
}

// The parent of the fragment's drawing: one child while a fragment is shown, none when it is gone.
// Its position carries the drag offset.
engine::GameObject& partsMap(BuilderScene& s) { return *s.builder->partsParentObject.get(); }

// Follows one fragment from loading to commit. Until confirm, the grid holds nothing of it: the
// blocks are in the builder's records and in a separate view under the parts object.
TEST(BuilderFragment, IsShownOffTheGridDraggedByCellsAndConfirmedAtItsOffset) {
  BuilderScene s;
  storeFragment(s, {{kSteel, {50, 50}}, {kBattery, {51, 50}}});
  s.put(kSteel, {53, 47});  // under the fragment's landing place: replaced

  ASSERT_TRUE(s.builder->loadParts("frag"));
  EXPECT_TRUE(Builder::isLoadParts);
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_MOVE_PARTS);
  EXPECT_TRUE(s.builder->bpSelector->isShown());
  EXPECT_EQ(s.builder->bpSelector->subname(), "frag");
  EXPECT_EQ(s.idAt({50, 50}), -1) << "the fragment is not in the grid";
  ASSERT_EQ(partsMap(s).childCount(), 1);
  auto* view = partsMap(s).child(0)->getComponent<game::ShipGridView>();
  ASSERT_NE(view, nullptr);
  // The view uses the design's own coordinates, so the cells stay at (50, 50) and (51, 50) however
  // far the fragment is dragged. Moving it shifts the parent object, not the cells.
  EXPECT_TRUE(view->layer()->cell(50, 50).flags & engine::GridLayer::kVisible);
  EXPECT_FALSE(view->layer()->cell(52, 50).flags & engine::GridLayer::kVisible);

  drag(s, {70, 70}, {72, 70});  // two cells right
  drag(s, {70, 70}, {71, 67});  // and one more right, three down
  // The two drags add up: (2, 0) + (1, -3) = (3, -3).
  EXPECT_EQ(s.builder->partsOffset(), IPoint(3, -3));
  EXPECT_EQ(s.input->lastPartsCoor, IPoint(3, -3));
  const glm::vec3 at = partsMap(s).transform()->localPosition();
  // One cell is 0.16 units wide, so three cells right and three down give (0.48, -0.48).
  EXPECT_FLOAT_EQ(at.x, 3 * 0.16f);
  EXPECT_FLOAT_EQ(at.y, -3 * 0.16f);
  EXPECT_EQ(s.idAt({50, 50}), -1) << "dragging writes nothing";

  s.builder->bpSelector->onConfirmButtonClick();
  // Each stored cell lands at its own place plus the offset: (50, 50) becomes (53, 47) and (51,
  // 50) becomes (54, 47).
  EXPECT_EQ(s.idAt({53, 47}), kSteel);
  EXPECT_EQ(s.idAt({54, 47}), kBattery);
  EXPECT_EQ(s.idAt({50, 50}), -1);
  EXPECT_FALSE(Builder::isLoadParts);
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_VIEW);
  EXPECT_FALSE(s.builder->bpSelector->isShown());
  // The drawing is removed with a frame, not inside the confirm call, so one has to run before the
  // children are counted.
  s.runtime.runFrame(0.0f);
  EXPECT_EQ(partsMap(s).childCount(), 0) << "the fragment's drawing is gone";

  // The next fragment starts where this one was committed.
  ASSERT_TRUE(s.builder->loadParts("frag"));
  EXPECT_EQ(s.builder->partsOffset(), IPoint(3, -3));
}

TEST(BuilderFragment, CancelLeavesTheGridAsItWas) {
  BuilderScene s;
  storeFragment(s, {{kSteel, {50, 50}}, {kSteel, {51, 50}}});
  s.put(kBattery, {52, 50});
  // Comparing the whole design text catches a change in any cell, not just in those the fragment
  // covers.
  const std::string before = game::ShipDesign::fromGrid(s.grid()).toText();
  ASSERT_TRUE(s.builder->loadParts("frag"));
  drag(s, {70, 70}, {71, 70});
  s.builder->bpSelector->onCancelButtonClick();
  EXPECT_EQ(game::ShipDesign::fromGrid(s.grid()).toText(), before);
  EXPECT_FALSE(Builder::isLoadParts);
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_VIEW);
  EXPECT_EQ(s.builder->bpSelector->subname(), "x");
  EXPECT_FALSE(s.builder->bpSelector->isShown());
}

TEST(BuilderFragment, LoadButtonsAndASecondFragmentWaitWhileOneIsShown) {
  BuilderScene s;
  storeFragment(s, {{kSteel, {50, 50}}});
  ASSERT_TRUE(s.builder->loadParts("frag"));
  // A made-up entry shows whether a refused button touched the listing; an empty list couldn't
  // tell "left alone" from "cleared".
  s.builder->loadListing = {"untouched"};
  EXPECT_FALSE(s.builder->onLoadButtonClick());
  EXPECT_FALSE(s.builder->onPartsButtonClick());
  EXPECT_FALSE(s.builder->onDpartsButtonClick());
  EXPECT_EQ(s.builder->loadListing, std::vector<std::string>{"untouched"});
  EXPECT_FALSE(s.builder->loadParts("frag"));
  EXPECT_EQ(partsMap(s).childCount(), 1);

  s.builder->bpSelector->onCancelButtonClick();
  EXPECT_TRUE(s.builder->onLoadButtonClick());
  EXPECT_EQ(s.builder->loadListing, std::vector<std::string>{"frag"});
}

TEST(BuilderFragment, APanWhileAFragmentIsShownReturnsToMode5) {
  BuilderScene s;
  engine::GameObject* camera = engine::GameObject::create("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>();
  storeFragment(s, {{kSteel, {50, 50}}});
  // Starts from delete mode so that a switch to view mode is visible. The same pan is then
  // repeated with a fragment shown, and the outcome differs.
  Builder::changeMode(Builder::MODE_DELETE);
  game::BuilderPointer pan;
  pan.cell = IPoint{60, 60};
  pan.primaryHeld = true;
  // Two touches with the primary held is what makes this a pan instead of a press on the cell.
  pan.touchCount = 2;
  s.input->apply(*s.builder, pan);
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_VIEW) << "no fragment: a pan leaves view mode";
  ASSERT_TRUE(s.builder->loadParts("frag"));
  s.input->apply(*s.builder, pan);
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_MOVE_PARTS);
}

// The editable area runs from 7 to 193 on both axes, inside a larger grid. The stored pair sits on
// its left and right edges, so a shift of one cell already pushes one block out while the other
// must still be written.
TEST(BuilderFragment, CellsOffTheEditableAreaOrTheGridAreNeverWritten) {
  struct Case {
    const char* name;
    IPoint drag;
    std::vector<IPoint> written;  // of the fragment's cells (7, 100) and (193, 100) moved
  } cases[] = {
      {"in place: both edges of the area", {0, 0}, {{7, 100}, {193, 100}}},
      {"one left: x 6 is off the area", {-1, 0}, {{192, 100}}},
      {"one right: x 194 is off the area", {1, 0}, {{8, 100}}},
      {"up to the top edge: y 193 is on the area", {0, 93}, {{7, 193}, {193, 193}}},
      {"past the top edge: y 194 is off", {0, 94}, {}},
      {"far right: x 293 is off the grid", {100, 0}, {{107, 100}}},
      {"far left: x -93 is off the grid", {-100, 0}, {{93, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuilderScene s;
    storeFragment(s, {{kSteel, {7, 100}}, {kSteel, {193, 100}}});
    ASSERT_TRUE(s.builder->loadParts("frag"));
    // The drag runs inside the area, in steps the pointer can make.
    IPoint moved{0, 0};
    // Long moves are cut into drags of at most 50 cells: 94 becomes 50 + 44. Starting from (100,
    // 100), the pointer then stays between 50 and 150, within the area, even when the fragment
    // itself leaves it.
    while (moved != c.drag) {
      const IPoint step{std::clamp(c.drag.x - moved.x, -50, 50), std::clamp(c.drag.y - moved.y, -50, 50)};
      drag(s, {100, 100}, IPoint{100, 100} + step);
      moved = moved + step;
    }
    ASSERT_EQ(s.builder->partsOffset(), c.drag);
    // The return value counts the cells written, so dropped cells lower it; two cells past the top
    // edge give 0.
    EXPECT_EQ(s.builder->drawPartsToMap(), static_cast<int>(c.written.size()));
    s.builder->clearPartsMap();
    const game::ShipDesign after = game::ShipDesign::fromGrid(s.grid());
    ASSERT_EQ(after.records.size(), c.written.size());
    // Compared by index, so the expected cells must be listed in the order in which fromGrid
    // records them, left one first.
    for (size_t i = 0; i < c.written.size(); ++i) EXPECT_EQ(after.records[i].coor, c.written[i]);
  }
}

TEST(BuilderFragment, AMachineCommittedOverItselfLandsWhole) {
  // A 3 x 5 propeller on the grid and the same machine in the fragment, one cell to the right
  // of it: the old machine goes, the fragment's lands with its origin intact.
  BuilderScene s;
  s.choose(kPropeller);
  s.press({50, 50});
  s.release({50, 50});  // origin (48, 49)
  ASSERT_EQ(s.idAt({48, 49}), kPropeller);
  ASSERT_FALSE(s.builder->saveBlocks("frag").empty());
  ASSERT_TRUE(s.builder->loadParts("frag"));
  drag(s, {70, 70}, {71, 70});
  // All 3 x 5 = 15 cells count as written, though ten of them overlap the old machine. Removing
  // the old one must not take fragment cells that have already landed.
  EXPECT_EQ(s.builder->drawPartsToMap(), 15);
  s.builder->clearPartsMap();
  // The old machine covered x 48 to 50 and the new one covers 49 to 51, so column 48 alone ends up
  // empty.
  for (int x = 48; x <= 51; ++x)
    for (int y = 49; y <= 53; ++y) EXPECT_EQ(s.idAt({x, y}), x == 48 ? -1 : kPropeller) << x << "," << y;
  auto* origin = dynamic_cast<game::LargeBlock*>(s.grid().getBlock(49, 49));
  ASSERT_NE(origin, nullptr);
  EXPECT_TRUE(origin->isOrigin());
  EXPECT_FALSE(origin->getIsBroken());
}

TEST(BuilderFragment, CommitsWhatWasShownEvenWhenTheFileChangedMeanwhile) {
  BuilderScene s(/*career=*/true);
  int locked = -1, unlocked = -1;
  for (int id = 1; id < s.registry().getBlockCount(); ++id) {
    // Large blocks are passed over because the two picks go into neighbouring cells and must not
    // overlap.
    if (!s.registry().getBlockById(id) || s.type(id).isLargerBlock()) continue;
    // The reference chooses which of the two variables this id may fill; the first match of each
    // kind is kept.
    int& slot = s.registry().getIsUnlock(id) ? unlocked : locked;
    if (slot < 0) slot = id;
  }
  ASSERT_GE(locked, 0);
  ASSERT_GE(unlocked, 0);
  storeFragment(s, {{unlocked, {50, 50}}, {locked, {51, 50}}});
  ASSERT_TRUE(s.builder->loadParts("frag"));
  EXPECT_EQ(s.toast(), game::ILang::get("Ununlocked blocks in the save have been automatically deleted"));
  ASSERT_EQ(s.builder->partsRecords().size(), 1u);
  // With the file gone, a confirm that read the design again would have nothing to place. The
  // commit has to come from the records filtered at loading.
  std::filesystem::remove(game::ShipDesign::pathOf(game::GamePath::shipsFolder, "frag"));
  s.builder->bpSelector->onConfirmButtonClick();
  EXPECT_EQ(s.idAt({50, 50}), unlocked);
  EXPECT_EQ(s.idAt({51, 50}), -1) << "a locked block dropped from the fragment stays out";
}

TEST(BuilderFragment, AMissingDesignShowsNoFragment) {
  BuilderScene s;
  EXPECT_FALSE(s.builder->loadParts("nothing here"));
  EXPECT_FALSE(Builder::isLoadParts);
  EXPECT_EQ(partsMap(s).childCount(), 0);
}

}  // namespace

namespace {

TEST(BuilderGridView, SelectedBlockIsLighterAndOnlyTheEditableAreaIsFramed) {
  BuilderScene s;
  s.put(kSteel, {50, 50});
  s.put(kSteel, {51, 50});
  s.builder->setSelectBlock(s.grid().getBlock(50, 50));
  auto* view = engine::GameObject::create("view")->addComponent<game::ShipGridView>();
  const game::BlocksEngine& grid = s.grid();
  // The view asks the callback what each cell shows, so it needs no knowledge of the grid itself.
  view->drawTypes(
      grid.getMapSize(), [&](IPoint c) { return game::ShipGridView::shownAs(grid.getBlock(c.x, c.y)); },
      Builder::gridLook());
  const engine::GridLayer& layer = *view->layer();
  const auto shown = [&](int x, int y) {
    return (layer.cell(x, y).flags & engine::GridLayer::kVisible) != 0;
  };
  const game::BlockSpriteSheet* steel = s.grid().getBlock(51, 50)->getSprites();
  EXPECT_EQ(layer.cell(51, 50).sprite, view->paletteIndex(steel, 0));
  // The third argument asks for the lighter variant of the same tile, which has a palette entry of
  // its own. Selection therefore changes the cell's sprite index, not a flag.
  EXPECT_EQ(layer.cell(50, 50).sprite, view->paletteIndex(steel, 0, true))
      << "the selected steel is washed lighter";
  EXPECT_NE(layer.cell(50, 50).sprite, layer.cell(51, 50).sprite);
  struct Edge {
    IPoint cell;
    bool framed;
  } edges[] = {{{6, 50}, false}, {{7, 50}, true}, {{193, 193}, true}, {{194, 193}, false}, {{100, 6}, false}};
  // Both sides of the border carry the empty tile; the visible flag alone separates 7 and 193,
  // which are framed, from 6 and 194, which are not.
  for (const Edge& e : edges) {
    EXPECT_EQ(shown(e.cell.x, e.cell.y), e.framed) << e.cell.toString();
    EXPECT_EQ(layer.cell(e.cell.x, e.cell.y).sprite, view->emptyTile()) << e.cell.toString();
  }
}

TEST(BuilderGridView, CellsShowTheTileAndTurnTheirBlocksShow) {
  BuilderScene s;
  s.put(kPropeller, {60, 60});               // 3 x 5
  game::Block* motor = s.put(87, {70, 60});  // smallElectorEngine, 3 x 1, mirrored from 6
  motor->onRotateButtonClick();              // mirrored
  game::Block* pump = s.put(10, {80, 60});   // a pump, turned twice
  pump->onRotateButtonClick();
  pump->onRotateButtonClick();
  // Tiles are numbered row by row from the top, so in the 3 x 5 propeller offset (dx, dy) shows (4
  // - dy) * 3 + dx: the origin gives 12 and (1, 4) gives 1. The mirrored motor uses tiles 6 to 8
  // with no turn, while the pump keeps tile 0 and reports two quarter turns.
  struct Case {
    IPoint cell;
    int sprite, turns;
  } cases[] = {
      {{60, 60}, 12, 0},  // the propeller's origin: bottom row, left
      {{61, 64}, 1, 0},   // offset (1, 4): top row
      {{70, 60}, 6, 0},   // the mirrored motor
      {{72, 60}, 8, 0},  {{80, 60}, 0, 2},
  };
  for (const Case& c : cases) {
    const auto look = game::ShipGridView::shownAs(s.grid().getBlock(c.cell.x, c.cell.y));
    EXPECT_EQ(look.sprite, c.sprite) << c.cell.toString();
    EXPECT_EQ(look.quarterTurns, c.turns) << c.cell.toString();
  }
  EXPECT_EQ(game::ShipGridView::shownAs(nullptr).block, nullptr);
}

}  // namespace
