// IUtils, save field encoding: the writers, the readers and the text forms of numbers, vectors
// and int lists. Number text never depends on the locale (std::to_chars / std::from_chars).
#include "game/Utils/IUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {
namespace {

// Without a precision argument, std::to_chars gives the fewest digits that read back as the same
// T, so the type chosen by the caller decides the text.
template <class T>
std::string shortestText(T value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  std::string text(buf, end);
  // Exponents get a capital letter, 1e+20 becoming 1E+20; dumpTo looks for that capital to
  // recognise a number with an exponent.
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// Shortest text of a number held as a double: floats written by the game are exactly
// representable as float, so they print in their shortest float form (0.1, not 0.100000001).
std::string numberText(double d) {
  float f = static_cast<float>(d);
  // A double that changes on the way through float keeps its own digits: 16777217 would become
  // 16777216 as a float, so it is printed from the double.
  if (std::isfinite(d) && static_cast<double>(f) == d) return shortestText(f);
  return shortestText(d);
}

// Whole text as a number, an optional leading "+" allowed. "nan", "inf" and "infinity" are
// unreadable like any other word: no file may put a non-finite value into the game.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
  // std::from_chars takes no leading plus, so one is removed here: "+5" reads as 5, while "++5" is
  // refused.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test demands that the whole text was used: "12 " is refused, and so is "1.5" read as
  // an int. A number too large for T arrives here as an error code.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Gives null for a missing key and for json that is not an object. A key that holds JSON null
// still gives a pointer, which lets the readers tell absent from unreadable. The pointer leads
// into json and owns nothing.
const Json* member(const Json& json, const std::string& key) {
  if (!json.is_object()) return nullptr;
  auto it = json.find(key);
  return it == json.end() ? nullptr : &*it;
}

// Walks objects and arrays itself, so that a float at any depth goes through numberText; other
// values are left to the library's dump. Nothing is put between tokens, so the text is compact.
void dumpTo(const Json& j, std::string& out) {
  switch (j.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ',';
        first = false;
        // Wrapping the key in a Json string gets it quoted and escaped. The replace handler
        // substitutes invalid UTF-8, where the default one would throw.
        out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ':';
        dumpTo(it.value(), out);
      }
      out += '}';
      break;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& e : j) {
        if (!first) out += ',';
        first = false;
        dumpTo(e, out);
      }
      out += ']';
      break;
    }
    case Json::value_t::number_float: {
      double d = j.get<double>();
      // JSON has no form for NaN or infinity. The null written instead has no valueText, so a
      // float reader returns its fallback for it.
      if (!std::isfinite(d)) {
        out += "null";
        break;
      }
      std::string text = numberText(d);
      // Keeps the value a float when the text is parsed again: 3 is written as 3.0, while an
      // exponent already marks a float.
      if (text.find('.') == std::string::npos && text.find('E') == std::string::npos) text += ".0";
      out += text;
      break;
    }
    default: out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

// ---- writers ----

Json& IUtils::keyValue2Writer(Json& writer, const std::string& key, int value) {
  // operator[] turns a null writer into an object and overwrites an existing key; on a writer of
  // another type, such as an array, the library throws. The same reference is returned so that
  // calls can be chained.
  writer[key] = value;
  return writer;
}

Json& IUtils::keyValue2Writer(Json& writer, const std::string& key, bool value) {
  // Stored as a number because getJsonValue2Bool compares with "1"; a JSON true has no valueText
  // and would read as false.
  writer[key] = value ? 1 : 0;
  return writer;
}

Json& IUtils::keyValue2Writer(Json& writer, const std::string& key, float value) {
  // Widening a float is exact, so numberText can recover the short float form when the value is
  // dumped.
  writer[key] = static_cast<double>(value);
  return writer;
}

Json& IUtils::keyValue2Writer(Json& writer, const std::string& key, const std::string& value) {
  writer[key] = value;
  return writer;
}

// Needed for string literals: without this overload a const char* would convert to bool in
// preference to std::string, and the text would be stored as 1.
Json& IUtils::keyValue2Writer(Json& writer, const std::string& key, const char* value) {
  writer[key] = std::string(value ? value : "");
  return writer;
}

Json& IUtils::keyValue2Writer(Json& writer, const std::string& key, const glm::vec3& value) {
  writer[key] = vector3Serialize(value);
  return writer;
}

Json& IUtils::keyValueNull2Writer(Json& writer, const std::string& key) {
  writer[key] = nullptr;
  return writer;
}

std::string IUtils::toJsonText(const Json& json) {
  std::string out;
  dumpTo(json, out);
  return out;
}

std::optional<Json> IUtils::parseJson(std::string_view text) {
  return std::move(engine::readJson(text, FileLimits::other).json);
}

// ---- readers ----

std::optional<std::string> IUtils::valueText(const Json& value) {
  // Brings strings and numbers to one text form, so a field holding 5 or "5" reads the same.
  // Booleans, null, arrays and objects have no such form and give nullopt.
  switch (value.type()) {
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::number_integer: return std::to_string(value.get<int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
    case Json::value_t::number_float: return numberText(value.get<double>());
    default: return std::nullopt;
  }
}

int IUtils::getJsonValue2Int(const Json& json, const std::string& key) {
  const Json* v = member(json, key);
  if (!v) {
    engine::Log::info("[Warning] Can't Parse()");
    return 0;
  }
  std::optional<std::string> text = valueText(*v);
  // A float with a whole value passes, since numberText writes 3.0 as "3"; 2.5 fails and ends in
  // the warning and 0.
  if (text)
    if (std::optional<int> n = parseInt(*text)) return *n;
  engine::Log::info("[Warning] Can't Parse(" + (text ? *text : v->dump()) + ")");
  return 0;
}

int IUtils::getJsonValue2Int(const Json& json, const std::string& key, int fallback) {
  const Json* v = member(json, key);
  if (!v) return fallback;
  std::optional<std::string> text = valueText(*v);
  // Unlike the overload without a fallback, nothing is logged; a missing key and an unreadable
  // value both give the fallback.
  std::optional<int> n = text ? parseInt(*text) : std::nullopt;
  return n.value_or(fallback);
}

float IUtils::getJsonValue2Float(const Json& json, const std::string& key) {
  return getJsonValue2Float(json, key, 0.0f);
}

float IUtils::getJsonValue2Float(const Json& json, const std::string& key, float fallback) {
  const Json* v = member(json, key);
  if (!v) return fallback;
  std::optional<std::string> text = valueText(*v);
  std::optional<float> f = text ? parseFloat(*text) : std::nullopt;
  return f.value_or(fallback);
}

bool IUtils::getJsonValue2Bool(const Json& json, const std::string& key) {
  return getJsonValue2Bool(json, key, false);
}

bool IUtils::getJsonValue2Bool(const Json& json, const std::string& key, bool fallback) {
  const Json* v = member(json, key);
  if (!v) return fallback;
  // The fallback covers only a missing key. A present value is true just when its text is "1", so
  // 1, 1.0 and "1" are true, and anything else is false even with a fallback of true.
  return valueText(*v) == std::optional<std::string>("1");
}

std::optional<std::string> IUtils::getJsonValue2String(const Json& json, const std::string& key) {
  const Json* v = member(json, key);
  if (!v) return std::nullopt;
  // nullopt can mean a missing key or a value without a text form, such as null or an array; an
  // empty string is returned as a string.
  return valueText(*v);
}

std::string IUtils::getJsonValue2String(const Json& json, const std::string& key,
                                        const std::string& fallback) {
  return getJsonValue2String(json, key).value_or(fallback);
}

std::optional<glm::vec3> IUtils::getJsonValue2Vector3(const Json& json, const std::string& key) {
  const Json* v = member(json, key);
  if (!v) return std::nullopt;
  std::optional<std::string> text = valueText(*v);
  // Only a missing key gives nullopt. A present value that has no text form, or whose text
  // vector3Parse cannot read, gives the zero vector.
  return text ? vector3Parse(*text) : glm::vec3(0.0f);
}

// ---- text forms ----

std::string IUtils::floatToString(float value) { return shortestText(value); }

std::optional<int> IUtils::parseInt(std::string_view text) { return parseNumber<int>(text); }

std::optional<float> IUtils::parseFloat(std::string_view text) { return parseNumber<float>(text); }

// Packs the vector into one string: (1, 0.5, -2) becomes 1^0.5^-2, the form vector3Parse splits
// again.
std::string IUtils::vector3Serialize(const glm::vec3& v) {
  return floatToString(v.x) + "^" + floatToString(v.y) + "^" + floatToString(v.z);
}

glm::vec3 IUtils::vector3Parse(std::string_view text) {
  float c[3];
  for (int i = 0; i < 3; ++i) {
    size_t cut = text.find('^');
    // The first two numbers must each be followed by a caret; the third may end the text. One bad
    // piece makes the whole result zero, and text after a third caret is ignored, so 1^2^3^4 reads
    // as (1, 2, 3).
    if (cut == std::string_view::npos && i < 2) return glm::vec3(0.0f);
    std::optional<float> f = parseFloat(text.substr(0, cut));
    if (!f) return glm::vec3(0.0f);
    c[i] = *f;
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
  }
  return {c[0], c[1], c[2]};
}

std::string IUtils::serializeIntArray(const std::vector<int>& values) {
  // The leading word lets every number carry its own comma: {4, 7} becomes start,4,7 and an empty
  // list is just start.
  std::string out = "start";
  for (int v : values) out += "," + std::to_string(v);
  return out;
}

std::optional<std::vector<int>> IUtils::unserializeIntArray(std::string_view text) {
  std::vector<int> out;
  // Whatever precedes the first comma is skipped without a check, so text with no comma gives an
  // empty list, not nullopt.
  size_t cut = text.find(',');
  while (cut != std::string_view::npos) {
    text = text.substr(cut + 1);
    // Found before parsing because it ends the current number and also decides whether the loop
    // goes on. A trailing comma leaves an empty last piece, which refuses the whole list.
    cut = text.find(',');
    std::optional<int> n = parseInt(text.substr(0, cut));
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

std::vector<int> IUtils::unserializeIntArrayWithDefault(std::string_view text) {
  // Refused text and an empty list look the same to this caller.
  return unserializeIntArray(text).value_or(std::vector<int>{});
}

// ---- colours ----

std::optional<glm::vec4> IUtils::parseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  // Three or four digits mean one per channel, six or eight mean two; the fourth channel is alpha.
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Every digit is checked before the arithmetic below, so the -1 from hex never enters a channel
  // value.
  for (char c : text)
    if (hex(c) < 0) return std::nullopt;
  bool shortForm = text.size() <= 4;
  int channels = shortForm ? static_cast<int>(text.size()) : static_cast<int>(text.size()) / 2;
  // Starting at 1 leaves alpha opaque when the text has no digits for it.
  glm::vec4 color(1.0f);
  for (int i = 0; i < channels; ++i) {
    // Multiplying by 17 repeats the digit: 8 becomes 136, the same as 88 in the long form, and F
    // becomes 255.
    int v = shortForm ? hex(text[i]) * 17 : hex(text[2 * i]) * 16 + hex(text[2 * i + 1]);
    color[i] = static_cast<float>(v) / 255.0f;
  }
  return color;
}

glm::vec4 IUtils::HexToColor(std::string_view hex) {
  // Expects digits without the #: with one already there the text starts with two and is refused.
  // Refused text gives opaque white.
  return parseHtmlColor("#" + std::string(hex)).value_or(glm::vec4(1.0f));
}

}  // namespace game
