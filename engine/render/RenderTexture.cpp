/*
 * Owns a framebuffer with a colour texture and an optional depth buffer, made lazily: glName and
 * bind both go through create, which builds the objects on first use in a GL context and builds
 * them anew when glContextId changes. The stored context id tells whether the GL names still mean
 * anything. Reading back binds the framebuffer and copies its pixels into an Image.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {

// Any positive depthBits becomes 24, and sizes below 1 are raised to 1.
RenderTexture::RenderTexture(int w, int h, int depthBits) : depthBits_(depthBits > 0 ? 24 : 0) {
  width_ = std::max(1, w);
  height_ = std::max(1, h);
}

RenderTexture::~RenderTexture() { release(); }

void RenderTexture::release() {
  // GL names count only in the context that made them; deleting them in another could destroy
  // unrelated objects.
  if (context_ && context_ == glContextId()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
  }
  fbo_ = color_ = depth_ = 0;
  context_ = 0;
  complete_ = false;
}

bool RenderTexture::create() {
  if (!glContextId()) return false;
  // An incomplete framebuffer is not retried until the context changes.
  if (context_ == glContextId()) return complete_;
  fbo_ = color_ = depth_ = 0;  // names of a gone context are gone with it
  context_ = glContextId();
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  applySampler(color_);
  samplerDirty_ = false;
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (depthBits_) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete_)
    Log::error("render texture " + std::to_string(width_) + "x" + std::to_string(height_) + " is incomplete");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete_;
}

unsigned RenderTexture::glName() {
  if (!create()) return 0;
  if (samplerDirty_) {
    applySampler(color_);
    samplerDirty_ = false;
  }
  return color_;
}

bool RenderTexture::bind() {
  if (!create()) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

Image RenderTexture::readPixels(TextureFormat format) {
  if (!bind()) return {};
  Image img = readFramebuffer(0, 0, width_, height_, format);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return img;
}

Image readFramebuffer(int x, int y, int w, int h, TextureFormat format) {
  if (!glContextId() || w <= 0 || h <= 0) return {};
  const int n = format == TextureFormat::RGB24 ? 3 : 4;
  Image img{w, h, n, std::vector<uint8_t>(static_cast<size_t>(w) * h * n)};
  // The default alignment of 4 would pad rows beyond the tightly packed buffer: a row of 5 RGB
  // pixels is 15 bytes but would take 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, n == 3 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
  return img;
}

}  // namespace engine
