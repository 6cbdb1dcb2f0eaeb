// IUtils, files: text files with a byte-order mark, atomic saves, folder scans and zip archives.
#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/Utils/IUtils.h"

namespace fs = std::filesystem;

namespace game {
namespace {

// The three UTF-8 mark bytes that write2txt puts in front and readFromTxt takes off. The read
// limit grows by the same three, so a text of exactly the largest size still loads with its mark.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// No file the game reads is larger than its largest JSON kind.
constexpr uintmax_t kMaxReadBytes = FileLimits::assembly.maxBytes + kBom.size();

// The whole file, refused (logged) when it holds more than maxBytes: a hostile file of any
// size is not read into memory.
std::optional<std::string> readBytes(const std::string& path, uintmax_t maxBytes) {
  std::error_code ec;
  // A folder or a missing path ends here without a log line; the callers write that one.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const uintmax_t size = fs::file_size(path, ec);
  if (!ec && size > maxBytes) {
    engine::Log::error(path + ": " + std::to_string(size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " any file of the game may hold; not read");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Tests the size again on the bytes really read, which covers a failed size query above and a
  // file that grew in between.
  if (in.bad() || data.size() > maxBytes) return std::nullopt;
  return data;
}

// The entries of a folder, read without throwing (an entry that cannot be read ends the list).
std::vector<fs::directory_entry> entriesOf(const fs::path& folder) {
  std::vector<fs::directory_entry> out;
  std::error_code ec;
  // The error is tested before the iterator is used again, so a failed open or step leaves the
  // loop with the entries gathered so far. Callers get a finished list and may delete files while
  // walking it.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    out.push_back(*it);
  return out;
}

// Only the last path component is compared, and the pattern has to cover all of it. With no flags
// set, "*" also matches names that begin with a dot.
bool matches(const fs::path& file, const std::string& pattern) {
  return ::fnmatch(pattern.c_str(), file.filename().string().c_str(), 0) == 0;
}

// A zip entry name that stays inside the target folder: relative, no "..".
bool isSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // Catches drive prefixes such as "C:", which do not begin with a slash.
  if (name.size() > 1 && name[1] == ':') return false;
  size_t start = 0;
  // Compares whole components, so "a/../b" is refused while "a..b" passes. For "a/" the last round
  // sees an empty component at start == size, and the next start of 3 ends the loop.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> IUtils::readFromTxt(const std::string& path) {
  std::optional<std::string> data = readBytes(path, kMaxReadBytes);
  if (!data) {
    engine::Log::info("[Warning]Cannot open Data" + path);
    return std::nullopt;
  }
  if (data->starts_with(kBom)) data->erase(0, kBom.size());
  return data;
}

bool IUtils::write2txt(const std::string& path, std::string_view data) {
  fs::path target(path);
  std::error_code ec;
  // An error here is not reported by itself; a folder that could not be made shows up as a failed
  // write below.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (engine::platform::writeFileAtomically(target, {kBom, data})) return true;
  engine::Log::error("cannot write " + path);
  return false;
}

void IUtils::copyFile(const std::string& from, const std::string& to, bool isCover) {
  std::error_code ec;
  if (!isCover && fs::exists(to, ec)) return;
  // The copy goes through the text functions: a leading mark is stripped and one is written back,
  // so the target starts with a mark even when the source had none. Binary files would be altered
  // by this. Failures are only logged, as nothing is returned.
  if (std::optional<std::string> text = readFromTxt(from)) write2txt(to, *text);
}

// The names are joined without a separator, so folder must end with one: "saves/" + "a.ship". The
// file under the old name stays where it is.
void IUtils::renameFileByCopy(const std::string& folder, const std::string& name, const std::string& newName,
                              bool isCover) {
  copyFile(folder + name, folder + newName, isCover);
}

void IUtils::createFolder(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return;
  fs::create_directories(path, ec);
  if (ec) engine::Log::error("cannot create the folder " + path + ": " + ec.message());
}

std::vector<std::string> IUtils::getFolderFile(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && matches(it->path(), pattern)) out.push_back(it->path().string());
  // Directory order is unspecified; sorting gives callers, ZipFolder's entry order among them, the
  // same sequence for the same files.
  std::sort(out.begin(), out.end());
  return out;
}

int IUtils::getFolderFilesCount(const std::string& folder, const std::string& pattern) {
  return static_cast<int>(getFolderFile(folder, pattern).size());
}

void IUtils::detectionRedundantFiles(const std::string& listFolder, const std::string& listPattern,
                                     const std::string& checkedFolder) {
  std::error_code ec;
  // Without the list folder nothing is deleted. A list folder that exists but holds no match
  // leaves the kept set empty, and then every top-level file of checkedFolder goes.
  if (!fs::is_directory(listFolder, ec) || !fs::is_directory(checkedFolder, ec)) return;
  std::set<std::string> kept;
  // Base names are compared without suffix, so "a.ship" in the list keeps "a.png" in the checked
  // folder.
  for (const auto& e : entriesOf(listFolder))
    if (e.is_regular_file(ec) && matches(e.path(), listPattern))
      kept.insert(removeFileSuffix(e.path().string()));
  std::vector<fs::path> doomed;
  for (const auto& e : entriesOf(checkedFolder))
    if (e.is_regular_file(ec) && !kept.contains(removeFileSuffix(e.path().string())))
      doomed.push_back(e.path());
  for (const fs::path& p : doomed) fs::remove(p, ec);
}

std::string IUtils::removeFileSuffix(std::string_view file) {
  size_t slash = file.find_last_of("/\\");
  // The folder part goes first, so a dot in a folder name is not taken for the suffix: "v1.2/ship"
  // gives "ship". Only the last dot counts, so "a.b.ship" gives "a.b" and ".ship" gives an empty
  // string.
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  size_t dot = file.rfind('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

std::optional<std::vector<uint8_t>> IUtils::readFromDll(const std::string& path) {
  std::optional<std::string> bytes = readBytes(path, kMaxReadBytes);
  if (!bytes) {
    engine::Log::info("[Warning]Cannot open Data" + path);
    return std::nullopt;
  }
  // This check keeps the copy below inside the fixed buffer.
  if (bytes->size() > kDllBufferSize) {
    engine::Log::error("code module larger than 5 MiB: " + path);
    return std::nullopt;
  }
  // The result's size() is the buffer size whatever the file's length, and the real length is not
  // passed on.
  std::vector<uint8_t> buffer(kDllBufferSize, 0);
  std::copy(bytes->begin(), bytes->end(), buffer.begin());
  return buffer;
}

bool IUtils::ZipFolder(const std::string& folder, const std::string& zipPath) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    engine::Log::error("文件夹不存在: " + folder);
    return false;
  }
  fs::remove(zipPath, ec);
  int err = 0;
  zip_t* zip = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!zip) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    engine::Log::error(std::string("压缩文件夹失败: ") + zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return false;
  }
  // Only regular files are listed, so an empty sub-folder leaves no entry in the archive.
  for (const std::string& file : getFolderFile(folder, "*")) {
    std::string name = fs::relative(file, folder, ec).generic_string();
    std::replace(name.begin(), name.end(), '\\', '/');
    // libzip reads the source when the archive is closed, so the files have to stay in place until
    // zip_close below.
    zip_source_t* src = zip_source_file(zip, file.c_str(), 0, -1);
    if (!src || zip_file_add(zip, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it still belongs
      // to this function.
      if (src) zip_source_free(src);
      engine::Log::error(std::string("压缩文件夹失败: ") + zip_strerror(zip));
      zip_discard(zip);
      return false;
    }
  }
  // The archive is written here, so errors in reading files or writing the zip can first appear at
  // this point. A failed zip_close leaves the handle open, hence the discard.
  if (zip_close(zip) != 0) {
    engine::Log::error(std::string("压缩文件夹失败: ") + zip_strerror(zip));
    zip_discard(zip);
    return false;
  }
  return true;
}

bool IUtils::UnZip(const std::string& zipPath, const std::string& toFolder) {
  std::error_code ec;
  if (!fs::is_regular_file(zipPath, ec)) {
    engine::Log::error("ZIP文件不存在: " + zipPath);
    return false;
  }
  createFolder(toFolder);
  int err = 0;
  zip_t* zip = zip_open(zipPath.c_str(), ZIP_RDONLY, &err);
  if (!zip) {
    engine::Log::error("解压ZIP文件失败: cannot open " + zipPath);
    return false;
  }
  // One bad entry clears this flag but does not stop the loop, so a false result can still leave
  // the other entries extracted.
  bool ok = true;
  zip_int64_t entries = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < entries; ++i) {
    const char* raw = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
    std::string name = raw ? raw : "";
    // An unreadable name becomes the empty string and is refused here, which also makes
    // name.back() below valid.
    if (!isSafeEntryName(name)) {
      engine::Log::error("解压ZIP文件失败: entry outside the target folder refused: " + name);
      ok = false;
      continue;
    }
    fs::path out = fs::path(toFolder) / name;
    if (name.back() == '/' || name.back() == '\\') {
      fs::create_directories(out, ec);
      continue;
    }
    // An archive need not list its folders, so each file makes its own parent first.
    fs::create_directories(out.parent_path(), ec);
    zip_file_t* in = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!in || !file) {
      engine::Log::error("解压ZIP文件失败: cannot extract " + name);
      if (in) zip_fclose(in);
      ok = false;
      continue;
    }
    char buf[8192];
    zip_int64_t n;
    while ((n = zip_fread(in, buf, sizeof buf)) > 0) file.write(buf, n);
    // zip_fread gives 0 at the end and a negative value on error; the stream test catches failed
    // writes, such as on a full disk.
    if (n < 0 || !file) {
      engine::Log::error("解压ZIP文件失败: cannot extract " + name);
      ok = false;
    }
    zip_fclose(in);
  }
  // Nothing was changed in the archive, so it is dropped without the writing step of zip_close.
  zip_discard(zip);
  return ok;
}

bool IUtils::CopyDirectory(const std::string& source, const std::string& destination, bool overwrite) {
  std::error_code ec;
  // A missing source counts as success with nothing copied, and the destination is not created.
  if (!fs::is_directory(source, ec)) return true;
  fs::create_directories(destination, ec);
  if (ec) return false;
  for (const auto& e : entriesOf(source)) {
    fs::path to = fs::path(destination) / e.path().filename();
    if (e.is_directory(ec)) {
      // The first failure ends the whole copy, leaving what was already copied. Files found only
      // in the destination are untouched, so the two trees merge.
      if (!CopyDirectory(e.path().string(), to.string(), overwrite)) return false;
    } else if (e.is_regular_file(ec)) {
      // Without overwrite an existing target is kept and does not count as a failure, which is why
      // the copy below can use overwrite_existing in both cases.
      if (fs::exists(to, ec) && !overwrite) continue;
      fs::copy_file(e.path(), to, fs::copy_options::overwrite_existing, ec);
      if (ec) return false;
    }
  }
  return !ec;
}

}  // namespace game
