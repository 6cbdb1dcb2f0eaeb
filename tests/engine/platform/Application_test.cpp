/*
 * Checks how links and folders are handed to the desktop and how a quit request ends the frame
 * loop. The first two tests swap the launcher for a lambda that records the argument list, so
 * nothing is really opened. The lambda refers to a local vector, so the launcher is reset before
 * that vector goes out of scope.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
  // Schemes match in any letter case but need something after the colon, and a space or line break
  // refuses the link. The first link carries shell syntax and must arrive unchanged as a single
  // argument.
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

TEST(OpenFolder, AnExistingFolderGoesAsOnePercentEncodedFileUrlAndNothingElseDoes) {
  std::vector<std::vector<std::string>> launched;
  platform::setLauncherForTest([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "open folder test";
  const std::filesystem::path odd = root / "a b#%?;$(x)\xc3\xa9";
  std::filesystem::create_directories(odd);
  std::ofstream(root / "file.txt") << "x";
  // The expected URLs start from the resolved path, since the temporary directory may itself be
  // reached through a symbolic link.
  const std::string canonical = std::filesystem::canonical(root).string();

  std::string error;
  // The trailing ".." leads back to the root, so the path must be resolved before it becomes a
  // URL.
  ASSERT_TRUE(platform::openFolder(odd / "..", &error)) << error;
  EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", platform::fileUrl(canonical)}}));
  launched.clear();
  ASSERT_TRUE(platform::openFolder(odd, &error)) << error;
  ASSERT_EQ(launched.size(), 1u);
  // Bytes are escaped one at a time, so the two non-ASCII bytes become two escapes, while the
  // separating slash stays.
  EXPECT_EQ(launched[0][1], platform::fileUrl(canonical) + "/a%20b%23%25%3F%3B%24%28x%29%C3%A9");
  EXPECT_EQ(platform::fileUrl("/home/sam/My Ships"), "file:///home/sam/My%20Ships");

  launched.clear();
  for (const std::filesystem::path& refused :
       {std::filesystem::path(), root / "file.txt", root / "missing"}) {
    EXPECT_FALSE(platform::openFolder(refused, &error)) << refused;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(launched.empty());
  // The link handler still refuses local files: the folder is the one way to one.
  EXPECT_FALSE(platform::openUrl(platform::fileUrl(canonical)));
  platform::setLauncherForTest({});
  std::filesystem::remove_all(root);
}

TEST(Quit, EndsTheLoopAfterThisFrame) {
  Runtime rt;
  rt.runFrames(5, 0.02f, [](int i, Input&) {
    // Index 1 is the second frame. It still completes, so two of the five frames are counted.
    if (i == 1) platform::quit();
  });
  EXPECT_TRUE(rt.quitRequested());
  EXPECT_EQ(Time::frameCount(), 2);
}

}  // namespace
