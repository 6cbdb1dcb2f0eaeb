// The submarine's buoyancy as the set-up and the blocks see it: the hull's offset below the
// design waterline and the sea-surface height. The floating forces join it later.
#pragma once
#include <glm/vec3.hpp>

namespace game {

class Buoyancy {
 public:
  // sizeRatio x (assembly bottom - design waterline), set when the parts are loaded.
  static float offsetY;
  // Height of the sea surface over the point: 0 for a flat sea.
  static float getWaterHeight(const glm::vec3& point);
};

}  // namespace game
