// GlyphAtlas: one-channel coverage bitmap in CPU memory that glyphs are packed into, shelf by
// shelf. When full it doubles (height, then width, up to kMaxSize) keeping every glyph where it
// was, so glyph pixel rectangles never move; UVs are pixel / size at the time of use.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine::ui {

class GlyphAtlas {
 public:
  static constexpr int kMaxSize = 4096;
  explicit GlyphAtlas(int width = 256, int height = 256);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // row 0 at the top
  // Bumps whenever pixels change (the renderer re-uploads), and on growth.
  uint64_t version() const { return version_; }
  // Bumps when the atlas grows: UVs computed before are stale.
  uint64_t sizeGeneration() const { return sizeGeneration_; }

  // Reserves w x h pixels (plus a 1-pixel gap) and copies `coverage` (w x h, row 0 top) in.
  // Returns the top-left corner, or nothing when the atlas is at its largest and full.
  std::optional<glm::ivec2> add(int w, int h, const uint8_t* coverage, int pitch);
  uint8_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

 private:
  struct Shelf {
    int y, height, used;
  };
  std::optional<glm::ivec2> place(int w, int h);
  bool grow();

  int width_, height_;
  std::vector<uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  uint64_t version_ = 1;
  uint64_t sizeGeneration_ = 1;
};

}  // namespace engine::ui
