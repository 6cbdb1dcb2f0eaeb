// Rasterises a shape given as a signed distance in pixels (negative inside): filled with one
// colour, edged with another, with a one-pixel ramp so edges stay smooth at any size.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace engine {
struct ImageAsset;
}

namespace game {

struct DistanceSprite {
  int width = 0, height = 0;
  glm::vec4 fill{1.0f}, edge{1.0f};
  float edgeWidth = 0;  // pixels of edge colour inside the outline; 0 for none

  // `distance` is called at every pixel centre (x + 0.5, y + 0.5), rows from the top.
  std::shared_ptr<engine::ImageAsset> draw(const std::function<float(glm::vec2 pixel)>& distance) const;
};

}  // namespace game
