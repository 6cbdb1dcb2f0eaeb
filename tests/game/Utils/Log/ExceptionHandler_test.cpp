/*
 * Checks the crash log by writing through the log stream or the handler and reading the day's
 * files back as raw bytes. The fixture gives a test its own data folder and an active scene named
 * "Builder", which the records quote. Installing the handler routes log lines of the error kinds
 * into the file, and uninstalling must come before the paths are reset. Fatal signals and
 * termination are raised in forked children, whose records the parent then reads from the shared
 * folder.
 */
#include "game/Utils/Log/ExceptionHandler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/LogStream.h"
#include "game/GamePath.h"
#include "game/Utils/Log/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Builds the path of the current local day's file, the log folder followed by YYYY_MM_DD and the
// suffix: ".txt" for errors, "_msg.txt" for messages.
std::string today(const char* suffix) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y_%m_%d", &local);
  return GamePath::logFolder + buf + suffix;
}

// Binary mode keeps carriage returns and the byte order mark as stored. A missing file reads as an
// empty string, so tests for absent text also hold when nothing was written.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Line feeds without a carriage return before them.
int bareLineFeeds(const std::string& text) {
  // The `i == 0` test comes first so that `text[i - 1]` is not read before the start. "a\r\nb\n"
  // gives 1: the first line feed follows a carriage return, the second follows "b".
  int n = 0;
  for (size_t i = 0; i < text.size(); ++i) n += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
  return n;
}

// The search resumes one character after the last hit, so overlapping matches count as well.
// `part` must not be empty.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ExceptionHandlerTest : public ::testing::Test {
 protected:
  // `init` runs after `reset` so that the paths are worked out from this test's folder, and the
  // scene is active before anything is logged.
  void SetUp() override {
    GamePath::reset();
    GamePath::init();
    runtime.setActiveScene(runtime.createScene("Builder"));
  }
  // Runs for tests that did not install the handler too, so a failed assertion cannot leave it
  // hooked into the log stream.
  void TearDown() override {
    ExceptionHandler::uninstall();
    GamePath::reset();
  }
  // Declared before `runtime`, so the folder is created first and removed last.
  testing_support::TempDir dir;
  engine::Runtime runtime;
};

TEST_F(ExceptionHandlerTest, TwoErrorsOnOneDayMakeTwoRecordsInOneFile) {
  ExceptionHandler::install();
  engine::Log::warning("only a warning");
  engine::Log::info("only information");
  engine::Log::error("first fault");
  // The game logger's `warn` goes out as an error, unlike `engine::Log::warning` above, so it
  // makes the second record.
  Log::input().warn("second fault");
  std::string text = read(today(".txt"));
  // The byte order mark opens the file, then a record starts with a line break and the separator.
  ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF\r\n============================\r\n[time]:")) << text;
  EXPECT_EQ(count(text, "\r\n============================\r\n"), 2);
  EXPECT_NE(
      text.find("\r\n[scene]:Builder\r\n[type]:Error\r\n[exception message]:first fault\r\n[stack trace]:"),
      std::string::npos);
  EXPECT_NE(text.find("[exception message]:second fault\r\n"), std::string::npos);
  EXPECT_EQ(text.find("only a warning"), std::string::npos);
  // The mark belongs to the file and not to the record: appending the second one must not repeat
  // it.
  EXPECT_EQ(count(text, "\xEF\xBB\xBF"), 1);
  EXPECT_TRUE(text.ends_with("\r\n"));
}

