#include "game/Utils/IProgressbar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::Vornak {

void IProgressbar::awake() {
  if (auto* b = bar.get()) maxBarWith = b->width();
}

void IProgressbar::show(float fraction) {
  percent = fraction;
  if (auto* b = bar.get()) b->setSizeWithCurrentAnchors(0, fraction * maxBarWith);
}

void IProgressbar::setValue01(float value) {
  // NaN passes any clamp, and int(NaN * 100) is undefined: it shows an empty bar.
  const float v = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  show(v);
  if (auto* t = text.get()) t->setText(std::to_string(static_cast<int>(v * 100.0f)) + "%");
}

void IProgressbar::setValue(float value, float maxValue) {
  // value / 0 has no fraction: the bar stays empty rather than taking an infinite or NaN width.
  const float f =
      maxValue != 0.0f && std::isfinite(value / maxValue) ? std::clamp(value / maxValue, 0.0f, 1.0f) : 0.0f;
  show(f);
  auto whole = [](float x) { return std::to_string(std::lround(x)); };
  if (auto* t = text.get()) t->setText(whole(value) + "/" + whole(maxValue));
}

}  // namespace game::Vornak
