/*
 * Sorts colour keys on entry so that evaluate can scan them once, blending within the first
 * segment that reaches t.
 */
#include "engine/effects/ColorGradient.h"

#include <algorithm>

namespace engine {

void ColorGradient::setKeys(std::vector<ColorKey> keys) {
  // Stable, so keys sharing a position keep their given order and form a hard step: the first
  // colour holds at that position, the last starts just after.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const ColorKey& a, const ColorKey& b) { return a.position < b.position; });
  keys_ = std::move(keys);
}

glm::vec4 ColorGradient::evaluate(float t) const {
  if (keys_.empty()) return glm::vec4(1.0f);
  if (t <= keys_.front().position) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const ColorKey& a = keys_[i - 1];
    const ColorKey& b = keys_[i];
    if (t <= b.position) {
      float span = b.position - a.position;
      return span > 0.0f ? glm::mix(a.color, b.color, (t - a.position) / span) : b.color;
    }
  }
  return keys_.back().color;
}

}  // namespace engine
