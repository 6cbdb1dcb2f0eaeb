// Decoded pixels in memory, bottom row first (as GL stores them), and the PNG codec.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  int channels = 4;             // 3 (RGB24) or 4 (RGBA32)
  std::vector<uint8_t> pixels;  // rows bottom first, no padding

  bool empty() const { return width <= 0 || height <= 0; }
  const uint8_t* pixel(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * channels];
  }
};

// The largest picture the game reads (thumbnails and textures are far smaller): a file claiming
// more is refused before its pixels are allocated.
inline constexpr int kMaxImageSide = 8192;
inline bool imageSizeAllowed(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

// PNG bytes of the image (rows written top first, as PNG wants). Empty on failure.
std::vector<uint8_t> encodePng(const Image& image);
// Decodes PNG (or JPEG, BMP, TGA) bytes into RGBA32 or RGB24 (`channels` 4 or 3).
// Nothing, with a log line, when the bytes are not an image.
std::optional<Image> decodeImage(std::span<const uint8_t> bytes, int channels = 4);
std::optional<Image> loadImageFile(const std::filesystem::path& path, int channels = 4);
// Written to a temporary file and renamed into place, so a failed write leaves the old file.
bool writePngFile(const std::filesystem::path& path, const Image& image);

}  // namespace engine
