// A fresh temporary folder for one test, removed afterwards; optionally the engine's data folder.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"

namespace testing_support {

class TempDir {
 public:
  explicit TempDir(bool asDataFolder = true) : asData_(asDataFolder) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, and the counter keeps folders within one
    // process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("sub-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    if (asData_) engine::platform::setPersistentDataPath(path_);
  }
  ~TempDir() {
    if (asData_) engine::platform::setPersistentDataPath({});
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  bool asData_;
  std::filesystem::path path_;
};

}  // namespace testing_support
