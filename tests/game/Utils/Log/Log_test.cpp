/*
 * Checks which game log lines pass the output level and how they arrive in the engine's log, and
 * that a combined output hands a line to its parts in order. The level is static, so a test that
 * lowers it must restore it.
 */
#include "game/Utils/Log/Log.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using namespace game;
using engine::LogLevel;

TEST(GameLog, LevelsAndThreshold) {
  testing_support::LogCapture log;
  Log::input().debug("dropped at level 1");
  Log::input().info("an info line");
  Log::input().warn("a warn line");
  Log::setOutputLevel(0);
  Log::input().debug("a debug line");
  // Restored before the fatal assertion below, which could leave the test early.
  Log::setOutputLevel(1);
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("an info line", LogLevel::Info));
  // A game warning arrives as an engine error, while debug and info lines both arrive as Info.
  EXPECT_TRUE(log.contains("a warn line", LogLevel::Error));
  EXPECT_TRUE(log.contains("a debug line", LogLevel::Info));
}

TEST(GameLog, MultipleOutputPassesToEachInOrder) {
  struct Recorder : LogOutput {
    std::vector<std::string>* seen;
    std::string name;
    Recorder(std::vector<std::string>* s, std::string n) : seen(s), name(std::move(n)) {}
    void write(int level, std::string_view m) override {
      seen->push_back(name + std::to_string(level) + std::string(m));
    }
  };
  std::vector<std::string> seen;
  std::vector<std::unique_ptr<LogOutput>> outs;
  outs.push_back(std::make_unique<Recorder>(&seen, "a"));
  outs.push_back(std::make_unique<Recorder>(&seen, "b"));
  SimpleLogInput input(std::make_unique<MultipleLogOutput>(std::move(outs)));
  input.warn("x");
  // An entry is the output's name, the level and the text: "a2x" is output "a", level 2 for
  // `warn`, message "x".
  EXPECT_EQ(seen, (std::vector<std::string>{"a2x", "b2x"}));
}
