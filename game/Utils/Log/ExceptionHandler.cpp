// ExceptionHandler: crash records are appended to the day's file (created with a byte-order
// mark), never read and rewritten, so a record costs the same on a long day.
#include "game/Utils/Log/ExceptionHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/LogStream.h"
#include "engine/core/Runtime.h"
#include "game/GamePath.h"

namespace game {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::mutex fileMutex;
std::mutex sceneMutex;
std::string sceneName;
std::thread::id mainThread = std::this_thread::get_id();  // static init runs on the main thread
bool installed = false;
engine::LogStream::Callback previousCallback;
std::terminate_handler previousTerminate = nullptr;
// Copies for the signal handler, which must not touch std::string.
char signalLogFolder[4096];
char signalScene[256];

std::string timeText(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, format, &local);
  return buf;
}

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Opens the file for appending; a new file starts with the UTF-8 byte-order mark. -1 on failure.
int openForAppend(const char* path) {
  int fd = ::open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0)
    writeAll(fd, "\xEF\xBB\xBF", 3);
  else if (errno == EEXIST)
    fd = ::open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
  return fd;
}

void append(const std::string& fileName, const std::string& record) {
  std::string folder = GamePath::logFolder;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return;
  std::lock_guard lock(fileMutex);
  int fd = openForAppend((folder + fileName).c_str());
  if (fd < 0) return;
  writeAll(fd, record.data(), record.size());
  ::close(fd);
}

std::string currentScene() {
  if (std::this_thread::get_id() == mainThread) ExceptionHandler::rememberScene();
  std::lock_guard lock(sceneMutex);
  return sceneName;
}

void writeSignalText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

void onFatalSignal(int sig) {
  // Best effort: only plain buffers and system calls from here on.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char path[4200], stamp[64];
  std::strftime(stamp, sizeof stamp, "%Y_%m_%d", &local);
  std::snprintf(path, sizeof path, "%s%s.txt", signalLogFolder, stamp);
  if (signalLogFolder[0] != '\0') {
    int fd = openForAppend(path);
    if (fd >= 0) {
      char head[1024];
      std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
      std::snprintf(head, sizeof head,
                    "\r\n============================\r\n[time]:%s\r\n[scene]:%s\r\n[type]:Exception\r\n"
                    "[exception message]:fatal signal %d (%s)\r\n[stack trace]:",
                    stamp, signalScene, sig, strsignal(sig));
      writeSignalText(fd, head);
      void* frames[64];
      int n = backtrace(frames, 64);
      backtrace_symbols_fd(frames, n, fd);
      writeSignalText(fd, "\r\n");
      ::close(fd);
    }
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void onTerminate() {
  std::string message = "std::terminate called without an exception";
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      message = std::string("uncaught exception: ") + ex.what();
    } catch (...) {
      message = "uncaught exception of unknown type";
    }
  }
  ExceptionHandler::Handler(message, ExceptionHandler::stackTraceText(), "Exception");
  std::signal(SIGABRT, SIG_DFL);  // the abort below is recorded already
  std::abort();
}

// The engine's log stream hands every line over with its kind; only the three fault kinds make
// a record. The stream does not call this again for anything logged inside it, and nothing
// below logs anyway.
void hookLogStream() {
  previousCallback = engine::LogStream::setCallback(
      [](std::string_view message, std::string_view stack, engine::LogKind kind) {
        if (kind != engine::LogKind::Error && kind != engine::LogKind::Assert &&
            kind != engine::LogKind::Exception)
          return;
        // Plain error lines come without a stack; the one of the logging call is the next best.
        std::string own = stack.empty() ? ExceptionHandler::stackTraceText() : std::string();
        ExceptionHandler::Handler(message, stack.empty() ? own : stack, engine::logKindName(kind));
      });
}

}  // namespace

void ExceptionHandler::install() {
  if (installed) return;
  installed = true;
  mainThread = std::this_thread::get_id();
  rememberScene();
  hookLogStream();
  previousTerminate = std::set_terminate(onTerminate);
  for (int sig : kFatalSignals) std::signal(sig, onFatalSignal);
}

void ExceptionHandler::uninstall() {
  if (!installed) return;
  installed = false;
  engine::LogStream::setCallback(std::move(previousCallback));
  previousCallback = nullptr;
  std::set_terminate(previousTerminate);
  for (int sig : kFatalSignals) std::signal(sig, SIG_DFL);
}

void ExceptionHandler::Handler(std::string_view message, std::string_view stackTrace, std::string_view kind) {
  if (kind != "Error" && kind != "Assert" && kind != "Exception") return;
  std::string record = "\r\n============================\r\n[time]:" + timeText("%Y/%m/%d %H:%M:%S") +
                       "\r\n[scene]:" + currentScene() + "\r\n[type]:" + std::string(kind) +
                       "\r\n[exception message]:" + std::string(message) +
                       "\r\n[stack trace]:" + std::string(stackTrace) + "\r\n";
  append(timeText("%Y_%m_%d") + ".txt", record);
}

void ExceptionHandler::writeLog(std::string_view message) {
  std::string record = "[time]:" + timeText("%Y/%m/%d %H:%M:%S") + "\r\n[scene]:" + currentScene() +
                       "\r\n[type]:message\r\n[exception message]:" + std::string(message) + "\r\n";
  append(timeText("%Y_%m_%d") + "_msg.txt", record);
}

std::string ExceptionHandler::stackTraceText() {
  void* frames[48];
  int n = backtrace(frames, 48);
  char** symbols = backtrace_symbols(frames, n);
  std::string text;
  for (int i = 1; symbols && i < n; ++i) {
    if (!text.empty()) text += '\n';
    text += symbols[i];
  }
  std::free(symbols);
  return text;
}

void ExceptionHandler::rememberScene() {
  engine::Runtime* runtime = engine::Runtime::currentOrNull();
  engine::Scene* scene = runtime ? runtime->activeScene() : nullptr;
  std::string name = scene ? scene->name() : "";
  std::lock_guard lock(sceneMutex);
  std::snprintf(signalLogFolder, sizeof signalLogFolder, "%s", GamePath::logFolder.c_str());
  if (name == sceneName) return;
  sceneName = std::move(name);
  std::snprintf(signalScene, sizeof signalScene, "%s", sceneName.c_str());
}

}  // namespace game
