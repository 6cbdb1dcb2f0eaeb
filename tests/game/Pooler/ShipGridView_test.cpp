// The 2D block view: cell objects land in the grid cell under their position, leave it when they
// move or are parked, and a dead id no longer draws. No GL needed: the layer's cells are data.
#include "game/Pooler/2D/ShipGridView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "game/Blocks/BlockSpriteSheet.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Sets up a view of 20 by 10 cells and a sheet whose texture path leads to no picture. The tests
// place cell objects through the view and then read the grid layer's cells, so what would be drawn
// can be checked as plain data.
class ShipGridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = engine::GameObject::create("2D Builder Map")->addComponent<ShipGridView>();
    view->setMapSize({20, 10});
    sheet.texturePath = "blocks/nothing here";
    sheet.tiles = BlockSpriteSheet::cutTiles(32, 16);
  }
  // Turns a cell into the position the view expects, with cell (10, 5), the middle of the map, at
  // the origin. For example, at(3, 4) lies 7 cells to the left and 1 below.
  static glm::vec3 at(int x, int y) {
    return {(x - 10) * BlocksEngine::kCellSize, (y - 5) * BlocksEngine::kCellSize, 0};
  }
  engine::GridLayer::Cell cell(int x, int y) const { return view->layer()->cell(x, y); }
  // Reads only the visible flag; a cell that an object has left must have it cleared.
  bool shown(int x, int y) const { return cell(x, y).flags & engine::GridLayer::kVisible; }

  engine::Runtime rt;
  ShipGridView* view = nullptr;
  BlockSpriteSheet sheet;
};

TEST_F(ShipGridViewTest, ObjectsShowInTheCellUnderThemAndLeaveWhenMoved) {
  const CellObjectId a = view->createCellObject();
  view->setSprite(a, &sheet, 1);
  view->setTint(a, {1, 0, 0, 1});
  view->setRotation(a, 1);  // a quarter turn clockwise is three counter-clockwise
  view->setPosition(a, at(3, 4));
  ASSERT_TRUE(shown(3, 4));
  EXPECT_EQ(cell(3, 4).tint.r, 255);
  EXPECT_EQ(cell(3, 4).tint.g, 0);
  // The layer counts turns the other way round, so 1 clockwise turn is stored as 4 - 1 = 3.
  EXPECT_EQ(cell(3, 4).flags & engine::GridLayer::kRotationMask, 3);
  view->setPosition(a, at(4, 4));
  EXPECT_FALSE(shown(3, 4));
  EXPECT_TRUE(shown(4, 4));
  view->setPosition(a, BlocksEngine::unVisVertor);  // parked: off the grid
  EXPECT_FALSE(shown(4, 4));
  // Brought back onto the grid first, so that the last check depends on setVisible and not on the
  // parking before it.
  view->setPosition(a, at(4, 4));
  view->setVisible(a, false);
  EXPECT_FALSE(shown(4, 4));
}

// An id is a slot index plus a generation. The slot is handed out again, so the old and new ids
// share an index and only the generation tells them apart. A late call with the old id must
// therefore do nothing, or it would move the new object.
TEST_F(ShipGridViewTest, ADestroyedObjectStopsDrawingAndItsIdStaysDead) {
  const CellObjectId a = view->createCellObject();
  view->setSprite(a, &sheet, 0);
  view->setPosition(a, at(0, 0));
  view->destroyCellObject(a);
  EXPECT_FALSE(view->isAlive(a));
  EXPECT_FALSE(shown(0, 0));
  const CellObjectId b = view->createCellObject();  // reuses the slot, new generation
  EXPECT_EQ(b.index, a.index);
  view->setPosition(a, at(1, 1));
  EXPECT_FALSE(shown(1, 1));
  EXPECT_TRUE(view->isAlive(b));
}

// The grid may go on calling its cell layer after the scene has destroyed the view. The link stays
// valid as an object: it then reports ids as dead, ignores moves and hands out a null id.
TEST_F(ShipGridViewTest, TheGridsLinkDoesNothingOnceTheViewIsGone) {
  IBlockCellLayer& link = ShipGridView::link(view);
  const CellObjectId a = link.createCellObject();
  EXPECT_TRUE(link.isAlive(a));
  rt.destroyImmediate(view->gameObject());
  EXPECT_FALSE(link.isAlive(a));
  link.setPosition(a, at(2, 2));  // must not reach the dead view
  EXPECT_TRUE(link.createCellObject().isNull());
}

// Sprites 0 and 1 differ on the sheet, yet both cells must end up with the same plain tile and the
// layer with a single sprite. The capture starts before the first setSprite, so a failed search
// for the picture would show up in the log.
TEST_F(ShipGridViewTest, ASheetWithoutAPictureShowsOnePlainTileWithoutLookingForOne) {
  testing_support::LogCapture log;
  const CellObjectId a = view->createCellObject(), b = view->createCellObject();
  view->setSprite(a, &sheet, 0);
  view->setSprite(b, &sheet, 1);
  view->setPosition(a, at(1, 1));
  view->setPosition(b, at(2, 1));
  EXPECT_EQ(cell(1, 1).sprite, cell(2, 1).sprite);
  EXPECT_EQ(view->layer()->sprites().size(), 1u);
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
}

// Tiles are numbered from the top row while oy counts from the bottom. For the 3 by 5 propeller,
// (1, 4) gives (4 - 4) x 3 + 1 = 1 and (0, 0) gives 4 x 3 + 0 = 12. Offsets outside the machine
// are clamped: (9, -2) becomes (2, 0), so 12 + 2 = 14. A piece saved as broken ignores its offsets
// and shows tile 12.
TEST(ShipGridViewTypes, ASavedCellShowsTheTileAndTurnItsRecordKeeps) {
  std::shared_ptr<BlocksManager> registry = BlocksManager::shared();
  struct Case {
    const char* type;
    const char* record;
    int sprite, turns;
  } cases[] = {
      {"steel", R"({})", 0, 0},
      {"propeller", R"({"ox":1,"oy":4})", 1, 0},  // 3 x 5: the top row comes first
      {"propeller", R"({"ox":0,"oy":0})", 12, 0},
      {"propeller", R"({"ib":1,"ox":1,"oy":4})", 12, 0},  // saved broken: a piece on its own
      {"propeller", R"({"ox":9,"oy":-2})", 14, 0},        // held inside the machine
      {"electorEngine", R"({"ox":4,"oy":0,"isFlip":1})", 30, 0},
      {"electorEngine", R"({"ox":4,"oy":0})", 14, 0},
      {"pump", R"({"dir":3})", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.record);
    const Block& type = *registry->getBlockByName(c.type);
    const ShipGridView::TypeCell look = ShipGridView::savedAs(type, nlohmann::ordered_json::parse(c.record));
    // Compared by address: the result must point at the registry's own block type.
    EXPECT_EQ(look.block, &type);
    EXPECT_EQ(look.sprite, c.sprite);
    EXPECT_EQ(look.quarterTurns, c.turns);
  }
}

}  // namespace
