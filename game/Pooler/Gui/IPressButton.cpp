#include "game/Pooler/Gui/IPressButton.h"

#include "engine/core/GameObject.h"
#include "game/Utils/PrimaryPointer.h"

namespace game {

void IPressButton::awake() {
  rt = engine::ui::ensureRectTransform(gameObject());
  image = gameObject()->getComponent<engine::ui::Image>();
  parentCanvas = gameObject()->getComponentInParent<engine::ui::Canvas>(true);
}

void IPressButton::setImageValue(bool b) {
  if (auto* i = image.get()) i->setSprite(b ? trueSprite : falseSprite);
}

void IPressButton::setValue(bool b) {
  value = b;
  setImageValue(b);
}

// Canvases draw in screen space, so the hit test needs no camera. A press and a release in one
// frame give both calls.
void IPressButton::update() {
  const PrimaryPointer p = PrimaryPointer::read();
  lastValue = value;
  engine::ui::RectTransform* r = rt.get();
  if (p.down && r && r->containsScreenPoint(p.position)) {
    setValue(true);
    if (call) call();
  }
  if (value && p.up) {
    setValue(false);
    if (call) call();
  }
}

}  // namespace game
