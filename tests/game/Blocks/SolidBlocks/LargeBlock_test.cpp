/*
 * Checks turnable blocks, large machines made of many cells, and machines that can be mirrored, on
 * small grids that start in builder mode. A test usually places a machine through its placement
 * hook, acts on one cell, and then reads other cells back to see that the whole machine followed.
 * Side effects are read from the grid's helpers: the registry's count of consumed blocks, the
 * builder's list of deletions, the sea's recount counter and the sprite of a cell object. Each
 * test has its own grid, but the last placement direction is static and outlives it.
 */
#include "game/Blocks/SolidBlocks/LargeBlock.h"

#include <gtest/gtest.h>

#include "game/Utils/Lang/ILang.h"
#include "tests/game/Blocks/SolidBlocks/SolidTestTypes.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::IPoint;
using game::LargeBlock;
using game::LargeFlipBlock;
using game::RotationBlock;
using solid_test::SolidGrid;

// These ids have to match the ones SolidGrid registers for its pump and its three large types.
constexpr int kPropeller = 9, kPump = 10, kElector = 21, kSteamEngine = 67;

// Places one cell the way the builder does: the block goes into the tapped cell, then its
// placement hook runs.
Block* place(SolidGrid& g, int id, IPoint at) {
  Block* b = g.engine.createBlockBase(at, *g.registry.getBlockById(id), true);
  b->onBuilderModeCreated();
  // The cell is read again because the hook may already have taken the block out, as it does for a
  // refused machine. The result is then null, and the pointer from the creation call must not be
  // used.
  return g.engine.getBlock(at);
}

// Gives null both for an empty cell and for a block of another type, so callers that dereference
// the result directly rely on the cell holding a machine part.
LargeBlock* large(SolidGrid& g, IPoint c) { return dynamic_cast<LargeBlock*>(g.engine.getBlock(c)); }

// ---- rotation ---------------------------------------------------------------------------

TEST(RotationBlock, PlacementFacesTheWayThePlayerLastTurnedOne) {
  // The static direction may still hold a turn from an earlier test. The value -10 puts it back to
  // "never turned", and the last line of the test does the same for the tests that follow.
  RotationBlock::lastPlaceDir = -10;
  SolidGrid g;
  auto* first = dynamic_cast<RotationBlock*>(place(g, kPump, {5, 5}));
  EXPECT_EQ(first->getDir(), 0);                             // no turn since start: up
  for (int i = 0; i < 3; ++i) first->onRotateButtonClick();  // up -> right -> down -> left
  EXPECT_EQ(first->getDir(), 3);
  // The direction is kept twice, in the block and as the rotation of its cell object, and both
  // have to agree.
  EXPECT_EQ(g.cells.find(first->getBlockObject())->rotation, 3);
  auto* second = dynamic_cast<RotationBlock*>(place(g, kPump, {7, 5}));
  EXPECT_EQ(second->getDir(), 3);
  first->onRotateButtonClick();
  EXPECT_EQ(first->getDir(), 0);  // left -> up
  RotationBlock::lastPlaceDir = -10;
}

TEST(RotationBlock, SidesInTheBlocksFrameTurnIntoGridDirections) {
  SolidGrid g;
  auto* pump = g.put<RotationBlock>(kPump, {5, 5});
  struct Case {
    // The expected grid direction is (dir + side) modulo 4, with 0 up, 1 right, 2 down and 3 left.
    // Facing down (2), the block's left side (3) gives 5, which wraps to 1, right.
    int dir, side, grid;
  } cases[] = {{1, 0, 1}, {2, 3, 1}, {0, 2, 2}, {3, 1, 0}};
  for (const Case& c : cases) {
    pump->setDir(c.dir);
    EXPECT_EQ(pump->getRelativeDir(c.side), c.grid) << c.dir << "/" << c.side;
  }
  pump->setDir(1);
  EXPECT_EQ(pump->getRelativeDirPoint(0), IPoint(6, 5));
}

