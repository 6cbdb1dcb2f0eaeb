/*
 * Keeps the stored air and its capacity and redraws the bar after either changes; without a bar
 * the values are still kept.
 */
#include "game/Pooler/Gui/AirMeter.h"

#include "game/Pooler/Gui/InstrumentKit.h"

namespace game {

AirMeter::AirMeter() { progressbar = InstrumentKit::component<Vornak::IProgressbar>("air meter"); }

void AirMeter::setMaxAir(float m) {
  max_air = m;
  redraw();
}

void AirMeter::setAir(float e) {
  air = e;
  redraw();
}

void AirMeter::redraw() {
  if (Vornak::IProgressbar* bar = progressbar.get()) bar->setValue(air, max_air);
}

}  // namespace game
