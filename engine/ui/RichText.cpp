/*
 * Decodes UTF-8 and walks it once, turning recognised tags into state and every other character
 * into a StyledChar that carries the style in force at that point. Bold is a depth count and
 * colour a stack, kept apart, so the two kinds of tag may overlap without being properly nested.
 */
#include "engine/ui/RichText.h"

#include <optional>
#include <utility>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

int hexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

std::optional<glm::vec4> parseColor(std::u32string_view s) {
  // A few colours by name, for texts that state them in words.
  static constexpr std::pair<std::u32string_view, glm::vec4> kNamed[] = {
      {U"red", {1, 0, 0, 1}},    {U"green", {0, 1, 0, 1}}, {U"blue", {0, 0, 1, 1}},
      {U"yellow", {1, 1, 0, 1}}, {U"white", {1, 1, 1, 1}}, {U"black", {0, 0, 0, 1}}};
  for (const auto& [name, colour] : kNamed)
    if (s == name) return colour;
  // Names and '#' forms must match exactly, so a quoted value or a name in capitals is rejected
  // and its tag stays literal.
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
  glm::vec4 c(1.0f);
  // Two digits per channel: #ff8000 gives 1, 128/255 and 0, and alpha keeps its initial 1 unless a
  // fourth pair follows.
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[static_cast<int>(k)] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return c;
}

}  // namespace

std::vector<StyledChar> parseRichText(std::string_view utf8, bool richText) {
  std::u32string text = utf8::decode(utf8);
  std::vector<StyledChar> out;
  out.reserve(text.size());
  int boldDepth = 0;
  std::vector<glm::vec4> colors;
  for (size_t i = 0; i < text.size(); ++i) {
    if (richText && text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::u32string::npos) {
        std::u32string_view tag(text.data() + i + 1, close - i - 1);
        bool taken = true;
        if (tag == U"b") {
          ++boldDepth;
        } else if (tag == U"/b" && boldDepth > 0) {
          --boldDepth;
        } else if (tag == U"/color" && !colors.empty()) {
          colors.pop_back();
        } else if (tag.starts_with(U"color=")) {
          auto c = parseColor(tag.substr(6));
          if (c)
            colors.push_back(*c);
          else
            taken = false;
        } else {
          taken = false;
        }
        if (taken) {
          // The loop's ++i then steps past the '>'. A tag not taken emits only its '<' and
          // scanning resumes right after it, so in "a < <b>x" the <b> still counts.
          i = close;
          continue;
        }
      }
    }
    StyledChar sc{text[i]};
    sc.bold = boldDepth > 0;
    if (!colors.empty()) {
      sc.hasColor = true;
      sc.color = colors.back();
    }
    out.push_back(sc);
  }
  return out;
}

std::string stripRichText(std::string_view utf8) {
  std::u32string plain;
  for (auto& c : parseRichText(utf8, true)) plain.push_back(c.cp);
  return utf8::encode(plain);
}

}  // namespace engine::ui
