/*
 * Four threads write 200 warnings each, and the capture must hold all 800, none mixed with
 * another.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

TEST(LogThreads, LinesFromManyThreadsArriveWhole) {
  testing_support::LogCapture log;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i)
        engine::Log::warning("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 800);
  // rfind from position 0 can match only at the start, so this tests the prefix.
  for (auto& line : log.lines()) EXPECT_EQ(line.text.rfind("thread ", 0), 0u);
}

}  // namespace
