#include "engine/core/LogStream.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex callbackMutex;
std::shared_ptr<const LogStream::Callback> callback;
thread_local bool inCallback = false;
thread_local bool writingThroughLog = false;
}  // namespace

const char* logKindName(LogKind kind) {
  switch (kind) {
    case LogKind::Error: return "Error";
    case LogKind::Assert: return "Assert";
    case LogKind::Exception: return "Exception";
    case LogKind::Warning: return "Warning";
    case LogKind::Log: return "Log";
  }
  return "?";
}

LogStream::Callback LogStream::setCallback(Callback fn) {
  std::lock_guard lock(callbackMutex);
  auto old = std::move(callback);
  callback = fn ? std::make_shared<const Callback>(std::move(fn)) : nullptr;
  return old ? *old : Callback{};
}

void LogStream::write(LogKind kind, std::string_view message, std::string_view stack) {
  LogLevel level = kind == LogKind::Log       ? LogLevel::Info
                   : kind == LogKind::Warning ? LogLevel::Warning
                                              : LogLevel::Error;
  {
    // Reset even when a sink throws, or this thread's lines would never reach the callback again.
    struct Flag {
      Flag() { writingThroughLog = true; }
      ~Flag() { writingThroughLog = false; }
    } flag;
    Log::write(level, message);
  }
  forward(kind, message, stack);
}

void LogStream::forward(LogKind kind, std::string_view message, std::string_view stack) {
  if (writingThroughLog || inCallback) return;
  std::shared_ptr<const Callback> fn;
  {
    std::lock_guard lock(callbackMutex);
    fn = callback;
  }
  if (!fn) return;
  // Called outside the lock, so the callback may log or replace itself.
  inCallback = true;
  try {
    (*fn)(message, stack, kind);
  } catch (...) {
    // A failing log handler must not take the caller down; there is nowhere left to report it.
  }
  inCallback = false;
}

std::string LogStream::stackText() {
  void* frames[32];
  int n = ::backtrace(frames, 32);
  std::unique_ptr<char*, decltype(&std::free)> names(::backtrace_symbols(frames, n), &std::free);
  std::string out;
  if (!names) return out;
  for (int i = 1; i < n; ++i) {  // skip this function
    out += names.get()[i];
    out += '\n';
  }
  return out;
}

}  // namespace engine
