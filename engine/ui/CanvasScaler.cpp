/*
 * Turns a screen size into one positive canvas scale, falling back to the constant scale, or 1,
 * when a size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasScaler::setMatchWidthOrHeight(float m) { match_ = std::clamp(m, 0.0f, 1.0f); }

float CanvasScaler::scaleFor(glm::vec2 screen) const {
  if (mode_ == Mode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 ||
      screen.y <= 0)
    return constantScale_ > 0 ? constantScale_ : 1.0f;
  // Reference 800x600, screen 1600x600, match 0.5: the logs are 1 and 0, so the scale is 2^0.5,
  // about 1.41.
  float logW = std::log2(screen.x / reference_.x);
  float logH = std::log2(screen.y / reference_.y);
  return std::exp2(logW + (logH - logW) * match_);
}

}  // namespace engine::ui
