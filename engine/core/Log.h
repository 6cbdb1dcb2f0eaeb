// Engine log: one line per message to stderr, and to a capture sink when tests install one.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void info(std::string_view message) { write(LogLevel::Info, message); }
  static void warning(std::string_view message) { write(LogLevel::Warning, message); }
  static void error(std::string_view message) { write(LogLevel::Error, message); }
  static void write(LogLevel level, std::string_view message);

  // Replaces the sink (empty restores stderr). Returns the previous one.
  static Sink setSink(Sink sink);
  // Messages below this level are dropped before reaching the sink.
  static void setThreshold(LogLevel level);
};

}  // namespace engine
