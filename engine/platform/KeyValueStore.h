// The player's small settings and flags: typed values by key in "prefs.json" in the data folder.
// Changes stay in memory until save(); save writes the file atomically (temporary + rename).
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::platform {

class KeyValueStore {
 public:
  // A store on `file`, read now; a missing file is an empty store.
  explicit KeyValueStore(std::filesystem::path file);
  // The game's store, in the current data folder (re-read when the folder changes).
  static KeyValueStore& shared();

  // A missing key, or a value of another type, gives the fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  void setInt(std::string_view key, int value);
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  void setFloat(std::string_view key, float value);
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  // Writes the file; false (with a log line) when it could not, the old file then stays intact.
  bool save();

  const std::filesystem::path& file() const { return file_; }

 private:
  void load();

  std::filesystem::path file_;
  nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

}  // namespace engine::platform
