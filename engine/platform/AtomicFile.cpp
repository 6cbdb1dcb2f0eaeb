#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {
std::function<bool(const std::filesystem::path&)> beforeRename;

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}
}  // namespace

void setBeforeRenameHook(std::function<bool(const std::filesystem::path&)> hook) {
  beforeRename = std::move(hook);
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("cannot write " + tmp.string() + ": " + std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    Log::error("cannot write " + tmp.string() + ": " + std::strerror(err));
    std::remove(tmp.c_str());
    return false;
  }
  if (beforeRename && !beforeRename(tmp)) return false;
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    Log::error("cannot replace " + file.string() + ": " + std::strerror(errno));
    std::remove(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine::platform
