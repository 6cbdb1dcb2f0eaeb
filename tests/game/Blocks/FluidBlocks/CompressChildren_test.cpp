#include "game/Blocks/FluidBlocks/CompressChildren.h"

#include <gtest/gtest.h>

#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"
#include "tests/support/FluidGridKit.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::GasBlock;
using game::IPoint;
using game::LiquidBlock;
using testing_support::SmallGrid;

BlockPtr child(SmallGrid& g, Block& holder) {
  return g.engine.createBlockWithNotPlace(g.registry.steel(), holder);
}

// Stacks are kept apart from the cells: each holder sees its own children in its own order.
TEST(CompressChildrenStore, EachHolderKeepsItsOwnStack) {
  SmallGrid g;
  auto* a = g.put<LiquidBlock>({3, 3}, g.registry.water());
  auto* b = g.put<LiquidBlock>({6, 3}, g.registry.water());
  BlockPtr a1 = child(g, *a), a2 = child(g, *a), b1 = child(g, *b);
  a->addCompressChild(a1);
  b->addCompressChild(b1);
  a->addCompressChild(a2);
  EXPECT_EQ(a->getCompressChildrenCount(), 2);
  EXPECT_EQ(b->getCompressChildrenCount(), 1);
  EXPECT_EQ(a->popLastCompressChild(), a2);
  EXPECT_EQ(b->popLastCompressChild(), b1);
  EXPECT_EQ(b->popLastCompressChild(), nullptr);
  // Emptied and filled again.
  b->addCompressChild(a2);
  EXPECT_EQ(b->popLastCompressChild(), a2);
  EXPECT_EQ(a->popLastCompressChild(), a1);
  EXPECT_FALSE(a->isHasCompressChildren());
}

// A phase change hands the stack on whole (liquid to gas here); the giver is left empty.
TEST(CompressChildrenStore, HandedOnWhole) {
  SmallGrid g;
  auto* w = g.put<LiquidBlock>({3, 3}, g.registry.water());
  auto* s = g.put<GasBlock>({6, 3}, g.registry.steam());
  BlockPtr k1 = child(g, *w), k2 = child(g, *w);
  w->addCompressChild(k1);
  w->addCompressChild(k2);
  s->setCompressChildren(w->compressChildren);
  EXPECT_EQ(w->getCompressChildrenCount(), 0);
  EXPECT_EQ(s->getCompressChildrenCount(), 2);
  EXPECT_EQ(s->popLastCompressChild(), k2);
  EXPECT_EQ(w->popLastCompressChild(), nullptr);
}

// A holder freed with children still pressed into it frees them too, cell objects and all.
TEST(CompressChildrenStore, FreedWithTheirHolder) {
  const long before = Block::liveCount();
  {
    SmallGrid g;
    const long placed = Block::liveCount();
    const size_t objects = g.cells.liveCount();
    auto* w = g.put<LiquidBlock>({3, 3}, g.registry.water());
    for (int i = 0; i < 3; ++i) w->addCompressChild(child(g, *w));
    EXPECT_EQ(Block::liveCount(), placed + 3);
    g.engine.removeBlock({3, 3});  // the water leaves the grid and is freed
    EXPECT_EQ(Block::liveCount(), placed);
    EXPECT_EQ(g.cells.liveCount(), objects);
  }
  EXPECT_EQ(Block::liveCount(), before);
}

}  // namespace
