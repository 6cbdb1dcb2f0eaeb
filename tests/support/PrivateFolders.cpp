// Test and benchmark programs never reach the player's data folder and leave nothing behind:
// before main, $HOME, $XDG_DATA_HOME and $TMPDIR point into one new folder of this process
// (so the data folder's default and every TempDir lie inside it), removed when the process
// exits. A death test's forked child leaves the folder to its parent.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const pid_t owner = ::getpid();
std::string root;

void removeRoot() {
  if (::getpid() != owner || root.empty()) return;
  std::error_code ec;
  fs::remove_all(root, ec);
}

const bool isolated = [] {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "sub-run-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) {
    std::perror("no private folder for this run");
    std::abort();  // running on would reach the player's folder
  }
  root = pattern;
  for (const char* sub : {"home", "data", "tmp"}) fs::create_directory(fs::path(root) / sub, ec);
  ::setenv("HOME", (fs::path(root) / "home").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (fs::path(root) / "data").c_str(), 1);
  ::setenv("TMPDIR", (fs::path(root) / "tmp").c_str(), 1);
  std::atexit(removeRoot);
  return true;
}();

}  // namespace
