/*
 * Packs bitmaps left to right on horizontal shelves stacked downwards. add tries place, grows the
 * atlas until place succeeds or the size limit stops it, then copies the rows in. Shelves are
 * never freed, and their positions stay valid because growth extends the bitmap to the right or
 * below.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

namespace {
constexpr int kGap = 1;  // keeps bilinear sampling from bleeding into the neighbour
}

GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {}

std::optional<glm::ivec2> GlyphAtlas::place(int w, int h) {
  int needW = w + kGap, needH = h + kGap;
  if (needW > width_) return std::nullopt;
  // Best fitting shelf tall enough and not more than a third too tall.
  Shelf* best = nullptr;
  // For needH 10 a shelf 10 to 14 high qualifies: 14 * 3 = 42 is within 43, 15 * 3 = 45 is not.
  for (auto& s : shelves_)
    if (s.height >= needH && s.height * 3 <= needH * 4 + 3 && width_ - s.used >= needW)
      if (!best || s.height < best->height) best = &s;
  if (best) {
    glm::ivec2 at(best->used, best->y);
    best->used += needW;
    return at;
  }
  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (top + needH > height_) return std::nullopt;
  shelves_.push_back({top, needH, needW});
  return glm::ivec2(0, top);
}

bool GlyphAtlas::grow() {
  if (width_ >= kMaxSize && height_ >= kMaxSize) return false;
  // A square atlas widens first: 512 x 512 becomes 1024 x 512, then 1024 x 1024.
  if (height_ < width_ || width_ >= kMaxSize) {
    height_ *= 2;
    pixels_.resize(static_cast<size_t>(width_) * height_, 0);  // rows are appended below
  } else {
    int newW = width_ * 2;
    std::vector<uint8_t> wider(static_cast<size_t>(newW) * height_, 0);
    // The row stride changes, so each row has to be copied to its new offset.
    for (int y = 0; y < height_; ++y)
      std::memcpy(&wider[static_cast<size_t>(y) * newW], &pixels_[static_cast<size_t>(y) * width_], width_);
    pixels_ = std::move(wider);
    width_ = newW;
  }
  ++sizeGeneration_;
  ++version_;
  return true;
}

std::optional<glm::ivec2> GlyphAtlas::add(int w, int h, const uint8_t* coverage, int pitch) {
  if (w <= 0 || h <= 0) return glm::ivec2(0, 0);
  std::optional<glm::ivec2> at = place(w, h);
  while (!at) {
    if (!grow()) return std::nullopt;
    at = place(w, h);
  }
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels_[static_cast<size_t>(at->y + y) * width_ + at->x],
                coverage + static_cast<ptrdiff_t>(y) * pitch, w);
  ++version_;
  return at;
}

}  // namespace engine::ui
