// A test run never reaches the player's data folder and leaves no file behind: this binary is
// started again on folders that must stay empty, and its child writes where tests write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Utils/IUtils.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kChild = "SUB_PRIVATE_FOLDERS_CHILD";

// In the child: the default data folder (settings, the game folders), a test's own folder,
// the temporary folder, and a settings save after the test's folder went (its path stays
// cached, as when a test forgets to reset the settings).
void writeWhereTestsWrite() {
  game::GameSetting::reset();
  game::GamePath::reset();
  game::GamePath::init();
  game::GameSetting::save();
  {
    testing_support::TempDir dir;
    game::GameSetting::reset();
    game::GameSetting::save();
    game::IUtils::write2txt((dir.path() / "a.txt").string(), "a");
  }
  game::GameSetting::save();
  game::IUtils::write2txt((fs::temp_directory_path() / "b.txt").string(), "b");
  game::GameSetting::reset();
  game::GamePath::reset();
}

bool emptyFolder(const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }

TEST(PrivateFolders, ARunLeavesTheFoldersItIsGivenEmpty) {
  if (std::getenv(kChild)) return writeWhereTestsWrite();
  const fs::path given = fs::temp_directory_path() / ("given-" + std::to_string(::getpid()));
  for (const char* sub : {"home", "data", "tmp"}) fs::create_directories(given / sub);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back("HOME=" + (given / "home").string());
  env.push_back("XDG_DATA_HOME=" + (given / "data").string());
  env.push_back("TMPDIR=" + (given / "tmp").string());
  env.push_back(std::string(kChild) + "=1");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=PrivateFolders.ARunLeavesTheFoldersItIsGivenEmpty";
  char* argv[] = {self.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, self.c_str(), &quiet, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const char* sub : {"home", "data", "tmp"}) EXPECT_TRUE(emptyFolder(given / sub)) << sub;
  fs::remove_all(given);
}

// The process's own folders: the data folder's default and the temporary folder lie in one
// private folder, not in what the caller's environment named.
TEST(PrivateFolders, TheDataFolderAndTheTemporaryFolderAreThisRunsOwn) {
  engine::platform::setPersistentDataPath({});
  const fs::path data = engine::platform::persistentDataPath();
  const fs::path tmp = fs::temp_directory_path();
  const fs::path root = tmp.parent_path();
  EXPECT_TRUE(root.filename().string().starts_with("sub-run-")) << root;
  EXPECT_EQ(data, root / "data" / "quillomar" / "submarine");
  EXPECT_EQ(fs::path(std::getenv("HOME")), root / "home");
}

}  // namespace
