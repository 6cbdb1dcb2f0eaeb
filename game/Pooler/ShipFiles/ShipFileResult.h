// What a ship file reader hands back: the parsed file, or why there is none. Callers replace
// their current design only from a value, so a bad file never half-loads.
#pragma once
#include <optional>
#include <string>
#include <utility>

namespace game {

enum class ShipFileStatus {
  Ok,
  Missing,     // no such file
  Unreadable,  // the file exists but could not be read
  NotJson,     // the text is not JSON
  BadLayout,   // JSON, but not the file's layout (not an object, no "blocks" / "dparts" object, no "count")
};

const char* toString(ShipFileStatus status);

template <class T>
struct ShipFileResult {
  std::optional<T> value;
  ShipFileStatus status = ShipFileStatus::Ok;
  std::string message;  // for the log and the player; empty when Ok

  static ShipFileResult ok(T v) { return {std::move(v), ShipFileStatus::Ok, {}}; }
  static ShipFileResult fail(ShipFileStatus s, std::string why) { return {std::nullopt, s, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

}  // namespace game
