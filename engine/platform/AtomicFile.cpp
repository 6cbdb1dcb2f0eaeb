/*
 * Replaces files in one step, cleans up after interrupted writes and moves unreadable files aside.
 * Both public writers go through writeAtomically and differ in the mode: temporary, write, fsync,
 * close, rename, then fsync of the folder. The order matters, since a rename ahead of the flush
 * could leave the final name on contents that never reached the disk. createTemporary and
 * isAtomicTemporary share one name pattern and must change together.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {
std::function<bool(const std::filesystem::path&)> beforeRename;
std::function<void(const std::filesystem::path&, std::string_view)> written;

constexpr std::string_view kTmpSuffix = ".tmp";
constexpr size_t kRandomLength = 6;  // mkstemp's "XXXXXX"
// Room left for the dot, the random part and the suffix within a 255-byte file name.
constexpr size_t kMaxNameInTemporary = 200;

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal arrived before anything was written: try again, this is no failure.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // write may take fewer bytes than asked, so the loop goes on with the rest: 10 bytes with 4
    // taken leaves 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Creates ".<name>.XXXXXX.tmp" beside the file, exclusively (O_EXCL: an existing name, a link
// included, is never opened). The descriptor, or -1 with errno set.
int createTemporary(const std::filesystem::path& file, std::string& path, mode_t mode) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::string name = file.filename().string().substr(0, kMaxNameInTemporary);
  // For "prefs.json" the template is ".prefs.json.XXXXXX.tmp". mkostemps needs the length of the
  // 4-byte suffix to find the X's in front of it, and writes the chosen name back into path. The
  // longest name comes to 1 + 200 + 1 + 6 + 4 = 212 bytes.
  path = (folder / ("." + name + "." + std::string(kRandomLength, 'X') + std::string(kTmpSuffix))).string();
  const int fd = ::mkostemps(path.data(), static_cast<int>(kTmpSuffix.size()), O_CLOEXEC);
  // mkstemp makes the file private; the game's files are readable as before, credentials not.
  if (fd >= 0 && mode != 0600) ::fchmod(fd, mode);
  return fd;
}
}  // namespace

void setBeforeRenameHook(std::function<bool(const std::filesystem::path&)> hook) {
  beforeRename = std::move(hook);
}

void setWrittenHook(std::function<void(const std::filesystem::path&, std::string_view)> hook) {
  written = std::move(hook);
}

namespace {
bool writeAtomically(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces,
                     mode_t mode) {
  std::string tmp;
  int fd = createTemporary(file, tmp, mode);
  if (fd < 0) {
    Log::error("cannot write " + file.string() + ": no temporary file beside it: " + std::strerror(errno));
    return false;
  }
  bool ok = true;
  for (std::string_view piece : pieces) ok = ok && writeAll(fd, piece);
  ok = ok && ::fsync(fd) == 0;
  int err = errno;
  // close stands first in the expression so that the descriptor is released even when an earlier
  // step failed.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    Log::error("cannot write " + tmp + ": " + std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  if (beforeRename && !beforeRename(tmp)) return false;
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    Log::error("cannot replace " + file.string() + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  if (written) {
    std::string bytes;
    for (std::string_view piece : pieces) bytes += piece;
    written(file, bytes);
  }
  return true;
}
}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces) {
  return writeAtomically(file, pieces, 0644);
}

bool writePrivateFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  return writeAtomically(file, {bytes}, 0600);
}

bool isAtomicTemporary(std::string_view name) {
  // "." + at least one character + "." + six random characters + ".tmp"
  if (name.size() < 1 + 1 + 1 + kRandomLength + kTmpSuffix.size() || name.front() != '.' ||
      !name.ends_with(kTmpSuffix))
    return false;
  // ".prefs.json.Ab3dE9.tmp" loses its suffix, "Ab3dE9" is checked as the random part, and the
  // character before it must be a dot. The length test above, at least 13, keeps these positions
  // within the name.
  name.remove_suffix(kTmpSuffix.size());
  const std::string_view random = name.substr(name.size() - kRandomLength);
  for (char c : random)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return name[name.size() - kRandomLength - 1] == '.';
}

int removeStaleTemporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  // Paths are gathered first and deleted after the walk, so the tree does not change under the
  // iterator.
  std::vector<fs::path> stale;
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->symlink_status(ec).type() == fs::file_type::regular &&
        isAtomicTemporary(it->path().filename().string()))
      stale.push_back(it->path());
  }
  for (const fs::path& p : stale)
    if (fs::remove(p, ec)) ++removed;
  if (removed > 0)
    Log::info("removed " + std::to_string(removed) + " temporary files left by an interrupted save under " +
              folder.string());
  return removed;
}

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file) {
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path to = file;
    to += n == 1 ? std::string(".bad") : ".bad" + std::to_string(n);
    // RENAME_NOREPLACE makes the test for a free name and the move one step, so a file created in
    // between is not overwritten. A taken name gives EEXIST and the next number is tried, up to
    // ".bad999".
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return to;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {  // a file system without it: link, then unlink
      // link also fails with EEXIST on a taken name, which keeps the rule that nothing is
      // replaced.
      if (::link(file.c_str(), to.c_str()) == 0) {
        ::unlink(file.c_str());
        return to;
      }
      if (errno == EEXIST) continue;
    }
    break;
  }
  Log::error("cannot keep " + file.string() + " aside: " + std::strerror(errno));
  return std::nullopt;
}

}  // namespace engine::platform