TEST(RotationBlock, ARetiredBlockGivesItsCellObjectBackUpright) {
  SolidGrid g;
  auto* pump = g.put<RotationBlock>(kPump, {5, 5});
  // This reference keeps the block alive after its removal, so that its direction can still be
  // read through the raw pointer.
  BlockPtr keep = g.engine.getBlockRef({5, 5});
  pump->setDir(2);
  // The cell object's id is noted before the removal, since it is looked up again once the block
  // has left the grid.
  const game::CellObjectId obj = pump->getBlockObject();
  g.engine.removeBlock({5, 5});
  EXPECT_EQ(pump->getDir(), 0);
  EXPECT_EQ(g.cells.find(obj)->rotation, 0);
}

// ---- placement --------------------------------------------------------------------------

TEST(LargeBlockPlacement, A3x5PropellerCoversItsRectangleWithTiles) {
  SolidGrid g;
  place(g, kPropeller, {10, 20});
  for (int x = 10; x <= 12; ++x)
    for (int y = 20; y <= 24; ++y) {
      LargeBlock* cell = large(g, {x, y});
      ASSERT_NE(cell, nullptr) << x << "," << y;
      // Offsets count from the tapped cell, which is the lower left corner: cell (12, 24) of a
      // machine at (10, 20) has offset (2, 4).
      EXPECT_EQ(cell->getOffset(), IPoint(x - 10, y - 20));
      EXPECT_FALSE(cell->getIsBroken());
      // The set-up hook has to run exactly once on each cell, not once for the machine.
      EXPECT_EQ(static_cast<solid_test::Propeller*>(cell)->initFinished, 1);
    }
  EXPECT_EQ(g.sprite(*large(g, {11, 24})), 1);   // offset (1, 4): 1 + 3 x 0
  EXPECT_EQ(g.sprite(*large(g, {10, 20})), 12);  // the origin: 0 + 3 x 4
  // Tiles are numbered from the top row down, while y grows upwards: the tile is x + width x
  // (height - 1 - y). Offset (2, 2) gives 2 + 3 x 2 = 8.
  EXPECT_EQ(g.sprite(*large(g, {12, 22})), 8);
  EXPECT_EQ(g.registry.consumed[kPropeller], 15);
  EXPECT_EQ(large(g, {12, 24})->getBlockCount(), 15);
  EXPECT_FLOAT_EQ(large(g, {12, 24})->getEfficiency(), 1.0f);
  // The cells just beyond the right and top edges stay empty.
  EXPECT_EQ(g.engine.getBlock({13, 20}), nullptr);
  EXPECT_EQ(g.engine.getBlock({10, 25}), nullptr);
}

TEST(LargeBlockPlacement, ABlockInTheWayRefusesThePlacementUnlessCoverModeIsOn) {
  SolidGrid g;
  // The steel sits at offset (1, 2) of the coming 3 x 3 machine, not in the tapped cell, so the
  // whole rectangle has to be looked at before the machine is accepted.
  g.put(2, {11, 22});
  place(g, kSteamEngine, {10, 20});
  EXPECT_EQ(g.engine.getBlock({10, 20}), nullptr);  // taken back at once
  EXPECT_EQ(g.engine.getBlock({11, 22})->blockId, 2);
  EXPECT_EQ(g.registry.consumed[kSteamEngine], 0);

  g.builder.cover = true;
  place(g, kSteamEngine, {10, 20});
  EXPECT_EQ(large(g, {11, 22})->getOffset(), IPoint(1, 2));
  EXPECT_EQ(g.registry.consumed[kSteamEngine], 9);
  // The steel was put on the grid without being booked, so giving it back takes its count from 0
  // to -1.
  EXPECT_EQ(g.registry.consumed[2], -1);  // the covered steel was given back
}

