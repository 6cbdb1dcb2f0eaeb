/*
 * Lays out a string at the canvas's raster size and emits one textured quad per visible glyph.
 * Setters only mark the text as changed; refresh() does the work when layout() or populate() next
 * needs it, and returns early while its inputs are the same. Layout stays in raster pixels, and
 * layoutToLocal() converts it back to the rect's units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  markChanged();
}

const FontPtr& Text::font() const {
  // The default is stored on first use, so setFont(nullptr) also returns to it at the next call.
  if (!font_) font_ = Font::defaultFont();
  return font_;
}

void Text::setFont(FontPtr font) {
  font_ = std::move(font);
  markChanged();
}
void Text::setFontSize(int size) {
  fontSize_ = std::max(1, size);
  markChanged();
}
void Text::setAlignment(TextAnchor a) {
  alignment_ = a;
  markChanged();
}
void Text::setWrap(bool wrap) {
  wrap_ = wrap;
  markChanged();
}
void Text::setBold(bool bold) {
  bold_ = bold;
  markChanged();
}
void Text::setRichText(bool on) {
  richText_ = on;
  markChanged();
}
void Text::setLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  markChanged();
}

float Text::pixelScale() const {
  Canvas* c = canvas();
  float s = c ? c->scaleFactor() : 1.0f;
  // Other methods divide by this, so a scale near zero is replaced by 1.
  return s > 0.01f ? s : 1.0f;
}

glm::vec2 Text::layoutToLocal(glm::vec2 p) const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  // Layout y runs downward from 0 at the rect's top edge: at scale 2, (20, -10) lies 10 units
  // right of the top-left corner and 5 below it.
  return glm::vec2(r.x, r.y + r.height) + p / pixelScale();
}

bool Text::refresh() {
  Font* f = font().get();
  if (!f) return false;
  RectTransform* rt = rectTransform();
  float scale = pixelScale();
  glm::vec2 box = (rt ? rt->rect().size() : glm::vec2(0.0f)) * scale;
  // Glyphs keep their atlas positions, so a change in the atlas's size also makes the layout
  // stale.
  if (!dirty_ && box == laidOutBox_ && scale == laidOutScale_ && f->atlas().sizeGeneration() == laidOutAtlas_)
    return true;
  chars_ = parseRichText(text_, richText_);
  TextLayoutSettings s;
  // Size 14 on a canvas scaled by 1.5 is laid out at 21 pixels.
  const int asked = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
  s.pixelSize = asked;
  s.box = box;
  s.alignment = alignment_;
  s.wrap = wrap_;
  s.bold = bold_;
  s.lineSpacing = lineSpacing_;
  layout_ = layoutText(*f, chars_, s);
  if (wrap_ && box.x > 0.0f && box.y > 0.0f && !fits(layout_, box)) {
    // The largest size down to half the asked one that fits; below that it is clipped.
    int lo = std::max(1, asked / 2), hi = asked - 1, best = lo;
    // Binary search, assuming that sizes below a fitting one fit too. Asked 20: tries 14 (fits),
    // 17 (no), 15 (fits), 16 (no) and keeps 15. If none fits, best stays at half.
    while (lo <= hi) {
      s.pixelSize = (lo + hi) / 2;
      if (fits(layoutText(*f, chars_, s), box)) {
        best = s.pixelSize;
        lo = s.pixelSize + 1;
      } else {
        hi = s.pixelSize - 1;
      }
    }
    s.pixelSize = best;
    // Laid out again because the last size tried need not be the best one.
    layout_ = layoutText(*f, chars_, s);
    if (!fits(layout_, box)) clip(layout_, box);
  }
  laidOutBox_ = box;
  laidOutScale_ = scale;
  laidOutAtlas_ = f->atlas().sizeGeneration();  // after the layout: it may have grown the atlas
  dirty_ = false;
  return true;
}

bool Text::fits(const TextLayoutResult& layout, glm::vec2 box) {
  // The half pixel of slack keeps small fractions from causing a shrink.
  return layout.size.x <= box.x + 0.5f && layout.size.y <= box.y + 0.5f;
}

void Text::clip(TextLayoutResult& layout, glm::vec2 box) {
  // Box space: x from 0 to the width, y from 0 down to minus the height.
  std::erase_if(layout.glyphs, [&](const LaidOutGlyph& g) {
    return g.min.x < -1.0f || g.max.x > box.x + 1.0f || g.min.y < -box.y - 1.0f || g.max.y > 1.0f;
  });
}

const TextLayoutResult& Text::layout() {
  refresh();
  return layout_;
}

float Text::preferredWidth() {
  Font* f = font().get();
  if (!f) return 0.0f;
  float scale = pixelScale();
  // Uses a separate layout with an empty box, so the cached one is untouched and the width is that
  // before any shrinking.
  TextLayoutSettings s;
  s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
  s.wrap = false;
  s.bold = bold_;
  return layoutText(*f, parseRichText(text_, richText_), s).size.x / scale;
}

// Comes from the cached layout, so it is the height after any shrinking.
float Text::preferredHeight() { return layout().size.y / pixelScale(); }

UiTextureRef Text::texture() const {
  Font* f = font().get();
  return f ? UiTextureRef{UiTextureKind::Glyphs, &f->atlas()} : UiTextureRef{};
}

void Text::populate(UiMeshBuilder& out) {
  if (!refresh()) return;
  const GlyphAtlas& atlas = font()->atlas();
  // Read after refresh(), which may have grown the atlas; an older size would give wrong texture
  // coordinates.
  glm::vec2 texel(1.0f / static_cast<float>(atlas.width()), 1.0f / static_cast<float>(atlas.height()));
  glm::vec4 base = drawColor();
  for (const LaidOutGlyph& g : layout_.glyphs) {
    const StyledChar& sc = chars_[g.charIndex];
    // A character's own colour replaces the base colour but still takes the tint and the base
    // alpha, so widget fades reach it.
    glm::vec4 c =
        sc.hasColor ? glm::vec4(glm::vec3(sc.color) * glm::vec3(tint()), sc.color.a * base.a) : base;
    // Atlas row 0 is its top: the quad's bottom edge samples the glyph's last row.
    glm::vec2 uvMin(static_cast<float>(g.atlasPos.x), static_cast<float>(g.atlasPos.y + g.size.y));
    glm::vec2 uvMax(static_cast<float>(g.atlasPos.x + g.size.x), static_cast<float>(g.atlasPos.y));
    out.quad(layoutToLocal(g.min), layoutToLocal(g.max), uvMin * texel, uvMax * texel, c);
  }
}

}  // namespace engine::ui
