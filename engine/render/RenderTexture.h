// A texture cameras draw into: RGBA colour plus an optional 24-bit depth buffer. Read it back
// as RGB24 or RGBA32 (bottom row first) for thumbnails and tests.
#pragma once
#include <cstdint>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture final : public Texture {
 public:
  // depthBits: 0 (none) or 24.
  RenderTexture(int width, int height, int depthBits = 24);
  ~RenderTexture() override;

  int depthBits() const { return depthBits_; }
  unsigned glName() override;
  // Binds the framebuffer for drawing; false without a GL context or when it is incomplete.
  bool bind();
  // Reads the whole texture; empty image without a GL context.
  Image readPixels(TextureFormat format = TextureFormat::RGBA32);

 private:
  bool create();
  void release();
  int depthBits_;
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  uint64_t context_ = 0;
  bool complete_ = false;
};

// Reads the bound framebuffer's rectangle, bottom row first.
Image readFramebuffer(int x, int y, int width, int height, TextureFormat format);

}  // namespace engine
