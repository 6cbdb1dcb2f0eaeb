/*
 * Loads a face through FreeType and turns code points into atlas bitmaps and pixel metrics, both
 * kept in maps for the font's lifetime. A request clamps the size to 1 to 1024, looks in its map
 * and only on a miss sets the size on the one shared face and asks FreeType. Failures stay in the
 * maps too, as an absent glyph or zero metrics, so they are not retried. Size changes must go
 * through setSize, because currentSize_ mirrors the face's state.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {

const char* Font::kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Impl() {
    // The face goes first, since FT_Done_FreeType also destroys the faces the library still owns.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)), atlas_(512, 512) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::filesystem::path& path, int faceIndex) {
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) {
    Log::error("font: FreeType failed to start");
    return nullptr;
  }
  if (FT_New_Face(impl->library, path.c_str(), faceIndex, &impl->face) != 0) {
    impl->face = nullptr;
    Log::error("font: cannot load '" + path.string() + "'");
    return nullptr;
  }
  FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::defaultFont() {
  static std::shared_ptr<Font> font = load(kDefaultPath);
  return font;
}

bool Font::setSize(int px) {
  if (px == currentSize_) return true;
  if (FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(px)) != 0) return false;
  currentSize_ = px;
  return true;
}

bool Font::hasGlyph(char32_t cp) const { return FT_Get_Char_Index(impl_->face, cp) != 0; }

Font::Metrics Font::metrics(int px) {
  px = std::clamp(px, 1, 1024);
  if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
  Metrics m;
  if (setSize(px)) {
    const FT_Size_Metrics& sm = impl_->face->size->metrics;
    // FreeType gives these in 26.6 fixed point: 960 / 64 is 15 pixels.
    m.ascender = static_cast<float>(sm.ascender) / 64.0f;
    m.descender = static_cast<float>(sm.descender) / 64.0f;
    m.lineHeight = static_cast<float>(sm.height) / 64.0f;
  }
  return metrics_[px] = m;
}

const Font::Glyph& Font::glyph(char32_t cp, int px, bool bold) {
  px = std::clamp(px, 1, 1024);
  // Bit 0 holds the weight, bits 1 to 11 the size, the rest the code point. The clamp keeps the
  // size inside its field; 'A' (65) at 16 bold gives 266240 + 32 + 1 = 266273.
  uint64_t key = (static_cast<uint64_t>(cp) << 12) | (static_cast<uint64_t>(px) << 1) | (bold ? 1 : 0);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph& g = glyphs_[key];
  FT_UInt index = FT_Get_Char_Index(impl_->face, cp);
  if (index == 0 || !setSize(px)) return g;  // missing glyphs draw nothing, never a box
  FT_Face face = impl_->face;
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return g;
  if (bold) FT_GlyphSlot_Embolden(face->glyph);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
  const FT_Bitmap& bm = face->glyph->bitmap;
  // A space has an empty bitmap; add returns (0, 0) for it, so it still counts as present and
  // keeps its advance.
  auto at = atlas_.add(static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.buffer, bm.pitch);
  if (!at) {
    Log::error("font: glyph atlas is full");
    return g;
  }
  g.present = true;
  g.atlasPos = *at;
  g.size = {static_cast<int>(bm.width), static_cast<int>(bm.rows)};
  g.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top};
  g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
  return g;
}

}  // namespace engine::ui
