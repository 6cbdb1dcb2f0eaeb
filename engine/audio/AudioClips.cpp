/*
 * Finds sound files below the resources folder and keeps the loaded clips. load() asks the cache
 * first, then has resolve() walk the folders and hands the file's bytes to AudioClip::fromWav.
 * Only successes are cached, so a missing path is searched for and logged again at each call. The
 * key is the path as asked for, so two spellings of one file give two clips.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// std::less<> lets find() compare a string_view directly, without building a string for each
// lookup.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  return clips;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Walks `relative` below `base` one name at a time, taking an exact match first and else the one
// entry that matches ignoring case, as resource paths in code and data vary in case.
fs::path resolve(const fs::path& base, const fs::path& relative) {
  fs::path at = base;
  std::error_code ec;
  for (const fs::path& part : relative) {
    if (fs::exists(at / part, ec)) {
      at /= part;
      continue;
    }
    fs::path found;
    for (const auto& entry : fs::directory_iterator(at, ec))
      if (sameIgnoringCase(entry.path().filename().string(), part.string())) {
        found = entry.path();
        break;
      }
    if (found.empty()) return {};
    at = found;
  }
  // A folder does not count: if "sounds/door" is one, the result is empty and load() goes on to
  // "sounds/door.wav".
  return fs::is_regular_file(at, ec) ? at : fs::path();
}
}  // namespace

std::shared_ptr<AudioClip> AudioClips::load(std::string_view path) {
  auto& clips = cache();
  if (auto it = clips.find(path); it != clips.end()) return it->second;

  const fs::path base = platform::resourcesPath();
  fs::path file;
  for (const char* extension : {"", ".wav"}) {
    file = resolve(base, fs::path(std::string(path) + extension));
    if (!file.empty()) break;
  }
  if (file.empty()) {
    Log::error("audio: no sound clip \"" + std::string(path) + "\" in " + base.string());
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = AudioClip::fromWav(std::string(path), std::move(bytes));
  if (clip) clips.emplace(std::string(path), clip);
  return clip;
}

void AudioClips::clear() { cache().clear(); }

}  // namespace engine
