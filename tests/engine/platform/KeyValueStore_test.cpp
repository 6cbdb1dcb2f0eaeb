/*
 * Checks that KeyValueStore holds values of several types by key, writes them to its file on
 * save() and reads them back when a store is built on the same path. Changes stay in memory until
 * save(), and a save that fails leaves the file as it was. One test goes through the shared store,
 * whose file lies in the test's temporary folder; the others build their own on a path.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine::platform;

namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(KeyValueStore, ValuesRoundTripThroughTheFile) {
  testing_support::TempDir dir;
  {
    KeyValueStore& store = KeyValueStore::shared();
    EXPECT_EQ(store.file(), dir.path() / "prefs.json");
    store.setInt("policy agree", 1);
    store.setFloat("volume", 0.1f);
    store.setString("user", "{\"name\":\"sailor\"}");
    store.setString("gone", "x");
    store.deleteKey("gone");
    ASSERT_TRUE(store.save());
  }
  // A second store on the same path has only the file to read from, so what it returns did pass
  // through the disk.
  KeyValueStore again(dir.path() / "prefs.json");
  EXPECT_EQ(again.getInt("policy agree"), 1);
  // Compared exactly: the float must survive being written as text without losing a bit.
  EXPECT_EQ(again.getFloat("volume"), 0.1f);
  EXPECT_EQ(again.getString("user"), "{\"name\":\"sailor\"}");
  EXPECT_FALSE(again.hasKey("gone"));
  EXPECT_TRUE(again.hasKey("user"));
  // A missing key or a value of another type gives the fallback.
  EXPECT_EQ(again.getInt("nothing", 7), 7);
  EXPECT_EQ(again.getInt("user", 3), 3);
  EXPECT_EQ(again.getString("policy agree", "no"), "no");
  again.deleteAll();
  EXPECT_FALSE(again.hasKey("user"));
}

TEST(KeyValueStore, ACrashBetweenWriteAndRenameLeavesTheOldFileReadable) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "prefs.json";
  KeyValueStore store(file);
  store.setString("user", "old");
  ASSERT_TRUE(store.save());
  const std::string oldBytes = readAll(file);

  store.setString("user", "new");
  bool sawTemporary = false;
  // Reading the temporary here shows that the new value is already written out while the old file
  // still stands under its own name.
  setBeforeRenameHook([&](const std::filesystem::path& tmp) {
    sawTemporary = readAll(tmp).find("new") != std::string::npos;
    return false;  // the process dies here
  });
  // The store keeps "new" in memory after the failed save, which is why the later save() can write
  // it without it being set again.
  EXPECT_FALSE(store.save());
  setBeforeRenameHook({});
  EXPECT_TRUE(sawTemporary);
  EXPECT_EQ(readAll(file), oldBytes);
  EXPECT_EQ(KeyValueStore(file).getString("user"), "old");

  // The next save replaces both the leftover temporary and the file.
  ASSERT_TRUE(store.save());
  EXPECT_EQ(KeyValueStore(file).getString("user"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json.tmp"));
}

TEST(KeyValueStore, AnUnreadableFileIsKeptAsideNotOverwritten) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  const auto file = dir.path() / "prefs.json";
  std::ofstream(file) << "{ not json";
  // Building the store is enough to read the file, find it unreadable and move it aside. The log
  // capture must therefore exist before this line. The store then starts out empty.
  KeyValueStore store(file);
  EXPECT_FALSE(store.hasKey("user"));
  EXPECT_TRUE(log.contains("not a key-value file"));
  EXPECT_EQ(readAll(dir.path() / "prefs.json.bad"), "{ not json");
}

}  // namespace