TEST(LargeBlockPlacement, AMachineThatDoesNotFitInTheGridIsRefused) {
  SolidGrid g({40, 40});
  // With cover mode on, a block in the way cannot be the reason for the refusal. The machine needs
  // columns 38 to 40, and the grid ends at 39.
  g.builder.cover = true;
  place(g, kPropeller, {38, 10});
  for (int x = 38; x < 40; ++x) EXPECT_EQ(g.engine.getBlock({x, 10}), nullptr);
  EXPECT_EQ(g.registry.consumed[kPropeller], 0);
}

// ---- deletion ---------------------------------------------------------------------------

TEST(LargeBlockDeletion, DeletingAnyCellRemovesTheWholeMachine) {
  // The far corner, the origin and the middle cell are tapped in turn, each on a fresh grid.
  for (IPoint tapped : {IPoint{12, 24}, IPoint{10, 20}, IPoint{11, 22}}) {
    SolidGrid g;
    place(g, kPropeller, {10, 20});
    g.put(2, {13, 20});  // a neighbour that stays
    g.builder.delBlock(g.engine, tapped);
    for (int x = 10; x <= 12; ++x)
      for (int y = 20; y <= 24; ++y) EXPECT_EQ(g.engine.getBlock({x, y}), nullptr) << x << "," << y;
    EXPECT_EQ(g.engine.getBlock({13, 20})->blockId, 2);
    EXPECT_EQ(g.registry.consumed[kPropeller], 0);  // 15 booked, 15 given back
    EXPECT_EQ(g.builder.deleted.size(), 15u);
  }
}

// ---- sea scene --------------------------------------------------------------------------

TEST(LargeBlockSea, MeltingCellsBreaksTheMachineOnce) {
  SolidGrid g;
  place(g, kSteamEngine, {10, 20});
  // The machine is placed in builder mode and the sea is turned on afterwards, so the start-up
  // hook has to be called by hand on each cell.
  g.sea.freedom = true;
  for (int x = 10; x <= 12; ++x)
    for (int y = 20; y <= 22; ++y) large(g, {x, y})->onPoolerModeInitFinish();
  LargeBlock* origin = large(g, {10, 20});
  EXPECT_EQ(origin->blockCount, 9);
  BlockPtr keep = g.engine.getBlockRef({10, 20});
  // Taken after start-up, so that only recounts caused by the melting would show.
  const int recounts = g.sea.maxAirRecounts;

  for (IPoint c : {IPoint{12, 22}, IPoint{11, 21}}) {
    // The cell is replaced in the grid during its own update, and this reference keeps the old
    // block alive until the update returns. 1600 lies above the melting point of 1535.
    BlockPtr cell = g.engine.getBlockRef(c);
    cell->setTemperature(1600);
    cell->update(g.engine);
    EXPECT_EQ(g.engine.getBlock(c)->getName(), "steelLiquid");
  }
  // Two cells melted, yet the count fell only from 9 to 8: the first loss breaks the machine, and
  // the second is no longer counted.
  EXPECT_EQ(origin->blockCount, 8);
  EXPECT_TRUE(origin->getIsBroken());
  EXPECT_TRUE(large(g, {12, 21})->getIsBroken());
  EXPECT_EQ(large(g, {12, 21})->getOrgBlock(), nullptr);
  EXPECT_EQ(g.sea.maxAirRecounts, recounts);  // no air recount for large blocks
}

TEST(LargeBlockSea, TheOriginRecountsItsCellsAtStart) {
  SolidGrid g;
  place(g, kSteamEngine, {10, 20});
  g.builder.delBlock(g.engine, {0, 0});  // an empty cell: nothing happens
  g.engine.removeBlock({11, 21});        // a cell lost without the builder
  LargeBlock* origin = large(g, {10, 20});
  origin->onPoolerModeInitFinish();
  // The count comes from the cells still present, 9 - 1 = 8, and the far corner then reports the
  // machine's efficiency as 8/9.
  EXPECT_EQ(origin->blockCount, 8);
  EXPECT_NEAR(large(g, {12, 22})->getEfficiency(), 8.0f / 9.0f, 1e-6f);
}

