// The engine's log stream: every log line, with its kind and stack text, goes to one message
// callback (the game's crash logging hangs on it). Log::info/warning/error feed it too.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Error, Assert, Exception, Warning, Log };

const char* logKindName(LogKind kind);

class LogStream {
 public:
  using Callback = std::function<void(std::string_view message, std::string_view stack, LogKind kind)>;

  // One callback at a time: a later one replaces it; empty removes it. Returns the previous one.
  static Callback setCallback(Callback callback);
  // Writes the line through Log (Error, Assert and Exception as errors) and hands it to the
  // callback. Safe from any thread; a callback that logs does not call itself again.
  static void write(LogKind kind, std::string_view message, std::string_view stack = {});
  static void exception(std::string_view message, std::string_view stack = {}) {
    write(LogKind::Exception, message, stack);
  }
  static void assertion(std::string_view message, std::string_view stack = {}) {
    write(LogKind::Assert, message, stack);
  }
  // The call stack of the caller as text, one frame a line (empty where unavailable).
  static std::string stackText();

 private:
  friend class Log;
  static void forward(LogKind kind, std::string_view message, std::string_view stack);
};

}  // namespace engine
