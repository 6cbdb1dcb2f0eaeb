/*
 * Checks how log lines travel: a line written through Log, through LogStream or for an exception
 * that escapes a component goes to the ordinary log and also to one replaceable callback, tagged
 * with its kind. The callback is shared state that outlasts a test, so each test that sets one
 * clears it with an empty callback before its captured locals go. The last test covers the stack
 * text LogStream can produce.
 */
#include "engine/core/LogStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Holds its own copies: the callback is handed string_views, whose text need not outlive the call.
struct Seen {
  std::string message;
  std::string stack;
  LogKind kind;
};

class Thrower : public Component {
 public:
  void update() override { throw std::runtime_error("hull breach"); }
};

TEST(LogStream, EveryLineReachesTheCallbackWithItsKind) {
  testing_support::LogCapture capture;
  std::vector<Seen> seen;
  LogStream::setCallback([&](std::string_view m, std::string_view s, LogKind k) {
    seen.push_back({std::string(m), std::string(s), k});
  });
  Log::info("plain");
  Log::warning("careful");
  Log::error("bad");
  LogStream::assertion("broken rule", "at here");
  {
    // The runtime is torn down at the end of this block with the callback still set, so the size
    // check below is a lower bound.
    Runtime rt;
    GameObject::create("sub")->addComponent<Thrower>();
    rt.runFrame(0.02f);
  }
  // Cleared ahead of the first ASSERT, which leaves the test at once on failure; a callback left
  // behind would write into a dead `seen`.
  LogStream::setCallback({});
  Log::error("after");

  ASSERT_GE(seen.size(), 5u);
  const std::pair<const char*, LogKind> expected[] = {{"plain", LogKind::Log},
                                                      {"careful", LogKind::Warning},
                                                      {"bad", LogKind::Error},
                                                      {"broken rule", LogKind::Assert}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].message, expected[i].first);
    EXPECT_EQ(seen[i].kind, expected[i].second);
  }
  EXPECT_EQ(seen[3].stack, "at here");
  EXPECT_EQ(seen[4].kind, LogKind::Exception);
  EXPECT_NE(seen[4].message.find("hull breach"), std::string::npos);
  EXPECT_EQ(seen.back().message.find("after"), std::string::npos) << "removed callbacks hear nothing";
  EXPECT_TRUE(capture.contains("hull breach")) << "the ordinary log still gets the line";
  // The ordinary log has no level of its own for Assert and Exception, so both count as Error.
  EXPECT_EQ(capture.count(LogLevel::Error), 4);  // bad, broken rule, hull breach, after
}

TEST(LogStream, ALaterCallbackReplacesTheEarlierAndMayLogItself) {
  testing_support::LogCapture capture;
  int first = 0, second = 0;
  LogStream::setCallback([&](std::string_view, std::string_view, LogKind) { ++first; });
  auto previous = LogStream::setCallback([&](std::string_view, std::string_view, LogKind) {
    ++second;
    Log::info("handled");  // must not call this callback again
  });
  // setCallback hands back the callback it replaced.
  EXPECT_TRUE(previous);
  Log::error("one");
  LogStream::setCallback({});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(capture.contains("handled", LogLevel::Info));
}

TEST(LogStream, ASinkThatThrowsDoesNotCutTheCallbackOff) {
  int heard = 0;
  LogStream::setCallback([&](std::string_view, std::string_view, LogKind) { ++heard; });
  auto previous = Log::setSink([](LogLevel, std::string_view) { throw std::runtime_error("sink down"); });
  // "lost" is not heard, as the throw leaves write() first. The two later lines are, which gives
  // 2; a busy mark left set by the throw would give 0.
  EXPECT_THROW(LogStream::write(LogKind::Error, "lost"), std::runtime_error);
  Log::setSink(std::move(previous));
  testing_support::LogCapture capture;
  LogStream::write(LogKind::Exception, "heard");
  Log::error("heard too");
  LogStream::setCallback({});
  EXPECT_EQ(heard, 2);
}

// The stack text below `depth` frames of this function.
[[gnu::noinline]] std::string stackBelow(int depth) {
  // Each level adds one frame, so depth 4 gives four lines more than depth 0.
  std::string text = depth == 0 ? LogStream::stackText() : stackBelow(depth - 1);
  asm volatile("" ::: "memory");  // work after the call: no tail call folds the frames
  return text;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// One line a frame: each names its module and address, and every frame of our own shows as one
// more line.
TEST(LogStream, StackTextNamesFrames) {
  const std::vector<std::string> shallow = lines(stackBelow(0));
  const std::vector<std::string> deep = lines(stackBelow(4));
  ASSERT_FALSE(shallow.empty());
  EXPECT_EQ(deep.size(), shallow.size() + 4);
  // regex_match needs the whole line to fit: text first, then a lowercase hex address in brackets
  // at the very end.
  const std::regex frame(R"(\S.*\[0x[0-9a-f]+\])");
  for (const std::string& line : deep) EXPECT_TRUE(std::regex_match(line, frame)) << line;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  EXPECT_NE(deep.front().find(self + "("), std::string::npos) << deep.front();
}

}  // namespace
