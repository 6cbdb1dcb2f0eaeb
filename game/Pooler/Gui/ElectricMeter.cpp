/*
 * Shows a stored amount as bar width and text, and samples its rate of change. Both setters go
 * through redraw, which also limits the stored amount, while updataPower counts frames and
 * compares against the amount kept from the previous sample.
 */
#include "game/Pooler/Gui/ElectricMeter.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/Pooler/Gui/InstrumentKit.h"

namespace game {

ElectricMeter::ElectricMeter() {
  if (engine::GameObject* bar = InstrumentKit::find("electric bar")) {
    electricBar = engine::ui::ensureRectTransform(bar);
    barWith = electricBar->width();
  }
  electricText = InstrumentKit::component<engine::ui::Text>("electric meter/text");
  electricSpeedText = InstrumentKit::component<engine::ui::Text>("electric meter/text2");
}

void ElectricMeter::setMaxElectirc(float m) {
  max_electric = m;
  redraw();
}

void ElectricMeter::setElectric(float e) {
  electric = e;
  redraw();
}

void ElectricMeter::redraw() {
  float width = 0.0f;
  // Handled apart because the division below would be by zero; the stored amount is lost too.
  // Otherwise 50 of 200 on a bar 300 wide gives width 75.
  if (max_electric == 0.0f) {
    electric = 0.0f;
  } else if (electric >= max_electric) {
    electric = max_electric;
    width = barWith;
  } else {
    width = std::max(electric / max_electric, 0.0f) * barWith;
  }
  if (engine::ui::RectTransform* bar = electricBar.get()) bar->setSizeWithCurrentAnchors(0, width);
  if (engine::ui::Text* t = electricText.get())
    t->setText(InstrumentKit::fixed(electric, 0) + "/" + InstrumentKit::fixed(max_electric, 0));
}

void ElectricMeter::updataPower() {
  if (last_stack < kRateFrames) {
    ++last_stack;
    return;
  }
  // The first full span only arms the rate; the next frame compares against the start.
  if (last_e_history_stack == 0) {
    last_e_history_stack = 1;
    return;
  }
  const float rate = (electric - last_electric) * kRateFactor;
  speed_electric = last_speed_electric = rate;
  // This becomes the base of the next span. It begins at 0, so the first figure measures the whole
  // charge: 1000 gives 43.4.
  last_electric = electric;
  last_stack = 0;
  if (rate <= kMaxShownRate)
    if (engine::ui::Text* t = electricSpeedText.get()) t->setText(InstrumentKit::fixed(rate, 1) + "u/t");
}

}  // namespace game
