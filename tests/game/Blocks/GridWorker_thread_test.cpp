#include <gtest/gtest.h>

#include "game/Blocks/GridWorker.h"
#include "tests/support/BlockTestKit.h"

namespace {

using game::Block;
using game::IRect;
using testing_support::KitGrid;

// A small ship: a steel hull around air, a hot spot inside, and cells the main pass
// replaces every tick while the worker moves heat between ticks.
void buildShip(KitGrid& g, const IRect& r) {
  g.fillAir(r);
  for (int x = r.x; x < r.x + r.with; ++x)
    for (int y = r.y; y < r.y + r.height; ++y) {
      const bool edge = x == r.x || y == r.y || x == r.x + r.with - 1 || y == r.y + r.height - 1;
      if (edge)
        g.engine.createBlock({x, y}, g.registry.border(), false)->setTemperature(25);
      else if (x == r.x + 1 || y == r.y + 1)
        g.engine.createBlock({x, y}, g.registry.steel(), false)->setTemperature(25);
    }
  g.engine.getBlock(r.x + 5, r.y + 5)->setTemperature(900);
}

void tick(KitGrid& g, const IRect& r, int n, game::GridWorker* worker) {
  // The main pass flips a few cells between steel and water so blocks come and go.
  const game::IPoint flip{r.x + 8, r.y + 8};
  Block* now = g.engine.getBlock(flip);
  g.engine.createBlock(flip, now->blockId == 2 ? g.registry.water() : g.registry.steel(), n % 3 == 0);
  g.engine.updata(r);
  if (worker)
    worker->runThreadPass(r);
  else
    g.engine.threadUpdata(r);
}

TEST(GridWorkerThread, HandOffGivesTheSameGridAsOneThread) {
  const IRect rect{10, 10, 21, 17};
  KitGrid threaded({48, 48}), single({48, 48});
  buildShip(threaded, rect);
  buildShip(single, rect);
  {
    game::GridWorker worker(threaded.engine);
    for (int n = 0; n < 40; ++n) tick(threaded, rect, n, &worker);
    EXPECT_EQ(worker.passesRun(), 40);
  }
  for (int n = 0; n < 40; ++n) tick(single, rect, n, nullptr);
  for (int x = rect.x; x < rect.x + rect.with; ++x)
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      Block* a = threaded.engine.getBlock(x, y);
      Block* b = single.engine.getBlock(x, y);
      ASSERT_EQ(a->blockId, b->blockId);
      ASSERT_EQ(a->temperature, b->temperature) << x << "," << y;
      ASSERT_EQ(a->heatQuantity, b->heatQuantity);
    }
  // Heat left the hot spot.
  EXPECT_LT(threaded.engine.getBlock(rect.x + 5, rect.y + 5)->temperature, 800.0f);
}

TEST(GridWorkerThread, AStoppedWorkerRunsNoMorePasses) {
  KitGrid g({16, 16});
  g.fillAir({0, 0, 16, 16});
  game::GridWorker worker(g.engine);
  worker.runThreadPass({1, 1, 14, 14});
  worker.stop();
  EXPECT_FALSE(worker.isRunning());
  worker.runThreadPass({1, 1, 14, 14});
  EXPECT_EQ(worker.passesRun(), 1);
  EXPECT_EQ(g.engine.getThreadUpdataLimitX(), 1);
}

}  // namespace
