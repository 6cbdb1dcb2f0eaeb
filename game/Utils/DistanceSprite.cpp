/*
 * Turns the distance at each pixel centre into two ramps, one for opacity across the outline and
 * one for the blend from fill to edge colour, and stores the result as 8-bit RGBA.
 */
#include "game/Utils/DistanceSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/platform/Resources.h"

namespace game {

std::shared_ptr<engine::ImageAsset> DistanceSprite::draw(
    const std::function<float(glm::vec2)>& distance) const {
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = width;
  image->height = height;
  image->rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float d = distance({x + 0.5f, y + 0.5f});
      // With edgeWidth 2, a distance of 0 gives half opacity, -2 an even blend of both colours and
      // -3 pure fill.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      const float toEdge = std::clamp(d + edgeWidth + 0.5f, 0.0f, 1.0f);
      glm::vec4 c = glm::mix(fill, edge, edgeWidth > 0 ? toEdge : 0.0f);
      c.a *= coverage;
      uint8_t* px = &image->rgba[(static_cast<size_t>(y) * width + x) * 4];
      for (int i = 0; i < 4; ++i)
        px[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
    }
  return image;
}

}  // namespace game
