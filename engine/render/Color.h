// Colours: float RGBA in 0..1 (Color) and 8-bit RGBA (Color32), as textures store them.
#pragma once
#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;
using Color32 = glm::u8vec4;

inline Color32 toColor32(Color c) {
  glm::vec4 v = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return Color32(v);
}
inline Color toColor(Color32 c) { return Color(c) / 255.0f; }

}  // namespace engine
