// Errors logged from several threads at once each leave one whole record in the crash file.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogStream.h"
#include "game/GamePath.h"
#include "game/Utils/Log/ExceptionHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// Four threads write 25 lines apiece through the shared log stream, so exactly 100 intact records
// are expected.
TEST(ExceptionHandlerThreads, ConcurrentErrorsMakeWholeRecords) {
  testing_support::TempDir dir;
  GamePath::reset();
  GamePath::init();
  testing_support::LogCapture quiet;  // keeps stderr clean; the capture is only written here
  ExceptionHandler::install();
  constexpr int kThreads = 4, kEach = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      // Even numbers go out as exceptions and odd ones as errors, so both recorded kinds compete
      // for the file.
      for (int i = 0; i < kEach; ++i)
        engine::LogStream::write(i % 2 ? engine::LogKind::Error : engine::LogKind::Exception,
                                 "fault " + std::to_string(t) + "." + std::to_string(i), "at worker");
    });
  // The writers must have finished before the handler is removed; otherwise late lines would miss
  // the file.
  for (auto& th : threads) th.join();
  ExceptionHandler::uninstall();

  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char day[32];
  std::strftime(day, sizeof day, "%Y_%m_%d", &local);
  // Binary mode preserves the CRLFs that the search below relies on.
  std::ifstream in(GamePath::logFolder + day + ".txt", std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  GamePath::reset();
  int records = 0;
  // The pattern covers the end of the message line and the whole stack line, so a record split by
  // another thread's output is not counted.
  for (size_t at = text.find("\r\n[stack trace]:at worker\r\n"); at != std::string::npos;
       at = text.find("\r\n[stack trace]:at worker\r\n", at + 1))
    ++records;
  EXPECT_EQ(records, kThreads * kEach);
  // 24 is the last number a thread uses, which shows that its final line arrived whole.
  for (int t = 0; t < kThreads; ++t)
    EXPECT_NE(text.find("[exception message]:fault " + std::to_string(t) + ".24\r\n"), std::string::npos);
}

}  // namespace
