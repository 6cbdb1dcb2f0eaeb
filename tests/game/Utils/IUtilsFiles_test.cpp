// Text files, atomic saves, folder scans and zip archives.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "game/Utils/IUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// Reads the raw bytes in binary mode, so the byte order mark that readFromTxt hides stays visible.
// A file that cannot be opened gives an empty string.
std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FilesTest : public ::testing::Test {
 protected:
  // Paths are relative to the test's own temporary folder, so tests cannot meet each other's
  // files.
  std::string at(const std::string& rel) { return (dir.path() / rel).string(); }
  testing_support::TempDir dir{false};
};

TEST_F(FilesTest, WriteAddsTheByteOrderMarkAndReadSkipsIt) {
  // Neither folder exists yet; write2txt has to create both.
  std::string path = at("new/folder/a.json");
  ASSERT_TRUE(IUtils::write2txt(path, "{\"k\":\"ü\"}"));
  EXPECT_EQ(bytes(path), "\xEF\xBB\xBF{\"k\":\"ü\"}");
  EXPECT_EQ(IUtils::readFromTxt(path), "{\"k\":\"ü\"}");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the next line reads it.
  std::ofstream(at("plain.txt")) << "no mark";
  EXPECT_EQ(IUtils::readFromTxt(at("plain.txt")), "no mark");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(FilesTest, MissingFileLogsAndReadsAsNothing) {
  testing_support::LogCapture log;
  EXPECT_EQ(IUtils::readFromTxt(at("gone.txt")), std::nullopt);
  EXPECT_TRUE(log.contains("[Warning]Cannot open Data" + at("gone.txt"), engine::LogLevel::Info));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
  std::string path = at("save.json");
  // save.json is a regular file, so the path below, which uses it as a folder, cannot be written.
  ASSERT_TRUE(IUtils::write2txt(path, "old"));
  testing_support::LogCapture log;
  // The folder is gone: no temporary can be made beside the file.
  EXPECT_FALSE(IUtils::write2txt(at("save.json/inside.json"), "new"));
  EXPECT_TRUE(log.contains("cannot write"));
  // The process dies between writing the temporary and the rename.
  engine::platform::setBeforeRenameHook([](const fs::path&) { return false; });
  // A hook that returns false stops the save before the rename. The new text never reaches the
  // target, and the caller learns of it through the return value.
  EXPECT_FALSE(IUtils::write2txt(path, "new"));
  // The hook is set globally and outlives the test, so it has to be cleared or later saves would
  // fail as well.
  engine::platform::setBeforeRenameHook({});
  EXPECT_EQ(IUtils::readFromTxt(path), "old");
}

TEST_F(FilesTest, CopyRespectsCover) {
  IUtils::write2txt(at("a.ass"), "A");
  IUtils::write2txt(at("b.ass"), "B");
  // With cover false an existing target wins and keeps its content.
  IUtils::copyFile(at("a.ass"), at("b.ass"), false);
  EXPECT_EQ(IUtils::readFromTxt(at("b.ass")), "B");
  // Despite the name the source file stays, as the check below shows. The folder argument ends in
  // a separator, because appending an empty path adds one.
  IUtils::renameFileByCopy(at(""), "a.ass", "b.ass", true);
  EXPECT_EQ(IUtils::readFromTxt(at("b.ass")), "A");
  EXPECT_TRUE(fs::exists(at("a.ass")));
  // A missing source must not leave an empty target behind, even with cover true.
  IUtils::copyFile(at("none.ass"), at("c.ass"), true);
  EXPECT_FALSE(fs::exists(at("c.ass")));
}

// Drops the folder part at the last separator of either kind, then everything from the last dot:
// c.d.e becomes c.d, and .hidden becomes empty.
TEST(RemoveFileSuffix, BothSeparatorsAndNamesWithoutDot) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"a/b/ship one.ship", "ship one"}, {"C:\\x\\y.ass", "y"}, {"a\\b/c.d.e", "c.d"},
               {"folder/noext", "noext"},         {"plain", "plain"},    {"x/.hidden", ""}};
  for (auto& c : cases) EXPECT_EQ(IUtils::removeFileSuffix(c.in), c.out) << c.in;
}

