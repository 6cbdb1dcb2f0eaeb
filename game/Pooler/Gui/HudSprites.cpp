/*
 * Paints the fire button pictures and the aiming overlay pixel by pixel into RGBA images and
 * registers them under resource names. Both painters measure each pixel's distance from a circle
 * and turn it into alpha, so the circle's border is soft. install keeps the images alive in static
 * storage and may be called again, which registers the same images anew.
 */
#include "game/Pooler/Gui/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"

namespace game {
namespace {

constexpr int kSize = 96;
// A round button with a cross-hair; the fill tells the weapon.
constexpr glm::vec4 kFireFill[HudSprites::kFireCount] = {
    {0.75f, 0.2f, 0.15f, 0.9f}, {0.5f, 0.14f, 0.1f, 0.9f},  {0.95f, 0.6f, 0.15f, 0.9f},
    {0.6f, 0.38f, 0.1f, 0.9f},  {0.2f, 0.55f, 0.75f, 0.9f},
};
constexpr glm::vec4 kEdge{0.92f, 0.96f, 1.0f, 1.0f};

std::shared_ptr<engine::ImageAsset> drawFire(glm::vec4 fill) {
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = image->height = kSize;
  image->rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
  // Radius 47 in a 96 pixel image: the one pixel margin leaves room for the soft border.
  const float r = kSize * 0.5f - 1.0f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Sampling at pixel centres keeps the picture symmetric: x runs from -47.5 to 47.5.
      const glm::vec2 p(x + 0.5f - kSize * 0.5f, y + 0.5f - kSize * 0.5f);
      const float d = glm::length(p) - r;  // negative inside
      const bool cross = (std::abs(p.x) < 2.0f || std::abs(p.y) < 2.0f) && glm::length(p) < r * 0.6f;
      const bool ring = std::abs(glm::length(p) - r * 0.45f) < 2.0f;
      // The rim is the outer 4 pixels. The cross-hair reaches 28.2 from the centre and the ring
      // lies at 21.15.
      glm::vec4 c = (d > -4.0f || cross || ring) ? kEdge : fill;
      // Fades over one pixel: d -0.5 keeps full alpha, d 0 halves it, and from d 0.5 outwards,
      // corners included, the pixel is transparent.
      c.a *= std::clamp(0.5f - d, 0.0f, 1.0f);
      uint8_t* px = &image->rgba[(static_cast<size_t>(y) * kSize + x) * 4];
      for (int i = 0; i < 4; ++i)
        px[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
    }
  return image;
}

// The aiming view's overlay, stretched over the screen: dark outside a round sight with a thin
// cross-hair and range ticks.
std::shared_ptr<engine::ImageAsset> drawAimMask() {
  constexpr int w = 160, h = 90;
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = w;
  image->height = h;
  image->rgba.resize(static_cast<size_t>(w) * h * 4);
  const float r = h * 0.44f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const glm::vec2 p(x + 0.5f - w * 0.5f, y + 0.5f - h * 0.5f);
      const float d = glm::length(p) - r;
      const bool cross = (std::abs(p.x) < 0.5f || std::abs(p.y) < 0.5f) && d < 0.0f;
      const bool tick = std::abs(p.x) < 3.0f && std::abs(std::fmod(std::abs(p.y), 8.0f)) < 0.5f && d < 0.0f;
      // The sign of d is opposite to drawFire's, so the inside is clear and the outside dark:
      // alpha is 0 up to d -0.5, 0.46 at d 0 and 0.92 from d 0.5.
      glm::vec4 c{0.02f, 0.04f, 0.06f, std::clamp(0.5f + d, 0.0f, 1.0f) * 0.92f};
      if (cross || tick) c = {0.6f, 0.95f, 0.7f, 0.8f};
      uint8_t* px = &image->rgba[(static_cast<size_t>(y) * w + x) * 4];
      for (int i = 0; i < 4; ++i)
        px[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
    }
  return image;
}

}  // namespace

void HudSprites::install() {
  static const std::shared_ptr<const engine::ImageAsset> aimMask = drawAimMask();
  engine::Resources::add(kAimMask, aimMask);
  static std::vector<std::shared_ptr<const engine::ImageAsset>> images;  // the resource cache does not own
  // Drawn on the first call and then reused. The row in kFireFill is the number in the resource
  // name, so reordering rows changes which picture each name gives.
  if (images.empty())
    for (const glm::vec4& fill : kFireFill) images.push_back(drawFire(fill));
  for (size_t i = 0; i < images.size(); ++i)
    engine::Resources::add("Pooler/fire/" + std::to_string(i), images[i]);
}

}  // namespace game
