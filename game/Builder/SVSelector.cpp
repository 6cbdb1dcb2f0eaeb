// The setting-value panel's steps and per-type memory.
#include "game/Builder/SVSelector.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Builder/Builder.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

namespace {
// A null object gives an empty handle, so a panel without its children still builds and updataText
// skips the missing labels.
engine::Handle<engine::ui::Text> textOf(engine::GameObject* o) {
  return o ? engine::Handle<engine::ui::Text>(o->getComponentInChildren<engine::ui::Text>())
           : engine::Handle<engine::ui::Text>{};
}
// Does nothing when the object is null or has no Button.
void listen(engine::GameObject* o, std::function<void()> fn) {
  if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) b->onClick.addListener(std::move(fn));
}
}  // namespace

// Both memories get their full size here, filled with kUnset, so a type id can index them
// directly. With a null objectTrans the handles stay empty, yet stepping and remembering still
// work.
SVSelector::SVSelector(Builder& builder, engine::GameObject* objectTrans)
    : lastSettingValue(kMemorySize, kUnset),
      lastDisplayValue(kMemorySize, kUnset),
      builder_(builder),
      object_(objectTrans) {
  if (objectTrans) {
    listen(objectTrans->child(1), [this] { onDisplayButtonClick(); });
    listen(objectTrans->child(3), [this] { onUpButtonClick(); });
    listen(objectTrans->child(4), [this] { onDownButtonClick(); });
    displayText_ = textOf(objectTrans->child(1));
    nameText_ = textOf(objectTrans->child(2));
    valueText_ = textOf(objectTrans->child(5));
  }
  show(false);
}

SolidBlock* SVSelector::selected() const { return dynamic_cast<SolidBlock*>(builder_.getSelectBlock()); }

void SVSelector::show(bool on) {
  shown_ = on;
  if (engine::GameObject* o = object_.get()) o->setActive(on);
  if (on) updataText();
}

// The step label is refreshed even with no selection; name_ and value_ then keep the texts of the
// block shown before.
void SVSelector::updataText() {
  if (engine::ui::Text* t = displayText_.get()) t->setText(ILang::get("display" + std::to_string(display_)));
  SolidBlock* block = selected();
  if (!block) return;
  name_ = ILang::get(block->getSettingValueName());
  value_ = std::to_string(block->getCurrentSettingValue());
  if (engine::ui::Text* t = nameText_.get()) t->setText(name_);
  if (engine::ui::Text* t = valueText_.get()) t->setText(value_);
}

// Ids outside 0 to 4999 are dropped, so such types simply have no memory.
void SVSelector::remember(std::vector<int>& memory, int id, int value) {
  if (id >= 0 && id < kMemorySize) memory[static_cast<size_t>(id)] = value;
}

// Applies the remembered value to the given block and sets the step shared by the whole panel. A
// result of -1 from isCanSettingValue leaves both untouched. The closing updataText reads the
// selected block, which need not be this one.
void SVSelector::returnLastSettingValue(SolidBlock& block) {
  const int defaultStep = block.isCanSettingValue();
  if (defaultStep == -1) return;
  const Block* display =
      block.grid ? block.grid->getBlocksManager().getBlockByName("numericalDisplay") : nullptr;
  if (display && block.equalBlock(*display)) return;
  const int id = block.getId();
  const bool inMemory = id >= 0 && id < kMemorySize;
  if (inMemory && lastSettingValue[static_cast<size_t>(id)] != kUnset)
    block.setSettingValue(lastSettingValue[static_cast<size_t>(id)]);
  // With nothing remembered the block's own default picks the step, clamped to a valid kSteps
  // index: a default of 2 gives steps of 100, and 7 becomes 3, steps of 1000.
  display_ = inMemory && lastDisplayValue[static_cast<size_t>(id)] != kUnset
                 ? lastDisplayValue[static_cast<size_t>(id)]
                 : std::clamp(defaultStep, 0, 3);
  updataText();
}

// Limits the result just on the side it moves towards. With a range of 0 to 50 and a step of 10,
// up from 45 gives min(55, 50) = 50, and down from there gives 40.
void SVSelector::step(int sign) {
  SolidBlock* block = selected();
  if (!block) return;
  const auto range = block->getSettingValueRank();
  const int v = block->getCurrentSettingValue() + sign * kSteps[display_];
  block->setSettingValue(sign > 0 ? std::min(v, range[1]) : std::max(v, range[0]));
  // The value is read back from the block, so the memory holds what the block reports after the
  // set, not the requested number.
  remember(lastSettingValue, block->getId(), block->getCurrentSettingValue());
  updataText();
}

void SVSelector::onUpButtonClick() { step(1); }
void SVSelector::onDownButtonClick() { step(-1); }

void SVSelector::onDisplayButtonClick() {
  // Wraps from index 3 back to 0, so a step of 1000 is followed by 1.
  display_ = (display_ + 1) % 4;
  if (SolidBlock* block = selected()) remember(lastDisplayValue, block->getId(), display_);
  updataText();
}

}  // namespace game
