// ExceptionHandler: crash records are appended to the day's file (created with a byte-order
// mark), never read and rewritten, so a record costs the same on a long day.
#include "game/Utils/Log/ExceptionHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

// Every line of a record ends with CRLF, also the lines of a message or stack given with LF.
std::string crlfLines(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// The stack of the caller, one frame a line.
std::string callerStack() {
  std::string text = engine::LogStream::stackText();
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::string currentScene() {
  if (std::this_thread::get_id() == mainThread) ExceptionHandler::rememberScene();
  std::lock_guard lock(sceneMutex);
  return sceneName;
}

// ---- fatal signals ----
// The handler may interrupt anything, even the C library inside its time-zone lock, so it calls
// only async-signal-safe functions: what can be known ahead (folder, scene, signal names, the
// local time offset) is copied into plain buffers beforehand, and the record is formatted by
// hand and written with write(2).

std::atomic<long> localOffsetSeconds{0};
char signalNames[std::size(kFatalSignals)][64];

void rememberLocalOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  localOffsetSeconds.store(local.tm_gmtoff, std::memory_order_relaxed);
}

// Text built in a fixed buffer; what does not fit is cut.
template <size_t N>
struct SignalText {
  char text[N];
  size_t size = 0;
  void add(const char* s) {
    while (*s && size < sizeof text) text[size++] = *s++;
  }
  void number(long long v, int width = 1) {
    char digits[24];
    int n = 0;
    const bool negative = v < 0;
    unsigned long long u =
        negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
      digits[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u > 0 && n < 24);
    while (n < width && n < 24) digits[n++] = '0';
    if (negative) add("-");
    while (n > 0 && size < sizeof text) text[size++] = digits[--n];
  }
};

// The local calendar date and time of `seconds` since the epoch (already shifted to local time).
struct CivilTime {
  long long year;
  int month, day, hour, minute, second;
};

CivilTime civilTime(long long seconds) {
  long long days = seconds / 86400;
  long long rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Days to a proleptic Gregorian date (eras of 400 years starting on March 1st).
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {.year = yoe + era * 400 + (month <= 2),
          .month = month,
          .day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1),
          .hour = static_cast<int>(rest / 3600),
          .minute = static_cast<int>(rest / 60 % 60),
          .second = static_cast<int>(rest % 60)};
}

template <size_t N>
void addDate(SignalText<N>& t, const CivilTime& c, const char* separator) {
  t.number(c.year, 4);
  t.add(separator);
  t.number(c.month, 2);
  t.add(separator);
  t.number(c.day, 2);
}

// Writes the symbol lines with CRLF endings, as the rest of the record: backtrace_symbols_fd
// ends them with LF, so they pass through a pipe (which never blocks: a full one loses the rest).
void writeStack(int fd, void* const* frames, int n) {
  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
    backtrace_symbols_fd(frames, n, fd);
    return;
  }
  backtrace_symbols_fd(frames, n, ends[1]);
  ::close(ends[1]);
  char in[512], out[1024];
  for (ssize_t got; (got = ::read(ends[0], in, sizeof in)) > 0;) {
    size_t size = 0;
    for (ssize_t i = 0; i < got; ++i) {
      if (in[i] == '\n') out[size++] = '\r';
      out[size++] = in[i];
    }
    writeAll(fd, out, size);
  }
  ::close(ends[0]);
}

void onFatalSignal(int sig) {
  if (signalLogFolder[0] != '\0') {
    const CivilTime now = civilTime(static_cast<long long>(std::time(nullptr)) +
                                    localOffsetSeconds.load(std::memory_order_relaxed));
    SignalText<sizeof signalLogFolder + 32> path;
    path.add(signalLogFolder);
    addDate(path, now, "_");
    path.add(".txt");
    path.text[std::min(path.size, sizeof path.text - 1)] = '\0';
    int fd = openForAppend(path.text);
    if (fd >= 0) {
      const char* name = "unknown signal";
      for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        if (kFatalSignals[i] == sig) name = signalNames[i];
      SignalText<1024> head;
      head.add("\r\n============================\r\n[time]:");
      addDate(head, now, "/");
      head.add(" ");
      head.number(now.hour, 2);
      head.add(":");
      head.number(now.minute, 2);
      head.add(":");
      head.number(now.second, 2);
      head.add("\r\n[scene]:");
      head.add(signalScene);
      head.add("\r\n[type]:Exception\r\n[exception message]:fatal signal ");
      head.number(sig);
      head.add(" (");
      head.add(name);
      head.add(")\r\n[stack trace]:");
      writeAll(fd, head.text, head.size);
      void* frames[64];
      writeStack(fd, frames, backtrace(frames, 64));
      writeAll(fd, "\r\n", 2);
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
  ExceptionHandler::Handler(message, callerStack(), "Exception");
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
        std::string own = stack.empty() ? callerStack() : std::string();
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
  for (size_t i = 0; i < std::size(kFatalSignals); ++i)
    std::snprintf(signalNames[i], sizeof signalNames[i], "%s", strsignal(kFatalSignals[i]));
  // The first backtrace loads the unwinder, which allocates: done here, not in the handler.
  void* frames[4];
  backtrace(frames, 4);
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
                       "\r\n[exception message]:" + crlfLines(message) +
                       "\r\n[stack trace]:" + crlfLines(stackTrace) + "\r\n";
  append(timeText("%Y_%m_%d") + ".txt", record);
}

void ExceptionHandler::writeLog(std::string_view message) {
  std::string record = "[time]:" + timeText("%Y/%m/%d %H:%M:%S") + "\r\n[scene]:" + currentScene() +
                       "\r\n[type]:message\r\n[exception message]:" + std::string(message) + "\r\n";
  append(timeText("%Y_%m_%d") + "_msg.txt", record);
}

void ExceptionHandler::rememberScene() {
  engine::Runtime* runtime = engine::Runtime::currentOrNull();
  engine::Scene* scene = runtime ? runtime->activeScene() : nullptr;
  std::string name = scene ? scene->name() : "";
  rememberLocalOffset();
  std::lock_guard lock(sceneMutex);
  if (GamePath::logFolder != signalLogFolder)
    std::snprintf(signalLogFolder, sizeof signalLogFolder, "%s", GamePath::logFolder.c_str());
  if (name == sceneName) return;
  sceneName = std::move(name);
  std::snprintf(signalScene, sizeof signalScene, "%s", sceneName.c_str());
}

}  // namespace game
