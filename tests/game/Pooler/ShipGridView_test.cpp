// The 2D block view: cell objects land in the grid cell under their position, leave it when they
// move or are parked, and a dead id no longer draws. No GL needed: the layer's cells are data.
#include "game/Pooler/2D/ShipGridView.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/Blocks/BlockSpriteSheet.h"
#include "game/Blocks/BlocksEngine.h"

using namespace game;

namespace {

class ShipGridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = engine::GameObject::create("2D Builder Map")->addComponent<ShipGridView>();
    view->setMapSize({20, 10});
    sheet.texturePath = "blocks/nothing here";
    sheet.tiles = BlockSpriteSheet::cutTiles(32, 16);
  }
  static glm::vec3 at(int x, int y) {
    return {(x - 10) * BlocksEngine::kCellSize, (y - 5) * BlocksEngine::kCellSize, 0};
  }
  engine::GridLayer::Cell cell(int x, int y) const { return view->layer()->cell(x, y); }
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
  EXPECT_EQ(cell(3, 4).flags & engine::GridLayer::kRotationMask, 3);
  view->setPosition(a, at(4, 4));
  EXPECT_FALSE(shown(3, 4));
  EXPECT_TRUE(shown(4, 4));
  view->setPosition(a, BlocksEngine::unVisVertor);  // parked: off the grid
  EXPECT_FALSE(shown(4, 4));
  view->setPosition(a, at(4, 4));
  view->setVisible(a, false);
  EXPECT_FALSE(shown(4, 4));
}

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

TEST_F(ShipGridViewTest, TheGridsLinkDoesNothingOnceTheViewIsGone) {
  IBlockCellLayer& link = ShipGridView::link(view);
  const CellObjectId a = link.createCellObject();
  EXPECT_TRUE(link.isAlive(a));
  rt.destroyImmediate(view->gameObject());
  EXPECT_FALSE(link.isAlive(a));
  link.setPosition(a, at(2, 2));  // must not reach the dead view
  EXPECT_TRUE(link.createCellObject().isNull());
}

}  // namespace
