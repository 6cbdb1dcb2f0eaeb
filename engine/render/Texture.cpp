/*
 * Keeps an image's pixels in CPU memory and mirrors them into an OpenGL texture on demand. Edits
 * touch the CPU copy; glName creates the GL texture, uploads pixels and sets the sampler, each
 * only when its flag or the context id says so. setPixel and setPixels do not raise the pixel
 * flag, so apply() must follow them, while resize and loadImage raise it themselves.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {

void Texture::setFilterMode(FilterMode mode) {
  filter_ = mode;
  samplerDirty_ = true;
}
void Texture::setWrapMode(WrapMode mode) {
  wrap_ = mode;
  samplerDirty_ = true;
}

// Leaves the texture bound to the active unit, as glTexParameteri works on the bound one.
void Texture::applySampler(unsigned name) const {
  glBindTexture(GL_TEXTURE_2D, name);
  const GLint f = filter_ == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint w = wrap_ == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

Texture2D::Texture2D(int w, int h, TextureFormat format) : format_(format) { resize(w, h); }

Texture2D::~Texture2D() {
  // A name belongs to the context that made it. In a later context the same number may be another
  // texture, so it is deleted only when the ids match.
  if (name_ && context_ == glContextId()) glDeleteTextures(1, &name_);
}

std::shared_ptr<Texture2D> Texture2D::fromImage(const Image& img) {
  if (img.empty()) return nullptr;
  auto t = std::make_shared<Texture2D>(img.width, img.height,
                                       img.channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
  // Walks pixels, not bytes: with 3 channels, pixel 5 starts at byte 15 and gets alpha 255.
  for (size_t i = 0; i < t->pixels_.size(); ++i) {
    const uint8_t* p = &img.pixels[i * img.channels];
    t->pixels_[i] = Color32(p[0], p[1], p[2], img.channels == 4 ? p[3] : 255);
  }
  return t;
}

std::shared_ptr<Texture2D> Texture2D::fromBytes(std::span<const uint8_t> bytes) {
  auto img = decodeImage(bytes, 4);
  return img ? fromImage(*img) : nullptr;
}

std::shared_ptr<Texture2D> Texture2D::fromFile(const std::filesystem::path& path) {
  auto img = loadImageFile(path, 4);
  return img ? fromImage(*img) : nullptr;
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
  static const std::shared_ptr<Texture2D> tex = [] {
    auto t = std::make_shared<Texture2D>(1, 1);
    // Needs no apply(), because a new texture is already marked for upload.
    t->setPixel(0, 0, Color32(255));
    return t;
  }();
  return tex;
}

bool Texture2D::loadImage(std::span<const uint8_t> bytes) {
  auto img = decodeImage(bytes, 4);
  if (!img) return false;
  auto t = fromImage(*img);
  width_ = t->width_;
  height_ = t->height_;
  pixels_ = std::move(t->pixels_);
  dirty_ = true;
  return true;
}

void Texture2D::resize(int w, int h) {
  // Sizes below 1 become 1, so there is at least one pixel and getPixel's clamp range is never
  // empty. Old contents are replaced by opaque black.
  width_ = std::max(1, w);
  height_ = std::max(1, h);
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 255));
  dirty_ = true;
}

Color32 Texture2D::getPixel(int x, int y) const {
  // On a texture 4 pixels wide, x = -3 reads column 0 and x = 9 reads column 3. Writes outside the
  // texture are ignored instead.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::setPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

bool Texture2D::setPixels(std::span<const Color32> colors) {
  if (colors.size() != pixels_.size()) {
    Log::error("setPixels needs width * height colours (" + std::to_string(pixels_.size()) + "), got " +
               std::to_string(colors.size()));
    return false;
  }
  std::copy(colors.begin(), colors.end(), pixels_.begin());
  return true;
}

bool Texture2D::setPixels(std::span<const Color> colors) {
  std::vector<Color32> c(colors.size());
  std::transform(colors.begin(), colors.end(), c.begin(), toColor32);
  return setPixels(std::span<const Color32>(c));
}

std::vector<Color32> Texture2D::getPixels() const { return pixels_; }

Image Texture2D::toImage() const {
  const int n = format_ == TextureFormat::RGB24 ? 3 : 4;
  // RGB24 drops alpha on the way out: channel 2 of pixel 5 goes to byte 5 * 3 + 2 = 17.
  Image img{width_, height_, n, std::vector<uint8_t>(pixels_.size() * n)};
  for (size_t i = 0; i < pixels_.size(); ++i)
    for (int k = 0; k < n; ++k) img.pixels[i * n + k] = pixels_[i][k];
  return img;
}

unsigned Texture2D::glName() {
  if (!glContextId()) return 0;
  if (context_ != glContextId()) {  // first use, or a new context since
    // The old name died with its context, so it is forgotten, not deleted. Both flags are raised
    // so that the new texture is refilled from the CPU copy.
    name_ = 0;
    context_ = glContextId();
    glGenTextures(1, &name_);
    dirty_ = samplerDirty_ = true;
  }
  if (dirty_) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    dirty_ = false;
  }
  // Kept apart from the pixel flag, so a filter or wrap change costs no new upload. When neither
  // flag is set nothing is bound here; callers must bind the returned name themselves.
  if (samplerDirty_) {
    applySampler(name_);
    samplerDirty_ = false;
  }
  return name_;
}

}  // namespace engine
