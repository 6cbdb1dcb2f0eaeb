/*
 * Checks that writeFileAtomically either replaces a whole file or leaves the old one untouched,
 * and that what an interrupted write leaves behind can be cleared away. The hook set with
 * setBeforeRenameHook runs once the temporary is written and before it is renamed: true lets the
 * rename go on, false stops the write there. The hook outlives the call that set it, so a test
 * that sets one clears it with an empty hook before it goes on. Each test works in a temporary
 * folder of its own.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::platform;

// Reads the bytes exactly as stored, byte-order mark included. A file that cannot be opened reads
// as an empty string, so the comparison fails instead of throwing.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A link planted at the file's name or at the temporary name older builds used points outside
// the folder: the write replaces the link at the file's name and never writes through a link.
TEST(AtomicFile, LinksAtTheFileOrAtAnOldTemporaryNameAreNeverFollowed) {
  testing_support::TempDir dir(false);
  const fs::path outside = dir.path() / "outside.txt";
  std::ofstream(outside) << "secret";
  fs::create_directories(dir.path() / "saves");
  const fs::path design = dir.path() / "saves" / "Last Ship.ship";
  // Both links lead to the same outside file, so its text alone tells whether a write went through
  // either of them.
  fs::create_symlink(outside, design);
  fs::create_symlink(outside, dir.path() / "saves" / "Last Ship.ship.tmp");

  fs::path seen;
  setBeforeRenameHook([&](const fs::path& tmp) {
    seen = tmp;
    return true;
  });
  ASSERT_TRUE(writeFileAtomically(design, {"\xEF\xBB\xBF", "new"}));
  setBeforeRenameHook({});

  EXPECT_EQ(readAll(outside), "secret");
  // symlink_status looks at the name itself. A status that follows links would say "regular" even
  // if the link were still there.
  EXPECT_EQ(fs::symlink_status(design).type(), fs::file_type::regular);
  EXPECT_EQ(readAll(design), "\xEF\xBB\xBFnew");
  EXPECT_EQ(fs::symlink_status(dir.path() / "saves" / "Last Ship.ship.tmp").type(), fs::file_type::symlink);
  // The temporary was a fresh file of its own name beside the design, readable like the game's files.
  EXPECT_EQ(seen.parent_path(), design.parent_path());
  EXPECT_TRUE(isAtomicTemporary(seen.filename().string())) << seen;
  EXPECT_FALSE(fs::exists(seen));
  struct stat st {};
  ASSERT_EQ(::stat(design.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFile, TemporariesLeftByACrashAreSweptAndNothingElse) {
  testing_support::TempDir dir(false);
  const fs::path root = dir.path();
  fs::create_directories(root / "ships" / "deep");
  const fs::path design = root / "ships" / "deep" / "a.ship";
  std::ofstream(design) << "old";
  setBeforeRenameHook([](const fs::path&) { return false; });  // the process dies before the rename
  // Each refused write leaves its temporary behind, one in ships/deep and one in the root. These
  // are the 2 the sweep must count, which also shows that it goes down into subfolders.
  EXPECT_FALSE(writeFileAtomically(design, "new"));
  EXPECT_FALSE(writeFileAtomically(root / "prefs.json", "{}"));
  setBeforeRenameHook({});
  EXPECT_EQ(readAll(design), "old");

  // Near misses of a temporary's name: ".a.ship.AbC12.tmp" has five characters before ".tmp" where
  // six are expected, "a.ship.AbC123.tmp" lacks the leading dot, and ".AbC123.tmp" has no file
  // name in front of the six.
  const char* kept[] = {"notes.tmp", "a.ship", ".a.ship.AbC12.tmp", "a.ship.AbC123.tmp", ".AbC123.tmp"};
  for (const char* name : kept) std::ofstream(root / "ships" / name) << "player's";
  // A folder and a link whose names do fit: the sweep may take plain files only, so neither may
  // add to the count of 2.
  fs::create_directories(root / "ships" / ".folder.AbC123.tmp");
  std::ofstream(root / "outside.txt") << "secret";
  fs::create_symlink(root / "outside.txt", root / "ships" / ".link.AbC123.tmp");

  testing_support::LogCapture log;
  EXPECT_EQ(removeStaleTemporaries(root), 2);
  EXPECT_TRUE(log.contains("removed 2 temporary files", engine::LogLevel::Info));
  for (const char* name : kept) EXPECT_TRUE(fs::exists(root / "ships" / name)) << name;
  EXPECT_TRUE(fs::is_directory(root / "ships" / ".folder.AbC123.tmp"));
  EXPECT_EQ(readAll(root / "outside.txt"), "secret");
  EXPECT_EQ(readAll(design), "old");
  EXPECT_EQ(removeStaleTemporaries(root), 0);
}

TEST(AtomicFile, KeptBadFilesNeverReplaceEachOther) {
  testing_support::TempDir dir(false);
  const fs::path file = dir.path() / "config.data";
  const char* versions[] = {"{one", "{two", "{three"};
  for (const char* text : versions) {
    std::ofstream(file) << text;
    // The file is moved, not copied, which frees its name for the next round. The first one kept
    // gets ".bad", later ones the first free number from 2 on.
    ASSERT_TRUE(keepAside(file));
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(readAll(dir.path() / "config.data.bad"), "{one");
  EXPECT_EQ(readAll(dir.path() / "config.data.bad2"), "{two");
  EXPECT_EQ(readAll(dir.path() / "config.data.bad3"), "{three");
  testing_support::LogCapture log;
  EXPECT_EQ(keepAside(file), std::nullopt);  // nothing there to keep
  EXPECT_TRUE(log.contains("cannot keep"));
}

}  // namespace
