/*
 * Sets the bar's width to a share of its full width, which start must measure before setValue(0)
 * shrinks it.
 */
#include "game/Pooler/Gui/BlockProgress.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Handle<BlockProgress> BlockProgress::instance;

void BlockProgress::awake() { instance = this; }

void BlockProgress::start() {
  instance = this;
  if (engine::ui::RectTransform* b = bar.get()) maxBarWith = b->width();
  setValue(0);
}

void BlockProgress::setValue(float percent) {
  // NaN is caught first because clamp would pass it through.
  const float p = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 1.0f);
  if (engine::ui::RectTransform* b = bar.get()) b->setSizeWithCurrentAnchors(0, p * maxBarWith);
}

}  // namespace game
