#include <gtest/gtest.h>

#include "game/Blocks/GridWorker.h"
#include "tests/game/Blocks/SolidBlocks/SolidTestTypes.h"

namespace {

using game::Block;
using game::IRect;
using solid_test::SolidGrid;

// A solid wall with pressed water on its left and a hot cell in it: the worker carries the
// wall pressure and heat while the main pass cracks, breaks and melts wall cells.
void buildWall(SolidGrid& g, const IRect& r) {
  g.sea.freedom = true;
  g.fillAir(r);
  for (int y = r.y + 1; y < r.y + r.height - 1; ++y) {
    g.put(2, {r.x + 6, y});
    g.put(2, {r.x + 7, y});
    for (int x = r.x + 1; x < r.x + 6; ++x) g.put(5, {x, y}, 400.0f + 150.0f * static_cast<float>(y - r.y));
  }
  g.engine.getBlock(r.x + 6, r.y + 4)->setTemperature(1700);
}

void tick(SolidGrid& g, const IRect& r, game::GridWorker* worker) {
  g.engine.updata(r);
  if (worker)
    worker->runThreadPass(r);
  else
    g.engine.threadUpdata(r);
}

TEST(SolidPressThread, HandOffGivesTheSameWallAsOneThread) {
  const IRect rect{4, 4, 14, 16};
  SolidGrid threaded({24, 24}), single({24, 24});
  buildWall(threaded, rect);
  buildWall(single, rect);
  {
    game::GridWorker worker(threaded.engine);
    for (int n = 0; n < 30; ++n) tick(threaded, rect, &worker);
  }
  for (int n = 0; n < 30; ++n) tick(single, rect, nullptr);
  int broken = 0;
  for (int x = rect.x; x < rect.x + rect.with; ++x)
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      Block* a = threaded.engine.getBlock(x, y);
      Block* b = single.engine.getBlock(x, y);
      ASSERT_EQ(a->blockId, b->blockId) << x << "," << y;
      ASSERT_EQ(a->press, b->press) << x << "," << y;
      ASSERT_EQ(a->getOusidePress(), b->getOusidePress());
      ASSERT_EQ(a->temperature, b->temperature);
      broken += x == rect.x + 6 && a->blockId != 2;
    }
  EXPECT_GT(broken, 0);  // the deep rows and the hot cell gave way
  EXPECT_EQ(threaded.engine.getBlock(rect.x + 6, rect.y + 4)->getName(), "steelLiquid");
}

}  // namespace
