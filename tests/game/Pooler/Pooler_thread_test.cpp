/*
 * Checks how the controller's worker thread keeps step with the main thread's ticks and how it
 * ends. The tests run whole frames and compare the tick and pass counters, then end the worker
 * through the shared run flag or by destroying the controller.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/game/Pooler/SeaSceneFixture.h"

namespace {

using game::Pooler;
using pooler_test::SeaScene;

TEST(PoolerThread, EachTickHandsExactlyOnePassToTheWorker) {
  SeaScene s(pooler_test::boxDesign(10, 10, 12, 7), pooler_test::onePartAssembly());
  s.startUp();
  ASSERT_TRUE(s.pooler->isWorkerRunning());
  // Frames of 0.03 s: ticks fall on some frames and not others.
  s.runtime.runFrames(30, 0.03f);
  // The timer goes 0.05, 0.02, -0.01, so every second frame ticks: 15 in 30 frames, plus the one
  // from start-up, makes 16.
  EXPECT_GT(s.pooler->ticksRun(), 15);
  EXPECT_EQ(s.pooler->threadPassesRun(), s.pooler->ticksRun());
  // Paused: neither ticks nor passes.
  const int passes = s.pooler->threadPassesRun();
  game::World::stopUpdata = true;
  s.runtime.runFrames(5, 0.1f);
  EXPECT_EQ(s.pooler->threadPassesRun(), passes);
  game::World::stopUpdata = false;
  s.runtime.runFrames(5, 0.1f);
  EXPECT_EQ(s.pooler->threadPassesRun(), passes + 5);
  EXPECT_EQ(s.pooler->threadPassesRun(), s.pooler->ticksRun());
}

TEST(PoolerThread, ClearingTheRunFlagFromAnotherThreadEndsTheWorker) {
  SeaScene s(pooler_test::boxDesign(10, 10, 12, 7), pooler_test::onePartAssembly());
  s.startUp();
  // Joined at once, so the flag is already clear when the next frame begins.
  std::thread([] { Pooler::run().isRunThread = false; }).join();
  const int ticks = s.pooler->ticksRun();
  s.runtime.runFrames(3, 0.1f);
  EXPECT_FALSE(s.pooler->isWorkerRunning());
  EXPECT_EQ(s.pooler->ticksRun(), ticks + 3);  // the main pass goes on without the worker
}

TEST(PoolerThread, DestroyingTheControllerJoinsTheWorkerBeforeTheGridGoes) {
  SeaScene s(pooler_test::boxDesign(10, 10, 12, 7), pooler_test::onePartAssembly());
  s.startUp();
  s.runtime.runFrames(3, 0.05f);
  engine::destroy(s.pooler->gameObject());
  // The destruction takes effect during this frame; afterwards s.pooler must not be used, so the
  // checks go through statics.
  s.runtime.runFrames(1, 0.05f);
  EXPECT_FALSE(Pooler::run().isRunThread);
  EXPECT_EQ(Pooler::instance.get(), nullptr);
}

}  // namespace
