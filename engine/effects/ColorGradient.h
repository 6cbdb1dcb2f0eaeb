// A colour ramp over 0..1: keys at positions, linear blend between them, held beyond the ends.
#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct ColorKey {
  float position = 0.0f;  // 0..1
  glm::vec4 color{1.0f};
};

class ColorGradient {
 public:
  ColorGradient() = default;
  ColorGradient(glm::vec4 start, glm::vec4 end) : keys_{{0.0f, start}, {1.0f, end}} {}
  explicit ColorGradient(std::vector<ColorKey> keys) { setKeys(std::move(keys)); }

  void setKeys(std::vector<ColorKey> keys);  // sorted by position here
  const std::vector<ColorKey>& keys() const { return keys_; }
  glm::vec4 evaluate(float t) const;  // white without keys

 private:
  std::vector<ColorKey> keys_{{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f)}};
};

}  // namespace engine
