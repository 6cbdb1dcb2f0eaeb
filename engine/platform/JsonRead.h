// The one way the game's own files become JSON trees: a size and a nesting limit, members kept
// in file order, and time that grows with the text (no search per member while building).
// Trees read here are at most kJsonMaxDepth deep, so code walking or copying them recursively
// stays within a known stack.
#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

// Far above anything the game writes (a group of parts nested 32 deep is about 70 levels).
inline constexpr int kJsonMaxDepth = 100;

struct JsonLimits {
  size_t maxBytes = 0;  // the text's length, a leading byte-order mark not counted
  int maxDepth = kJsonMaxDepth;
  bool comments = false;  // "//" and "/* */" between values (built-in documents)
};

struct JsonRead {
  std::optional<Json> json;
  std::string error;  // why there is no tree ("nested deeper than 100 levels")
  explicit operator bool() const { return json.has_value(); }
};

// Parses the whole text. A duplicated key keeps its first position and its last value. One
// leading UTF-8 byte-order mark is skipped. Text that is not JSON (invalid UTF-8 included) and
// numbers beyond a double's range ("1e999") refuse the whole text. Never throws.
JsonRead readJson(std::string_view text, const JsonLimits& limits);

// The first bytes of a value's compact text, for log lines about values of any size and depth
// (at most `max` characters; "..." marks a cut).
std::string jsonPreview(const Json& value, size_t max = 80);

}  // namespace engine
