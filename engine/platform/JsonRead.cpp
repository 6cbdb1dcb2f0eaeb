// The SAX reader behind readJson. nlohmann's own tree builder inserts each member of an ordered
// object by a linear search for its key (quadratic in the members) and lets the member vector
// grow by copying, which copies every member deeply. Here each open object collects its members
// in a plain vector, folds repeated keys once it is closed, and becomes an ordered object in one
// move, reserved to its final size.
#include "engine/platform/JsonRead.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// From this many members a repeated key is found by sorting rather than by comparing all pairs.
constexpr size_t kSortFrom = 16;

using Members = std::vector<std::pair<std::string, Json>>;

// Records lists are keyed "0" .. "n-1": such an object cannot repeat a key.
bool keyedByPosition(const Members& m) {
  char digits[24];
  for (size_t i = 0; i < m.size(); ++i) {
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, i);
    if (std::string_view(digits, static_cast<size_t>(end - digits)) != m[i].first) return false;
  }
  return true;
}

// Folds repeated keys of one object: the first place keeps the last value, the later places are
// marked in `dropped`. False when no key repeats.
bool foldRepeats(Members& m, std::vector<char>& dropped, std::vector<uint32_t>& order) {
  const size_t n = m.size();
  if (n < 2) return false;
  dropped.assign(n, 0);
  bool any = false;
  if (n < kSortFrom) {
    for (size_t i = 1; i < n; ++i)
      for (size_t j = 0; j < i; ++j)
        if (!dropped[j] && m[j].first == m[i].first) {
          m[j].second = std::move(m[i].second);
          dropped[i] = 1;
          any = true;
          break;
        }
    return any;
  }
  if (keyedByPosition(m)) return false;
  order.resize(n);
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return m[a].first < m[b].first; });
  for (size_t a = 0; a < n;) {
    size_t b = a + 1;
    while (b < n && m[order[b]].first == m[order[a]].first) ++b;
    if (b - a > 1) {
      m[order[a]].second = std::move(m[order[b - 1]].second);
      for (size_t k = a + 1; k < b; ++k) dropped[order[k]] = 1;
      any = true;
    }
    a = b;
  }
  return any;
}

class TreeBuilder {
 public:
  using string_t = Json::string_t;

  explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() { return put(Json(nullptr)); }
  bool boolean(bool v) { return put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
  // The lexer refuses a number beyond a double's range ("1e999"), so every value here is finite.
  bool number_float(Json::number_float_t v, const string_t&) { return put(Json(v)); }
  bool string(string_t& v) { return put(Json(std::move(v))); }
  bool binary(Json::binary_t&) { return put(Json(nullptr)); }  // not produced by the JSON lexer

  bool start_object(size_t) { return open(true); }
  bool start_array(size_t) { return open(false); }
  bool key(string_t& k) {
    frames_[depth_ - 1].key = std::move(k);
    return true;
  }
  bool end_object() {
    Members& m = frames_[depth_ - 1].members;
    const bool repeats = foldRepeats(m, dropped_, order_);
    Json object(Json::value_t::object);
    Json::object_t& members = *object.get_ptr<Json::object_t*>();
    members.reserve(m.size());
    for (size_t i = 0; i < m.size(); ++i)
      if (!repeats || !dropped_[i]) members.emplace_back(std::move(m[i].first), std::move(m[i].second));
    m.clear();  // keeps its capacity for the next object at this depth
    return close(std::move(object));
  }
  bool end_array() {
    Json::array_t& items = frames_[depth_ - 1].items;
    Json array(Json::value_t::array);
    Json::array_t& out = *array.get_ptr<Json::array_t*>();
    out.reserve(items.size());
    for (Json& v : items) out.push_back(std::move(v));
    items.clear();
    return close(std::move(array));
  }

  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
    if (error.empty()) error = e.what();
    errorAt = position;
    return false;
  }

  std::optional<Json> root;
  std::string error;
  size_t errorAt = 0;

 private:
  // One open object or array. Frames stay allocated when closed, so their vectors' capacity
  // serves every later value at that depth.
  struct Frame {
    bool isObject = false;
    std::string key;
    Members members;
    Json::array_t items;
  };

  bool open(bool isObject) {
    if (depth_ >= maxDepth_) {
      error = "nested deeper than " + std::to_string(maxDepth_) + " levels";
      return false;
    }
    if (static_cast<int>(frames_.size()) == depth_) frames_.emplace_back();
    frames_[depth_++].isObject = isObject;
    return true;
  }

  bool close(Json value) {
    --depth_;
    return put(std::move(value));
  }

  bool put(Json value) {
    if (depth_ == 0) {
      root = std::move(value);
      return true;
    }
    Frame& f = frames_[depth_ - 1];
    if (f.isObject)
      f.members.emplace_back(std::move(f.key), std::move(value));
    else
      f.items.push_back(std::move(value));
    return true;
  }

  int maxDepth_;
  int depth_ = 0;
  std::vector<Frame> frames_;
  std::vector<char> dropped_;
  std::vector<uint32_t> order_;
};

}  // namespace
JsonRead readJson(std::string_view text, const JsonLimits& limits) {
  JsonRead out;
  // The lexer skips one leading byte-order mark itself; the limit does not count it.
  const size_t bytes = text.size() - (text.starts_with(kBom) ? kBom.size() : 0);
  if (bytes > limits.maxBytes) {
    out.error = std::to_string(bytes) + " bytes, more than the " + std::to_string(limits.maxBytes) +
                " this file may hold";
    return out;
  }
  TreeBuilder builder(limits.maxDepth);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true,
                         limits.comments);
  } catch (const std::exception& e) {  // allocation failure, or a lexer fault we did not foresee
    builder.error = e.what();
  }
  if (!ok || !builder.root) {
    out.error = builder.error.empty() ? "not JSON" : builder.error;
    if (builder.errorAt == 0) return out;
    out.error += " (byte " + std::to_string(builder.errorAt) + ")";
    return out;
  }
  out.json = std::move(builder.root);
  return out;
}

std::string jsonPreview(const Json& value, size_t max) {
  std::string text;
  switch (value.type()) {
    case Json::value_t::object: text = "{" + std::to_string(value.size()) + " members}"; break;
    case Json::value_t::array: text = "[" + std::to_string(value.size()) + " items]"; break;
    default: text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  if (text.size() > max) text = text.substr(0, max) + "...";
  return text;
}

}  // namespace engine