// Calls the handler directly, without installing it. The kind is passed as text: "Exception" and
// "Assert" are recorded, "Warning" and "Log" are dropped.
TEST_F(ExceptionHandlerTest, KindsAndTheMessageFile) {
  ExceptionHandler::Handler("m1", "at a\nat b", "Exception");
  ExceptionHandler::Handler("m2", "", "Assert");
  ExceptionHandler::Handler("ignored", "", "Warning");
  ExceptionHandler::Handler("ignored", "", "Log");
  std::string text = read(today(".txt"));
  // The lone line feed inside the given stack comes out as CRLF.
  EXPECT_NE(text.find("[type]:Exception\r\n[exception message]:m1\r\n[stack trace]:at a\r\nat b\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("[type]:Assert\r\n"), std::string::npos);
  EXPECT_EQ(text.find("ignored"), std::string::npos);
  ExceptionHandler::writeLog("hello");
  std::string msg = read(today("_msg.txt"));
  EXPECT_NE(msg.find("\r\n[scene]:Builder\r\n[type]:message\r\n[exception message]:hello\r\n"),
            std::string::npos);
  // In the message file the time follows the byte order mark directly, with no separator in
  // between.
  EXPECT_TRUE(msg.starts_with("\xEF\xBB\xBF[time]:"));
}

// The throw leaves `update`, is caught by the engine's frame loop and logged with the name of the
// callback. The record is therefore an Exception whose message starts with "exception in update".
TEST_F(ExceptionHandlerTest, ExceptionInACallbackIsRecordedAsException) {
  struct Thrower : engine::Component {
    void update() override { throw std::runtime_error("boom"); }
  };
  ExceptionHandler::install();
  engine::GameObject::create("t")->addComponent<Thrower>();
  runtime.runFrames(1, 0.02f);
  std::string text = read(today(".txt"));
  EXPECT_NE(text.find("[type]:Exception\r\n[exception message]:exception in update"), std::string::npos)
      << text;
}

// The kind in a record comes from the `LogKind` and not from the wording: "exception in disguise"
// stays an Error, and an Exception needs no special prefix.
TEST_F(ExceptionHandlerTest, LogStreamKindsAndStacksReachTheRecord) {
  ExceptionHandler::install();
  struct Case {
    engine::LogKind kind;
    const char* message;
    const char* stack;
    const char* record;  // what must appear; null: no record
  } cases[] = {
      {engine::LogKind::Assert, "rule broken", "at Hull::check\nat Hull::update",
       "[type]:Assert\r\n[exception message]:rule broken\r\n[stack trace]:at Hull::check\r\nat "
       "Hull::update\r\n"},
      {engine::LogKind::Exception, "custom text, no prefix", "at Pump::updata",
       "[type]:Exception\r\n[exception message]:custom text, no prefix\r\n[stack trace]:at Pump::updata\r\n"},
      {engine::LogKind::Error, "exception in disguise", "at here",
       "[type]:Error\r\n[exception message]:exception in disguise\r\n[stack trace]:at here\r\n"},
      {engine::LogKind::Warning, "a warning line", "", nullptr},
      {engine::LogKind::Log, "an info line", "", nullptr},
  };
  for (const Case& c : cases) engine::LogStream::write(c.kind, c.message, c.stack);
  std::string text = read(today(".txt"));
  for (const Case& c : cases) {
    if (c.record)
      EXPECT_NE(text.find(c.record), std::string::npos) << c.message << "\n" << text;
    else
      EXPECT_EQ(text.find(c.message), std::string::npos) << c.message;
  }
  // Five lines were written, but Warning and Log leave nothing, so three separators remain.
  EXPECT_EQ(count(text, "\r\n============================\r\n"), 3);
}

TEST_F(ExceptionHandlerTest, PlainErrorLinesGetTheStackOfTheLoggingCall) {
  ExceptionHandler::install();
  engine::Log::error("no stack given");
  // The message has a bare line feed and the stack mixes both styles. The expected text shows each
  // break as one CRLF, so an existing CRLF must not gain a second carriage return.
  engine::LogStream::write(engine::LogKind::Exception, "two\nlines", "at a\nat b\r\nat c");
  std::string text = read(today(".txt"));
  size_t at = text.find("[exception message]:no stack given\r\n[stack trace]:");
  ASSERT_NE(at, std::string::npos) << text;
  // A line break right after the "[stack trace]:" label would mean an empty stack.
  EXPECT_FALSE(text.substr(at).starts_with("[exception message]:no stack given\r\n[stack trace]:\r\n"))
      << "the stack text is not empty";
  EXPECT_GT(count(text.substr(at), "\r\n"), 4) << "one frame a line";
  EXPECT_NE(text.find("[exception message]:two\r\nlines\r\n[stack trace]:at a\r\nat b\r\nat c\r\n"),
            std::string::npos);
  EXPECT_EQ(bareLineFeeds(text), 0) << "every line of a record ends with CRLF";
}

TEST_F(ExceptionHandlerTest, LogCaptureAndCrashFileBothHearEveryError) {
  // A capture made before or after install keeps its lines, and the crash file keeps its records.
  testing_support::LogCapture before;
  // Installed between the two captures, so both orders of registration are covered.
  ExceptionHandler::install();
  {
    // The inner scope ends this capture while the handler is still installed. Its removal must
    // leave both the handler and `before` connected, which the error after the scope checks.
    testing_support::LogCapture after;
    engine::Log::error("while captured");
    EXPECT_TRUE(after.contains("while captured"));
  }
  engine::Log::error("after the capture");
  EXPECT_TRUE(before.contains("after the capture"));
  std::string text = read(today(".txt"));
  EXPECT_NE(text.find("[exception message]:while captured\r\n"), std::string::npos);
  EXPECT_NE(text.find("[exception message]:after the capture\r\n"), std::string::npos);
}

// The stream holds a single callback. `install` replaces the one set here and keeps it, and
// `uninstall` puts it back, so `heard` stays 0 for the first error and becomes 1 with the second.
TEST_F(ExceptionHandlerTest, UninstallGivesTheStreamBackItsCallback) {
  int heard = 0;
  engine::LogStream::setCallback([&](std::string_view, std::string_view, engine::LogKind) { ++heard; });
  ExceptionHandler::install();
  engine::Log::error("to the crash file");
  EXPECT_EQ(heard, 0) << "one callback at a time";
  ExceptionHandler::uninstall();
  engine::Log::error("to the earlier callback");
  EXPECT_EQ(heard, 1);
  // The lambda refers to the local `heard`, so it must be removed before the test returns.
  engine::LogStream::setCallback({});
  EXPECT_EQ(read(today(".txt")).find("earlier callback"), std::string::npos);
}

// Neither entry point creates the log folder. With the folder gone, the records are dropped
// without an error reaching the caller.
TEST_F(ExceptionHandlerTest, MissingLogsFolderWritesNothing) {
  fs::remove_all(GamePath::logFolder);
  ExceptionHandler::Handler("lost", "", "Error");
  ExceptionHandler::writeLog("lost");
  EXPECT_FALSE(fs::exists(GamePath::logFolder));
}

using ExceptionHandlerDeathTest = ExceptionHandlerTest;

// The alias reuses the fixture under a name ending in DeathTest, which makes GoogleTest run these
// tests ahead of the others.
TEST_F(ExceptionHandlerDeathTest, FatalSignalAndTerminateLeaveRecords) {
  // The default "fast" style forks, so the child writes into this test's data folder.
  EXPECT_EXIT(
      {
        ExceptionHandler::install();
        std::raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  EXPECT_EXIT(
      {
        ExceptionHandler::install();
        std::set_terminate(std::get_terminate());
        try {
          // `terminate` is called from inside the catch block, where the exception is still
          // current, so the handler can get at its text.
          throw std::logic_error("nobody caught me");
        } catch (...) {
          std::terminate();
        }
      },
      ::testing::KilledBySignal(SIGABRT), "");
  // Both children have ended by now; the parent reads the file to which they added their records
  // in turn.
  std::string text = read(today(".txt"));
  EXPECT_NE(text.find("[type]:Exception\r\n[exception message]:fatal signal 11 (Segmentation fault)\r\n"
                      "[stack trace]:"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[exception message]:uncaught exception: nobody caught me\r\n"), std::string::npos)
      << text;
  EXPECT_EQ(bareLineFeeds(text), 0) << "the signal's stack lines end with CRLF too";
}

// The signal record's time is the local time, formatted by hand in the handler from the
// offset known beforehand: checked in zones east and west of UTC, where days differ too.
TEST_F(ExceptionHandlerDeathTest, TheSignalRecordCarriesTheLocalTime) {
  // The value is copied because `setenv` may invalidate the pointer that `getenv` returned.
  const char* saved = std::getenv("TZ");
  const std::string savedZone = saved ? saved : "";
  // POSIX zone strings count westward: "XYZ-13:45" is 13:45 ahead of UTC and "ABC+11:30" is 11:30
  // behind. They lie 25 hours 15 minutes apart, so their local dates differ at any moment.
  for (const char* zone : {"UTC0", "XYZ-13:45", "ABC+11:30"}) {
    SCOPED_TRACE(zone);
    // A fresh folder per zone makes the first "[time]:" found below belong to this zone's child.
    fs::remove_all(GamePath::logFolder);
    fs::create_directories(GamePath::logFolder);
    ::setenv("TZ", zone, 1);
    ::tzset();
    // The two clock readings enclose the child's life, so its stamp must equal one of the seconds
    // from `before` to `after`.
    const std::time_t before = std::time(nullptr);
    EXPECT_EXIT(
        {
          ExceptionHandler::install();
          std::raise(SIGBUS);
        },
        ::testing::KilledBySignal(SIGBUS), "");
    const std::time_t after = std::time(nullptr);
    std::string text = read(today(".txt"));
    size_t at = text.find("[time]:");
    ASSERT_NE(at, std::string::npos) << text;
    // "[time]:" is 7 characters long, and a stamp in the form YYYY/MM/DD HH:MM:SS has 19.
    const std::string stamp = text.substr(at + 7, 19);
    bool matched = false;
    for (std::time_t t = before; t <= after; ++t) {
      std::tm local{};
      localtime_r(&t, &local);
      char want[32];
      std::strftime(want, sizeof want, "%Y/%m/%d %H:%M:%S", &local);
      matched = matched || stamp == want;
    }
    EXPECT_TRUE(matched) << stamp;
    EXPECT_NE(
        text.find(
            "\r\n[scene]:Builder\r\n[type]:Exception\r\n[exception message]:fatal signal 7 (Bus error)"),
        std::string::npos)
        << text;
  }
  // An unset zone and an empty one mean different things, so a variable that was absent is removed
  // again instead of being set to "".
  if (saved)
    ::setenv("TZ", savedZone.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

// A fatal signal can land while the thread holds the C library's time-zone lock (inside
// localtime_r or tzset). A handler that takes that lock again hangs the game instead of ending
// it (the alarm ends such a child with SIGALRM); one that keeps to signal-safe calls dies of
// the signal. The timer fires on CPU time, which the loop spends almost all inside that lock.
TEST_F(ExceptionHandlerDeathTest, ASignalInsideTheTimeFunctionsStillEndsTheProcess) {
  // The two rounds interrupt the loop after different amounts of CPU time, 5 ms and then 8 ms, to
  // vary where the signal lands.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EXIT(
        {
          ExceptionHandler::install();
          ::alarm(5);
          sigevent event{};
          event.sigev_notify = SIGEV_SIGNAL;
          event.sigev_signo = SIGABRT;
          timer_t timer;
          timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &timer);
          itimerspec when{};
          when.it_value.tv_nsec = 5'000'000 + round * 3'000'000;
          timer_settime(timer, 0, &when, nullptr);
          for (;;) tzset();  // takes the lock, reads the environment, lets go
        },
        ::testing::KilledBySignal(SIGABRT), "")
        << round;
  }
  // Dying of the signal is not enough: both children must also have left a record in the shared
  // file.
  EXPECT_EQ(count(read(today(".txt")), "fatal signal 6 (Aborted)"), 2);
}

}  // namespace
