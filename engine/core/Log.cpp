/*
 * Filters a message by level and writes it to the sink, or to stderr when there is none, then
 * passes it on to LogStream. One mutex guards the sink and the threshold.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/LogStream.h"

namespace engine {
namespace {
std::mutex logMutex;
Log::Sink logSink;
LogLevel threshold = LogLevel::Info;
const char* label(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::write(LogLevel level, std::string_view message) {
  {
    // The sink runs with this lock held, so it must not call back into Log: the mutex is not
    // recursive.
    std::lock_guard lock(logMutex);
    // Leaves the whole function, so a dropped message does not reach the LogStream callback
    // either.
    if (level < threshold) return;
    if (logSink)
      logSink(level, message);
    else
      std::fprintf(stderr, "[%s] %.*s\n", label(level), static_cast<int>(message.size()), message.data());
  }
  // The stream's callback runs outside the lock so it may log itself.
  LogKind kind = level == LogLevel::Error     ? LogKind::Error
                 : level == LogLevel::Warning ? LogKind::Warning
                                              : LogKind::Log;
  // Does nothing when the line came from LogStream::write, which forwards it itself with the stack
  // text.
  LogStream::forward(kind, message, {});
}

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard lock(logMutex);
  Sink old = std::move(logSink);
  logSink = std::move(sink);
  return old;
}

void Log::setThreshold(LogLevel level) {
  std::lock_guard lock(logMutex);
  threshold = level;
}

}  // namespace engine
