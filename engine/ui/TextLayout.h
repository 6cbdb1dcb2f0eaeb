// Text layout: breaks styled characters into lines (word wrap on spaces; Chinese and Japanese
// may break between any two characters, never before closing punctuation), aligns them in a box
// and places glyph quads. All in pixels at the raster size, box origin top-left, y up.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextLayoutSettings {
  int pixelSize = 14;
  glm::vec2 box{0.0f};  // pixels; width 0 never wraps
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bold = false;
  float lineSpacing = 1.0f;
};

struct LaidOutGlyph {
  size_t charIndex = 0;
  glm::vec2 min{0.0f}, max{0.0f};  // quad corners, box space
  glm::ivec2 atlasPos{0}, size{0};
};

struct TextLine {
  size_t begin = 0, end = 0;  // character range, end exclusive (a newline is not included)
  float width = 0.0f;         // without trailing spaces
  float left = 0.0f, top = 0.0f, baseline = 0.0f;
};

struct TextLayoutResult {
  std::vector<LaidOutGlyph> glyphs;
  std::vector<TextLine> lines;
  // Caret spot before each character and after the last (size chars + 1): x, and the line index.
  std::vector<glm::vec2> caretX;  // (x, line)
  float lineHeight = 0.0f;
  glm::vec2 size{0.0f};  // widest line, all lines' height
};

TextLayoutResult layoutText(Font& font, const std::vector<StyledChar>& chars, const TextLayoutSettings& s);

}  // namespace engine::ui
