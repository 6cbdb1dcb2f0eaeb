// HSV to RGB for the sea scene's computed colours (heat view, submarine lights).
#pragma once
#include <cmath>
#include <glm/vec4.hpp>

namespace game {

// h, s, v in 0..1 (h wraps); opaque.
inline glm::vec4 hsvToRgb(float h, float s, float v) {
  h = h - std::floor(h);
  const float f = h * 6.0f;
  const int i = static_cast<int>(f) % 6;
  const float r = f - std::floor(f);
  const float p = v * (1 - s), q = v * (1 - s * r), t = v * (1 - s * (1 - r));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

}  // namespace game
