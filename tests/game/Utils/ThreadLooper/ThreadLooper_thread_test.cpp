// The looper as worker threads use it; runs under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"

namespace {

using game::ThreadLooper;

TEST(ThreadLooper, AutoRunIsImmediateOnTheMainThreadAndNextFrameFromAWorker) {
  engine::Runtime runtime;
  ThreadLooper::create();
  std::vector<std::string> ran;  // main thread only
  ThreadLooper::autoRunMainThread([&] { ran.push_back("main"); });
  EXPECT_EQ(ran, std::vector<std::string>{"main"});

  // Starts as true, so only the worker's own call can make the check below pass.
  std::atomic<bool> workerSawMain{true};
  std::thread worker([&] {
    workerSawMain = ThreadLooper::isMainThread();
    ThreadLooper::autoRunMainThread([&] { ran.push_back("worker 1"); });
    // An empty runable between two real ones must neither fail nor stop the one after it.
    ThreadLooper::runMainThread(nullptr);
    ThreadLooper::runMainThread([&] {
      ran.push_back("worker 2");
      // Queued while the batch runs: the next frame.
      ThreadLooper::runMainThread([&] { ran.push_back("queued by a runable"); });
    });
  });
  // After the join all of the worker's runables are queued, so the next frame must run them in the
  // order they were posted.
  worker.join();
  EXPECT_FALSE(workerSawMain);
  EXPECT_TRUE(ThreadLooper::isMainThread());
  EXPECT_EQ(ran.size(), 1u);  // nothing runs before a frame

  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker 1", "worker 2"}));
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(ran.back(), "queued by a runable");
}

TEST(ThreadLooper, ManyWorkersLoseNothing) {
  engine::Runtime runtime;
  ThreadLooper::create();
  // A plain int without a lock, because only runables touch it and they run on the main thread.
  // One run on a worker would be a data race.
  int sum = 0;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&sum] {
      for (int i = 0; i < 250; ++i) ThreadLooper::runMainThread([&sum] { ++sum; });
    });
  // These frames overlap with the workers, so the queue is filled and emptied at the same time.
  for (int frame = 0; frame < 5; ++frame) runtime.runFrame(1.0f / 60.0f);
  for (auto& w : workers) w.join();
  // Once the workers are joined, one more frame takes whatever was posted after the last one: 4
  // workers times 250 gives 1000.
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(sum, 1000);
}

}  // namespace
