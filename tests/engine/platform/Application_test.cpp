#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

TEST(OpenUrl, OnlyWebAndMailLinksGoToTheHandlerAsOneArgument) {
  testing_support::LogCapture log;
  std::vector<std::vector<std::string>> launched;
  platform::setLauncherForTest([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/ships?id=3&x=$(reboot)", true},
      {"HTTP://example.org", true},
      {"mailto:crew@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nrm", false},
      {"http:", false},
      {"mailto:", false},
      {"", false},
  };
  for (auto [url, ok] : cases) {
    launched.clear();
    EXPECT_EQ(platform::openUrl(url), ok) << url;
    if (ok) {
      EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}})) << url;
    } else {
      EXPECT_TRUE(launched.empty()) << url;
    }
  }
  platform::setLauncherForTest({});
  EXPECT_TRUE(log.contains("only http, https and mailto"));
}

TEST(Quit, EndsTheLoopAfterThisFrame) {
  Runtime rt;
  rt.runFrames(5, 0.02f, [](int i, Input&) {
    if (i == 1) platform::quit();
  });
  EXPECT_TRUE(rt.quitRequested());
  EXPECT_EQ(Time::frameCount(), 2);
}

}  // namespace
