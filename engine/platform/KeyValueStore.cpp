/*
 * Keeps typed values in one JSON object in memory, read from disk at construction and written back
 * whole by save. The getters check type and range, since the file can be edited by hand, and give
 * the fallback where a value does not fit. values_ stays an object throughout: load and deleteAll
 * reset it to an empty one, and load takes over a parsed tree only when that is an object too.
 */
#include "engine/platform/KeyValueStore.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonRead.h"

namespace engine::platform {
namespace {
// The store holds flags and a few small records.
constexpr JsonLimits kLimits{.maxBytes = size_t{4} << 20};
}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

KeyValueStore& KeyValueStore::shared() {
  static std::unique_ptr<KeyValueStore> store;
  std::filesystem::path file = persistentDataPath() / "prefs.json";
  // A changed path builds a new store and destroys the old one, so references from earlier calls
  // end there and unsaved values are lost. Fetch the store anew rather than keeping the reference.
  if (!store || store->file() != file) store = std::make_unique<KeyValueStore>(file);
  return *store;
}

void KeyValueStore::load() {
  values_ = nlohmann::ordered_json::object();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file_, ec)) return;
  std::string reason;
  const uintmax_t size = std::filesystem::file_size(file_, ec);
  // Checked before reading, so that a huge file is not pulled into memory; the limit is 4 << 20 =
  // 4194304 bytes. If the size cannot be had, readJson applies the same limit to the text.
  if (!ec && size > kLimits.maxBytes) {
    reason =
        std::to_string(size) + " bytes, more than the " + std::to_string(kLimits.maxBytes) + " it may hold";
  } else {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    JsonRead read = readJson(s.str(), kLimits);
    if (read && read.json->is_object()) {
      values_ = std::move(*read.json);
      return;
    }
    reason = read ? "not a JSON object" : read.error;
  }
  // Keep the unreadable file for the player instead of overwriting it on the next save.
  std::optional<std::filesystem::path> aside = keepAside(file_);
  Log::error(file_.string() + ": not a key-value file (" + reason + "); " +
             (aside ? "kept as " + aside->filename().string() : std::string("left in place")) +
             ", starting empty");
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  // A value beyond int's range (an edited file) is not an int of ours.
  if (it->is_number_unsigned()) {
    // Unsigned values need their own branch: 18446744073709551615 read as int64_t would become -1
    // and pass the range test below. Here 2147483647 is returned and 2147483648 gives the
    // fallback.
    const uint64_t v = it->get<uint64_t>();
    return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : fallback;
  }
  const int64_t v = it->get<int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v)
                                                                                      : fallback;
}
void KeyValueStore::setInt(std::string_view key, int value) { values_[std::string(key)] = value; }

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  // A number written as 3 is parsed as an integer and gives the fallback; setFloat's 3 is saved as
  // 3.0 and reads back.
  if (it == values_.end() || !it->is_number_float()) return fallback;
  const double v = it->get<double>();
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v)
                                                                               : fallback;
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
// An object, not null: null would be saved as "null", which load rejects and moves aside.
void KeyValueStore::deleteAll() { values_ = nlohmann::ordered_json::object(); }

bool KeyValueStore::save() {
  std::error_code ec;
  // An error here is not reported by itself; it shows when the temporary file cannot be created.
  std::filesystem::create_directories(file_.parent_path(), ec);
  return writeFileAtomically(file_,
                             values_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace engine::platform
