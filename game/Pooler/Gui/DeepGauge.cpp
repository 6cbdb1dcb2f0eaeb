/*
 * Writes depth and vertical speed into the HUD texts and moves the arrow along the depth scale.
 * The constructor looks the parts up once, and each setter skips those it did not find.
 */
#include "game/Pooler/Gui/DeepGauge.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "game/Pooler/Gui/InstrumentKit.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

DeepGauge::DeepGauge() {
  deepText1 = InstrumentKit::component<engine::ui::Text>("radar rect/radar text rect/deep text");
  vspeedText = InstrumentKit::component<engine::ui::Text>("radar rect/radar text rect/vspeed");
  if (engine::GameObject* arrow = InstrumentKit::find("deep gauge/deep arr"))
    deepArrTrans = engine::ui::ensureRectTransform(arrow);
}

void DeepGauge::setDeep(float deep) {
  const float shown = deep < 0 ? 0.0f : deep;
  if (engine::ui::RectTransform* arrow = deepArrTrans.get()) {
    const glm::vec2 at = arrow->anchoredPosition();
    if (deep < 0)
      arrow->setAnchoredPosition({at.x, -1.0f});
    else if (deep < kScaleDepth)
      arrow->setAnchoredPosition({at.x, deep * kArrowPerMetre - 1.0f});
  }
  if (engine::ui::Text* t = deepText1.get())
    t->setText(ILang::get("deep") + ":" + InstrumentKit::fixed(shown, 0) + "m");
}

void DeepGauge::setVerticalSpeed(float vSpeed) {
  // Speeds under 0.1 count as zero, so slight drift such as -0.05 shows no arrow.
  const float v = std::fabs(vSpeed) < 0.1f ? 0.0f : vSpeed;
  const char* arrow = v > 0 ? "↑ " : (v < 0 ? "↓ " : "  ");
  if (engine::ui::Text* t = vspeedText.get())
    t->setText(arrow + InstrumentKit::fixed(std::fabs(v), 1) + "m/s");
}

}  // namespace game