TEST(LargeBlockShared, BindIdAndSettingValueLiveOnTheOrigin) {
  SolidGrid g;
  place(g, kSteamEngine, {10, 20});
  LargeBlock* corner = large(g, {12, 22});
  // Both values are set through a corner cell but stored on the origin, so the corner's own field
  // stays 0 while the other cells read the origin's values.
  corner->setBindId(game::BindId::Up);
  corner->setSettingValue(7);
  LargeBlock* origin = large(g, {10, 20});
  EXPECT_EQ(origin->currentBindId, 1);
  EXPECT_EQ(origin->currentSettingValue, 7);
  EXPECT_EQ(corner->currentSettingValue, 0);
  EXPECT_EQ(large(g, {11, 21})->getCurrentBindId(), 1);
  EXPECT_EQ(large(g, {11, 21})->getCurrentSettingValue(), 7);
  origin->setIsBroken(true);
  EXPECT_EQ(corner->getCurrentBindId(), 0);  // a broken machine's cells read 0
  EXPECT_EQ(corner->getCurrentSettingValue(), 0);
  EXPECT_EQ(origin->getCurrentBindId(), 1);
}

TEST(LargeBlockInfo, TheInfoTextGivesTheWholeMachinesMass) {
  SolidGrid g;
  place(g, kSteamEngine, {10, 20});
  const std::string text = large(g, {10, 20})->getBasicInformation();
  std::string mass = ":";
  mass += game::floatText(large(g, {10, 20})->getMass() * 9);
  EXPECT_EQ(text.substr(text.size() - mass.size()), mass);
  // The first and last position of the label are the same, so the mass of a single cell is not
  // listed beside the machine's.
  EXPECT_EQ(text.find(game::ILang::get("Mass", "menu")), text.rfind(game::ILang::get("Mass", "menu")));
  EXPECT_EQ(large(g, {10, 20})->getTotalPrice(), large(g, {10, 20})->getPrice() * 9);
}

// ---- mirroring --------------------------------------------------------------------------

TEST(LargeFlipBlock, TheMirrorButtonOnAnyCellSwitchesEveryTile) {
  SolidGrid g;
  place(g, kElector, {10, 20});
  auto tiles = [&] {
    std::vector<int> out;
    // Reading from the top row down and from left to right follows the tile numbering, so an
    // unmirrored 5 x 3 machine reads 0 to 14.
    for (int y = 22; y >= 20; --y)
      for (int x = 10; x <= 14; ++x) out.push_back(g.sprite(*g.engine.getBlock(x, y)));
    return out;
  };
  std::vector<int> plain(15), mirrored(15);
  // The mirrored pictures start at 16, the number this type passes to its flip set-up, so tile 14
  // becomes 30.
  for (int i = 0; i < 15; ++i) plain[i] = i, mirrored[i] = 16 + i;
  EXPECT_EQ(tiles(), plain);
  g.engine.getBlock(13, 21)->onRotateButtonClick();
  EXPECT_EQ(tiles(), mirrored);
  EXPECT_TRUE(dynamic_cast<LargeFlipBlock*>(g.engine.getBlock(10, 22))->getIsFlip());
  g.engine.getBlock(10, 20)->onRotateButtonClick();
  EXPECT_EQ(tiles(), plain);
}

TEST(LargeFlipBlock, AMirrorRequestWithoutOriginDoesNothing) {
  SolidGrid g;
  place(g, kSteamEngine, {10, 20});
  // Removing the origin through the engine leaves the other cells standing, which deleting through
  // the builder would not.
  g.engine.removeBlock({10, 20});
  g.engine.getBlock(12, 22)->onRotateButtonClick();
  EXPECT_FALSE(dynamic_cast<LargeFlipBlock*>(g.engine.getBlock(12, 22))->getIsFlip());
  EXPECT_EQ(g.sprite(*g.engine.getBlock(12, 22)), 2);
}

}  // namespace
