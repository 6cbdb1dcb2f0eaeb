// Textures: the GPU side of an image. Texture2D keeps its pixels on the CPU too (bottom row
// first), uploads them lazily on first use after apply(), and decodes / encodes PNG.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
 public:
  virtual ~Texture() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode() const { return filter_; }
  void setFilterMode(FilterMode mode);
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode mode);
  // The GL name, uploading first when needed; 0 without a GL context.
  virtual unsigned glName() = 0;

 protected:
  void applySampler(unsigned name) const;
  int width_ = 0;
  int height_ = 0;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  bool samplerDirty_ = true;
};

class Texture2D final : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  ~Texture2D() override;

  // From PNG / JPEG bytes or a file; null with a log line when they are not an image.
  static std::shared_ptr<Texture2D> fromBytes(std::span<const uint8_t> bytes);
  static std::shared_ptr<Texture2D> fromFile(const std::filesystem::path& path);
  static std::shared_ptr<Texture2D> fromImage(const Image& image);
  // A 1 x 1 white texture: what an unset texture property samples.
  static const std::shared_ptr<Texture2D>& white();

  TextureFormat format() const { return format_; }
  // Replaces size and pixels with the decoded image; false (texture unchanged) on bad bytes.
  bool loadImage(std::span<const uint8_t> bytes);
  Color32 getPixel(int x, int y) const;  // clamped to the edges
  void setPixel(int x, int y, Color32 c);
  // Row by row, bottom row first; must hold width * height colours.
  bool setPixels(std::span<const Color32> colors);
  bool setPixels(std::span<const Color> colors);
  std::vector<Color32> getPixels() const;
  void resize(int width, int height);
  // Marks the CPU pixels for upload; the upload happens when the texture is next drawn.
  void apply() { dirty_ = true; }
  Image toImage() const;
  std::vector<uint8_t> encodeToPNG() const { return encodePng(toImage()); }

  unsigned glName() override;

 private:
  TextureFormat format_;
  std::vector<Color32> pixels_;
  unsigned name_ = 0;
  uint64_t context_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
