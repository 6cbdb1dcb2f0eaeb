// The game's levelled logger (0 debug, 1 info, 2 warn) with a pluggable input and outputs; its
// one output writes to the engine log, warn to the engine's error stream.
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class LogOutput {
 public:
  virtual ~LogOutput() = default;
  virtual void write(int level, std::string_view message) = 0;
};

class SystemLogOutput : public LogOutput {
 public:
  void write(int level, std::string_view message) override;
};

class MultipleLogOutput : public LogOutput {
 public:
  explicit MultipleLogOutput(std::vector<std::unique_ptr<LogOutput>> outputs)
      : mLogOutputs(std::move(outputs)) {}
  void write(int level, std::string_view message) override;
  std::vector<std::unique_ptr<LogOutput>> mLogOutputs;
};

class LogInput {
 public:
  explicit LogInput(std::unique_ptr<LogOutput> output) : mLogOutput(std::move(output)) {}
  virtual ~LogInput() = default;
  virtual void write(int level, std::string_view message) = 0;
  void debug(std::string_view message) { write(0, message); }
  void info(std::string_view message) { write(1, message); }
  void warn(std::string_view message) { write(2, message); }
  std::unique_ptr<LogOutput> mLogOutput;
};

class SimpleLogInput : public LogInput {
 public:
  using LogInput::LogInput;
  void write(int level, std::string_view message) override { mLogOutput->write(level, message); }
};

class Log {
 public:
  static constexpr int kDebug = 0;
  static constexpr int kInfo = 1;
  static constexpr int kWarn = 2;

  static LogInput& input();
  static void setOutputLevel(int level) { sOutputLevel = level; }
  static int outputLevel() { return sOutputLevel; }

 private:
  static std::atomic<int> sOutputLevel;
};

// Placeholder component of the scenes' log objects; it has no behaviour.
class LogLevelController : public engine::Component {};

}  // namespace game
