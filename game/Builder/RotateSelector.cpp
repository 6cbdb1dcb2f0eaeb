// The rotate panel.
#include "game/Builder/RotateSelector.h"

#include "engine/ui/Button.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Builder/Builder.h"

namespace game {

// Forwards clicks on the panel's button to the selected block and starts hidden. The listener
// captures this, so the selector must live as long as the button can be clicked.
RotateSelector::RotateSelector(Builder& builder, engine::GameObject* objectTrans)
    : builder_(builder), object_(objectTrans) {
  if (auto* b = objectTrans ? objectTrans->getComponent<engine::ui::Button>() : nullptr)
    b->onClick.addListener([this] { onClick(); });
  show(false);
}

void RotateSelector::show(bool on) {
  shown_ = on;
  if (engine::GameObject* o = object_.get()) o->setActive(on);
}

void RotateSelector::onClick() {
  // The selection is read at click time; with none, the click does nothing.
  if (Block* block = builder_.getSelectBlock()) block->onRotateButtonClick();
}

}  // namespace game
