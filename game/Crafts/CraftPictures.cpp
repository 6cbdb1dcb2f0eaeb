/*
 * Computes two 64 x 64 RGBA ship marks pixel by pixel and publishes them under resource names.
 * Both share one shape and differ in their fill and rim colours.
 */
#include "game/Crafts/CraftPictures.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>

#include "engine/platform/Resources.h"

namespace game::Vornak {

namespace {

constexpr int kSize = 64;

// A pointed hull inside a ring, soft-edged: fill inside, a light rim.
std::shared_ptr<engine::ImageAsset> drawShip(glm::vec4 fill, glm::vec4 rim) {
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = image->height = kSize;
  image->rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
  const float h = kSize * 0.5f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Offset from the image centre to the pixel's centre: pixel (0, 0) gives (-31.5, -31.5).
      const glm::vec2 p(x + 0.5f - h, y + 0.5f - h);
      // The hull: an ellipse pointed towards +y (the bow).
      const float bow = std::max(0.0f, p.y) / (h * 0.9f);
      // Half width is 10.24 at p.y = 0 and shrinks to 0 at p.y = 28.8. The max keeps the root's
      // argument from going negative beyond the bow.
      const float halfWidth = h * 0.32f * std::sqrt(std::max(0.0f, 1.0f - bow * bow));
      const float hull = std::abs(p.x) - halfWidth;
      const bool inHull = hull < 0.0f && p.y > -h * 0.7f;
      // Distance from a circle of radius 29.44; below 2.5 it gives a band about 5 pixels wide.
      const float ring = std::abs(glm::length(p) - h * 0.92f);
      glm::vec4 c(0.0f);
      if (ring < 2.5f) c = rim;
      // Comes after the ring so that the hull covers it where they meet; the outer 2.5 pixels of
      // the half width take the rim colour.
      if (inHull) c = hull > -2.5f ? rim : fill;
      uint8_t* px = &image->rgba[(static_cast<size_t>(y) * kSize + x) * 4];
      for (int i = 0; i < 4; ++i)
        px[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
    }
  return image;
}

}  // namespace

void CraftPictures::install() {
  // Static, so both pictures are drawn on the first call and later calls publish the same images
  // again.
  static const std::shared_ptr<const engine::ImageAsset> ship =
      drawShip({0.25f, 0.6f, 0.85f, 1.0f}, {0.9f, 0.95f, 1.0f, 1.0f});
  static const std::shared_ptr<const engine::ImageAsset> selected =
      drawShip({1.0f, 0.72f, 0.2f, 1.0f}, {1.0f, 1.0f, 0.85f, 1.0f});
  engine::Resources::add(kShip, ship);
  engine::Resources::add(kShipSelected, selected);
}

}  // namespace game::Vornak
