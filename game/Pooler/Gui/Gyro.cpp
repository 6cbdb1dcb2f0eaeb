/*
 * Looks up the heading text once at construction and rewrites it as a translated label plus whole
 * degrees on each setAngle.
 */
#include "game/Pooler/Gui/Gyro.h"

#include "game/Pooler/Gui/InstrumentKit.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

Gyro::Gyro() {
  gyroText = InstrumentKit::component<engine::ui::Text>("radar rect/radar text rect/gyro text");
}

void Gyro::setAngle(float angle) {
  if (engine::ui::Text* t = gyroText.get())
    t->setText(ILang::get("gyro") + ":" + InstrumentKit::fixed(angle, 0));
}

}  // namespace game
