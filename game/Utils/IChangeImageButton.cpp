/*
 * Connects the button's click to a stored bool, its picture and one callback.
 */
#include "game/Utils/IChangeImageButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game::Vornak {

void IChangeImageButton::awake() {
  image = gameObject()->getComponent<engine::ui::Image>();
  engine::Handle<IChangeImageButton> self(this);
  if (auto* button = gameObject()->getComponent<engine::ui::Button>())
    button->onClick.addListener([self] {
      if (self) self->onClick();
    });
}

void IChangeImageButton::setValue(bool v) {
  value = v;
  if (auto* i = image.get()) i->setSprite(v ? trueSprite : falseSprite);
}

void IChangeImageButton::onClick() {
  // The flip comes first, so the callback sees the new value. With manualChangeImagel set, value
  // stays unchanged too, until setValue is called.
  if (!manualChangeImagel) setValue(!value);
  if (call) call();
}

}  // namespace game::Vornak
