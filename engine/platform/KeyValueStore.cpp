#include "engine/platform/KeyValueStore.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace engine::platform {

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

KeyValueStore& KeyValueStore::shared() {
  static std::unique_ptr<KeyValueStore> store;
  std::filesystem::path file = persistentDataPath() / "prefs.json";
  if (!store || store->file() != file) store = std::make_unique<KeyValueStore>(file);
  return *store;
}

void KeyValueStore::load() {
  values_ = nlohmann::ordered_json::object();
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::ostringstream s;
  s << in.rdbuf();
  auto parsed = nlohmann::ordered_json::parse(s.str(), nullptr, false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  // Keep the unreadable file for the player instead of overwriting it on the next save.
  std::filesystem::path aside = file_;
  aside += ".bad";
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  Log::error(file_.string() + ": not a key-value file; kept as " + aside.filename().string() +
             ", starting empty");
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
void KeyValueStore::setInt(std::string_view key, int value) { values_[std::string(key)] = value; }

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number_float() ? it->get<float>() : fallback;
}
void KeyValueStore::setFloat(std::string_view key, float value) {
  // As a double: the JSON text then reads back as exactly the same float.
  values_[std::string(key)] = static_cast<double>(value);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}
void KeyValueStore::setString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

bool KeyValueStore::hasKey(std::string_view key) const { return values_.contains(key); }
void KeyValueStore::deleteKey(std::string_view key) { values_.erase(std::string(key)); }
void KeyValueStore::deleteAll() { values_ = nlohmann::ordered_json::object(); }

bool KeyValueStore::save() {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  return writeFileAtomically(file_, values_.dump());
}

}  // namespace engine::platform
