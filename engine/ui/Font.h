// Font: a FreeType face whose glyphs are rasterised on first use into a GlyphAtlas, per pixel
// size and weight. Bold is synthesised (emboldened outlines). The default font has Chinese and
// Latin glyphs.
#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

#include "engine/ui/GlyphAtlas.h"

namespace engine::ui {

class Font {
 public:
  struct Glyph {
    bool present = false;    // false: the face has no glyph for the code point
    glm::ivec2 atlasPos{0};  // top-left in the atlas
    glm::ivec2 size{0};      // bitmap size in pixels
    glm::ivec2 bearing{0};   // left and top of the bitmap from the pen on the baseline
    float advance = 0.0f;    // pixels
  };
  struct Metrics {
    float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
  };

  // Null, with a log line, when the file cannot be read as a font.
  static std::shared_ptr<Font> load(const std::filesystem::path& path, int faceIndex = 0);
  // WenQuanYi Micro Hei, loaded once; null if it is not installed.
  static std::shared_ptr<Font> defaultFont();
  static const char* kDefaultPath;

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool hasGlyph(char32_t cp) const;
  const Glyph& glyph(char32_t cp, int pixelSize, bool bold);
  Metrics metrics(int pixelSize);
  const GlyphAtlas& atlas() const { return atlas_; }

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  bool setSize(int pixelSize);

  std::unique_ptr<Impl> impl_;
  GlyphAtlas atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, Metrics> metrics_;
  int currentSize_ = 0;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine::ui
