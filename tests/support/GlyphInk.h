// Compares each glyph's quad on screen with the font's own coverage of that glyph, pixel by
// pixel: ink where the glyph has ink, none where it has none. A box or a blank would fail.
#pragma once
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

struct GlyphInk {
  int agree = 0, missing = 0, stray = 0;
};

inline GlyphInk compareWithAtlas(engine::ui::Text& text, const engine::Image& shot,
                                 bool (*isInk)(const uint8_t*)) {
  GlyphInk ink;
  const engine::ui::GlyphAtlas& atlas = text.font()->atlas();
  engine::ui::RectTransform* rt = text.rectTransform();
  for (const engine::ui::LaidOutGlyph& g : text.layout().glyphs) {
    glm::vec2 origin = rt->localToScreen(text.layoutToLocal(g.min));
    int x0 = static_cast<int>(std::lround(origin.x)), y0 = static_cast<int>(std::lround(origin.y));
    for (int j = 0; j < g.size.y; ++j)
      for (int i = 0; i < g.size.x; ++i) {
        uint8_t cover = atlas.at(g.atlasPos.x + i, g.atlasPos.y + g.size.y - 1 - j);
        bool drawn = isInk(shot.pixel(x0 + i, y0 + j));
        if (cover > 170) drawn ? ++ink.agree : ++ink.missing;
        if (cover < 20 && drawn) ++ink.stray;
      }
  }
  return ink;
}

// How many different shapes the laid-out glyphs have in the atlas: missing glyphs all draw the
// font's one box, so a text of n different characters shows fewer than n.
inline size_t distinctShapes(engine::ui::Text& text) {
  const engine::ui::GlyphAtlas& atlas = text.font()->atlas();
  std::set<std::vector<uint8_t>> shapes;
  for (const engine::ui::LaidOutGlyph& g : text.layout().glyphs) {
    std::vector<uint8_t> shape{static_cast<uint8_t>(g.size.x), static_cast<uint8_t>(g.size.y)};
    for (int j = 0; j < g.size.y; ++j)
      for (int i = 0; i < g.size.x; ++i) shape.push_back(atlas.at(g.atlasPos.x + i, g.atlasPos.y + j));
    shapes.insert(std::move(shape));
  }
  return shapes.size();
}

}  // namespace testing_support
