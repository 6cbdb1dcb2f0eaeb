// The rich-text subset Text understands: <b>…</b> and <color=#rrggbb>…</color> (or #rrggbbaa, or
// one of six names: red, green, blue, yellow, white, black),
// nestable. Anything else — unknown tags, a closing tag with nothing open, a bad colour — stays
// literal text, so a stray '<' in a message still shows.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct StyledChar {
  char32_t cp;
  bool bold = false;
  bool hasColor = false;
  glm::vec4 color{1.0f};
};

std::vector<StyledChar> parseRichText(std::string_view utf8, bool richText);
// The text without its tags.
std::string stripRichText(std::string_view utf8);

}  // namespace engine::ui
