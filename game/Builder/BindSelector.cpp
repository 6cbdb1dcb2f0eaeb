// The bind panel's cycle and per-type memory.
#include "game/Builder/BindSelector.h"

#include "engine/ui/Button.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Builder/Builder.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

// Drives the bind button and its label for the block selected in the builder. A click steps
// arrStack through the block's bind list, writes the binding to the block and stores binding and
// position under its type id, from where returnLastBindValue gives them to a newly created block.
BindSelector::BindSelector(Builder& builder, engine::GameObject* objectTrans)
    : lastBindValue(kMemorySize, kUnset),
      lastBindArrStack(kMemorySize, kUnset),
      builder_(builder),
      object_(objectTrans) {
  if (objectTrans) {
    if (engine::GameObject* b = objectTrans->child(0))
      if (auto* button = b->getComponent<engine::ui::Button>())
        button->onClick.addListener([this] { onClick(); });
    if (engine::GameObject* t = objectTrans->child(1)) bindText_ = t->getComponent<engine::ui::Text>();
  }
  show(false);
}

SolidBlock* BindSelector::selected() const { return dynamic_cast<SolidBlock*>(builder_.getSelectBlock()); }

void BindSelector::show(bool on) {
  shown_ = on;
  if (engine::GameObject* o = object_.get()) o->setActive(on);
  if (on) updataText();
}

void BindSelector::updataText() {
  SolidBlock* block = selected();
  if (!block) return;
  label_ = ILang::get("bind" + std::to_string(block->getCurrentBindId()));
  if (engine::ui::Text* t = bindText_.get()) t->setText(label_);
}

// A type with nothing remembered leaves the block's binding as it is and starts its cycle at 0.
void BindSelector::returnLastBindValue(SolidBlock& block) {
  if (!block.isCanBind()) return;
  const int id = block.getId();
  const bool remembered = id >= 0 && id < kMemorySize;
  if (remembered && lastBindValue[static_cast<size_t>(id)] != kUnset)
    block.setBindId(lastBindValue[static_cast<size_t>(id)]);
  arrStack = remembered && lastBindArrStack[static_cast<size_t>(id)] != kUnset
                 ? lastBindArrStack[static_cast<size_t>(id)]
                 : 0;
  // The label shows the selected block, which need not be the block passed in.
  updataText();
}

void BindSelector::onClick() {
  SolidBlock* block = selected();
  if (!block) return;
  const std::vector<int> arr = block->getBindArr();
  if (arrStack < static_cast<int>(arr.size())) {
    // arrStack is the index of the next choice: with bindings {1, 2}, three clicks give 1, 2 and
    // then 0, and the cycle restarts.
    block->setBindId(arr[static_cast<size_t>(arrStack++)]);
  } else {
    arrStack = 0;
    block->setBindId(0);
  }
  if (const int id = block->getId(); id >= 0 && id < kMemorySize) {
    lastBindValue[static_cast<size_t>(id)] = block->getCurrentBindId();
    lastBindArrStack[static_cast<size_t>(id)] = arrStack;
  }
  updataText();
}

}  // namespace game
