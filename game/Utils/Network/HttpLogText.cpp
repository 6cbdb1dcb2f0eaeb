/*
 * Prepares request and reply texts for the log. forLog() limits the length and passes the rest to
 * maskSecrets(), which scans once for whole-word keys, asks secretValue() for the range of the
 * value behind each, and copies everything outside those ranges unchanged.
 */
#include "game/Utils/Network/HttpLogText.h"

#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, 3> kSecretKeys = {"token1", "refresh_token", "captcha"};
constexpr std::string_view kMask = "***";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// End of a JSON value starting at `at`: after the closing quote of a string (escapes skipped),
// or at the next ',', '}' or ']' for other values. The text's end when it is cut.
size_t jsonValueEnd(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '"') {
    for (size_t i = at + 1; i < text.size(); ++i) {
      if (text[i] == '\\') {
        // Steps over the escaped character, so the \" inside "a\"b" does not end the string.
        ++i;
      } else if (text[i] == '"') {
        return i + 1;
      }
    }
    return text.size();
  }
  size_t i = at;
  while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !isSpace(text[i])) ++i;
  return i;
}

// If a secret's value starts right after the key ending at `end`, its [from, to) range.
bool secretValue(std::string_view text, size_t keyStart, size_t end, size_t& from, size_t& to) {
  // Quotes on both sides of the key mean a JSON member; otherwise only the key=value form is
  // considered.
  const bool quoted = keyStart > 0 && text[keyStart - 1] == '"' && end < text.size() && text[end] == '"';
  if (quoted) {
    size_t i = end + 1;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size() || text[i] != ':') return false;
    ++i;
    while (i < text.size() && isSpace(text[i])) ++i;
    from = i;
    to = jsonValueEnd(text, i);
    return true;
  }
  const bool pairStart =
      keyStart == 0 || text[keyStart - 1] == '&' || text[keyStart - 1] == '?' || isSpace(text[keyStart - 1]);
  if (!pairStart || end >= text.size() || text[end] != '=') return false;
  from = end + 1;
  to = text.find('&', from);
  // The last pair has no '&' after it, so its value runs to the end of the text, less trailing
  // white space.
  if (to == std::string_view::npos) to = text.size();
  while (to > from && isSpace(text[to - 1])) --to;
  return true;
}

}  // namespace

std::string HttpLogText::maskSecrets(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (size_t i = 0; i < text.size();) {
    size_t from = 0, to = 0;
    bool masked = false;
    // Only the start of a word is tried, so "mytoken1" is no match; the check behind the key
    // likewise rules out "token12".
    if (isKeyChar(text[i]) && (i == 0 || !isKeyChar(text[i - 1]))) {
      for (std::string_view key : kSecretKeys) {
        const size_t end = i + key.size();
        if (text.substr(i, key.size()) != key || (end < text.size() && isKeyChar(text[end]))) continue;
        if (!secretValue(text, i, end, from, to)) continue;
        // Copies what lies between the previous value and this one, including the key and its
        // separator.
        out.append(text.substr(copied, from - copied));
        const bool quoted = from < to && text[from] == '"';
        // A quoted value keeps its quotes, so the logged JSON keeps its form.
        out.append(quoted ? "\"***\"" : kMask);
        copied = to;
        // Scanning resumes behind the value, so key names inside a secret are not looked at.
        i = to;
        masked = true;
        break;
      }
    }
    if (!masked) ++i;
  }
  out.append(text.substr(copied));
  return out;
}

std::string HttpLogText::forLog(std::string_view text) {
  if (text.size() <= kMaxLoggedBytes) return maskSecrets(text);
  // Bytes of the form 10xxxxxx continue a character. If a three-byte character starts at 511, byte
  // 512 is such a byte and the cut moves back to 511, leaving the character out whole.
  size_t cut = kMaxLoggedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return maskSecrets(text.substr(0, cut)) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace game
