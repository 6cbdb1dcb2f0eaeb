/*
 * Turns styled characters into lines, caret spots and glyph quads in three passes. The first
 * measures each character's advance, the second picks line ranges from those advances, and the
 * third aligns each line and places its glyphs. Lines are index ranges into the input, so the
 * results are valid only alongside the same character vector.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>
#include <string_view>

namespace engine::ui {
namespace {

// A newline is not counted here, because layoutText() ends the line on it separately.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces: a line may break between any two of their characters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not start a line.
bool noBreakBefore(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉…·,.;:?!)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

float alignFactor(TextAnchor a, bool horizontal) {
  // Relies on TextAnchor listing rows of three: MiddleRight is 5, so column 2 gives 1.0 and row 1
  // gives 0.5.
  int i = static_cast<int>(a);
  int k = horizontal ? i % 3 : i / 3;
  return static_cast<float>(k) * 0.5f;
}

}  // namespace

TextLayoutResult layoutText(Font& font, const std::vector<StyledChar>& chars, const TextLayoutSettings& s) {
  TextLayoutResult r;
  const size_t n = chars.size();
  std::vector<float> advance(n, 0.0f);
  for (size_t i = 0; i < n; ++i)
    if (chars[i].cp != '\n')
      advance[i] = font.glyph(chars[i].cp, s.pixelSize, s.bold || chars[i].bold).advance;

  // --- lines ---
  const bool wrap = s.wrap && s.box.x > 0.0f;
  constexpr size_t kNone = static_cast<size_t>(-1);
  size_t start = 0, lastBreak = kNone;
  float x = 0.0f;
  auto push = [&](size_t begin, size_t end) { r.lines.push_back({begin, end}); };
  for (size_t i = 0; i < n; ++i) {
    char32_t cp = chars[i].cp;
    if (cp == '\n') {
      push(start, i);
      start = i + 1;
      x = 0.0f;
      lastBreak = kNone;
      continue;
    }
    // A word with no break in it stays whole on its line (the text shrinks or clips instead);
    // scripts without spaces have a break between any two characters.
    if (wrap && i > start && !isSpace(cp) && x + advance[i] > s.box.x + 0.01f && lastBreak != kNone &&
        lastBreak > start) {
      // The characters since the break move to the new line and their width is summed again. With
      // "ab cd", 10 pixels per character and a 45 pixel box, d overflows: the first line is [0, 3)
      // and x restarts at 10 for c.
      const size_t brk = lastBreak;
      push(start, brk);
      start = brk;
      x = 0.0f;
      for (size_t k = start; k < i; ++k) x += advance[k];
      lastBreak = kNone;
    }
    x += advance[i];
    bool nextBreaks = i + 1 < n && breaksAnywhere(chars[i + 1].cp);
    // A break is noted after a space or beside a character that breaks anywhere, but not ahead of
    // another space. A run of spaces thus stays at the end of its line, where it may hang past the
    // box.
    if (isSpace(cp) || ((breaksAnywhere(cp) || nextBreaks) && !(i + 1 < n && noBreakBefore(chars[i + 1].cp))))
      if (i + 1 < n && !isSpace(chars[i + 1].cp)) lastBreak = i + 1;
  }
  // Runs even for empty text, so there is at least one line to hold a caret; a trailing newline
  // likewise gives an empty last line.
  push(start, n);

  // --- placement ---
  Font::Metrics m = font.metrics(s.pixelSize);
  r.lineHeight = std::round(m.lineHeight * s.lineSpacing);
  const float total = r.lineHeight * static_cast<float>(r.lines.size());
  // A box 100 high with 40 of text, middle aligned, starts at -30. Text taller than the box gives
  // a positive top and overflows both edges equally.
  const float top = std::round(-(s.box.y - total) * alignFactor(s.alignment, false));
  r.caretX.assign(n + 1, glm::vec2(0.0f));
  for (size_t li = 0; li < r.lines.size(); ++li) {
    TextLine& line = r.lines[li];
    size_t visibleEnd = line.end;
    while (visibleEnd > line.begin && isSpace(chars[visibleEnd - 1].cp)) --visibleEnd;
    for (size_t k = line.begin; k < visibleEnd; ++k) line.width += advance[k];
    r.size.x = std::max(r.size.x, line.width);
    line.left = std::round((s.box.x - line.width) * alignFactor(s.alignment, true));
    line.top = top - r.lineHeight * static_cast<float>(li);
    line.baseline = std::round(line.top - m.ascender);
    float pen = line.left;
    for (size_t k = line.begin; k < line.end; ++k) {
      r.caretX[k] = {pen, static_cast<float>(li)};
      const Font::Glyph& g = font.glyph(chars[k].cp, s.pixelSize, s.bold || chars[k].bold);
      if (g.present && g.size.x > 0 && g.size.y > 0) {
        // Only the quad is snapped to whole pixels; pen keeps its fraction, so rounding errors do
        // not add up along the line.
        float gx = std::round(pen) + static_cast<float>(g.bearing.x);
        float gy = line.baseline + static_cast<float>(g.bearing.y);
        r.glyphs.push_back({k,
                            {gx, gy - static_cast<float>(g.size.y)},
                            {gx + static_cast<float>(g.size.x), gy},
                            g.atlasPos,
                            g.size});
      }
      pen += advance[k];
    }
    // At a wrap this index is also the next line's first character, whose pass overwrites it: that
    // caret belongs to the new line.
    r.caretX[line.end] = {pen, static_cast<float>(li)};  // the newline, or the end
  }
  r.size.y = total;
  return r;
}

}  // namespace engine::ui