TEST_F(FilesTest, FolderScansAndRedundantThumbnails) {
  IUtils::write2txt(at("ships/a.ship"), "");
  IUtils::write2txt(at("ships/sub/b.ship"), "");
  IUtils::write2txt(at("ships/c.txt"), "");
  // The count includes sub/b.ship but not c.txt, so it goes into sub-folders.
  EXPECT_EQ(IUtils::getFolderFilesCount(at("ships"), "*.ship"), 2);
  EXPECT_TRUE(IUtils::getFolderFile(at("nowhere"), "*").empty());
  IUtils::write2txt(at("thumbs/a.png"), "");
  IUtils::write2txt(at("thumbs/b.png"), "");  // b.ship is in a sub-folder, not listed
  // A thumbnail is deleted when no listed ship shares its base name. a.png matches a.ship and
  // stays.
  IUtils::detectionRedundantFiles(at("ships"), "*.ship", at("thumbs"));
  EXPECT_TRUE(fs::exists(at("thumbs/a.png")));
  EXPECT_FALSE(fs::exists(at("thumbs/b.png")));
}

TEST_F(FilesTest, CodeModuleBufferIsFiveMebibytes) {
  // write2txt puts the three-byte mark first, so the file holds five bytes: the mark at 0 to 2,
  // then M at 3 and Z at 4.
  IUtils::write2txt(at("core.dll"), "MZ");
  auto buf = IUtils::readFromDll(at("core.dll"));
  ASSERT_TRUE(buf);
  ASSERT_EQ(buf->size(), 5u * 1024 * 1024);
  EXPECT_EQ((*buf)[0], 0xEF);  // the file's own bytes, whatever they are
  EXPECT_EQ((*buf)[3], 'M');
  // Index 5 is the first byte past the file's content; the buffer is larger than the file and
  // holds zero there.
  EXPECT_EQ((*buf)[5], 0);
  EXPECT_EQ(IUtils::readFromDll(at("none.dll")), std::nullopt);
}

TEST_F(FilesTest, ZipRoundTripAndCopyDirectory) {
  IUtils::write2txt(at("mod/config.json"), "{}");
  IUtils::write2txt(at("mod/res/lang/ENG.txt"), "hello");
  // The round trip uses a nested folder, so the entry names must carry relative paths for the file
  // to land in the same place.
  ASSERT_TRUE(IUtils::ZipFolder(at("mod"), at("mod.zip")));
  ASSERT_TRUE(IUtils::UnZip(at("mod.zip"), at("out")));
  EXPECT_EQ(IUtils::readFromTxt(at("out/res/lang/ENG.txt")), "hello");
  ASSERT_TRUE(IUtils::CopyDirectory(at("mod"), at("copy"), false));
  EXPECT_EQ(IUtils::readFromTxt(at("copy/res/lang/ENG.txt")), "hello");
  testing_support::LogCapture log;
  EXPECT_FALSE(IUtils::ZipFolder(at("none"), at("x.zip")));
  EXPECT_FALSE(IUtils::UnZip(at("none.zip"), at("out")));
  EXPECT_TRUE(log.contains("文件夹不存在: "));
  EXPECT_TRUE(log.contains("ZIP文件不存在: "));
}

TEST_F(FilesTest, UnZipRefusesEntriesThatLeaveTheTargetFolder) {
  int err = 0;
  // Built with libzip directly, since the test needs exact control over the entry names.
  zip_t* z = zip_open(at("evil.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  // libzip does not copy this buffer and reads it as late as zip_close, so it must live until
  // then.
  static const char kData[] = "x";
  for (const char* name : {"../escaped.txt", "/tmp/absolute.txt", "ok/../../up.txt", "fine.txt"})
    zip_file_add(z, name, zip_source_buffer(z, kData, 1, 0), 0);
  // The archive is written to disk here; it cannot be unpacked before this.
  ASSERT_EQ(zip_close(z), 0);
  testing_support::LogCapture log;
  // The refused entries make the result false, yet unpacking goes on: the one harmless entry is
  // still extracted. The third name steps into ok and then up twice, which would put up.txt beside
  // the target folder. Each refusal logs one error, three in all.
  EXPECT_FALSE(IUtils::UnZip(at("evil.zip"), at("target")));
  EXPECT_TRUE(fs::exists(at("target/fine.txt")));
  EXPECT_FALSE(fs::exists(at("escaped.txt")));
  EXPECT_FALSE(fs::exists(at("up.txt")));
  EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 3);
}

}  // namespace
