// IUtils, textures: PNG files of textures (thumbnails), screen captures through a camera and
// nearest-pixel scaling.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/Utils/IUtils.h"

namespace game {

bool IUtils::saveTexture2D2SD(const engine::Texture2D* texture, const std::string& path) {
  if (!texture) {
    engine::Log::error("saveTexture2D2SD: no texture for '" + path + "'");
    return false;
  }
  // The PNG writer goes through a temporary file, so a failed write keeps the old picture.
  if (engine::writePngFile(path, texture->toImage())) return true;
  engine::Log::error("saveTexture2D2SD: cannot write '" + path + "'");
  return false;
}

std::shared_ptr<engine::Texture2D> IUtils::loadTexture2DFromSD(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::error("loadTexture2DFromSD: cannot open '" + path + "'");
    return nullptr;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. Stream buffer iterators take the bytes as they are, without skipping whitespace.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->loadImage(bytes)) {
    engine::Log::error("loadTexture2DFromSD: '" + path + "' is not a readable image");
    return nullptr;
  }
  return texture;
}

std::shared_ptr<engine::Texture2D> IUtils::captureScreen(engine::Camera* camera, const engine::Rect& rect) {
  // Fractions are cut off before the size check, so a width of 0.9 counts as 0 and is refused.
  const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  if (!camera || w <= 0 || h <= 0) {
    engine::Log::error("captureScreen: needs a camera and a rectangle of at least one pixel");
    return nullptr;
  }
  auto target = std::make_shared<engine::RenderTexture>(w, h, 24);
  // The camera is on only for this one render. On return it is disabled and has no target,
  // whatever it had before, so a caller that goes on using it must set both again.
  camera->setEnabled(true);
  camera->targetTexture = target;
  camera->render();
  // The pixels are read while the target is still attached, and the camera is reset before the
  // empty check, so a failed capture leaves it in the same state as a good one.
  engine::Image whole = target->readPixels(engine::TextureFormat::RGB24);
  camera->targetTexture = nullptr;
  camera->setEnabled(false);
  if (whole.empty()) {
    engine::Log::error("captureScreen: nothing was rendered (no GL context)");
    return nullptr;
  }
  // Copy the rect out of the target; the part of the rect that lies outside it stays black.
  auto texture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGB24);
  const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x0 + x, sy = y0 + y;
      // The source position is tested before pixel() is called, so no read falls outside the
      // image; a negative rect origin is caught here too.
      if (sx < 0 || sy < 0 || sx >= whole.width || sy >= whole.height) continue;
      const uint8_t* p = whole.pixel(sx, sy);
      texture->setPixel(x, y, engine::Color32(p[0], p[1], p[2], 255));
    }
  texture->apply();
  return texture;
}

std::shared_ptr<engine::Texture2D> IUtils::ScaleTexture(const engine::Texture2D* texture, int w, int h) {
  // Bad arguments give null without a log line, unlike in the load and capture functions.
  if (!texture || w <= 0 || h <= 0) return nullptr;
  auto scaled = std::make_shared<engine::Texture2D>(w, h, texture->format());
  // As long long, the products x * sw and y * sh below can't overflow int on large textures.
  const long long sw = texture->width(), sh = texture->height();
  // Multiplying before dividing picks the source pixel: with 4 source columns scaled to 8, column
  // 5 reads 5 * 4 / 8 = 2. The last column, 7, reads 3, so the index stays inside the source.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      scaled->setPixel(x, y, texture->getPixel(static_cast<int>(x * sw / w), static_cast<int>(y * sh / h)));
  scaled->apply();
  return scaled;
}

}  // namespace game
