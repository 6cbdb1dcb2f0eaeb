/*
 * Edits the setting value of the selected solid block through a step button, an up button and a
 * down button. The block is asked for again at each click, so nothing here holds on to it between
 * clicks. The constructor finds the widgets by child index and hides the panel; each later change
 * goes through step(), which writes the block and then refreshes the texts. Without the panel in
 * the scene the handles stay empty, and the methods test them before use.
 */
#include "game/Pooler/Gui/PoolerSVSelector.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Utils/IMultValueButton.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

engine::ui::Button* buttonOf(engine::GameObject* o) {
  return o ? o->getComponent<engine::ui::Button>() : nullptr;
}

engine::Handle<engine::ui::Text> textOf(engine::GameObject* o) {
  return o ? o->getComponentInChildren<engine::ui::Text>() : nullptr;
}

}  // namespace

PoolerSVSelector::PoolerSVSelector(PoolerInput& poolerInput) : poolerInput_(poolerInput) {
  engine::GameObject* panel = engine::Runtime::current().findObject(kPath);
  objectTrans = panel;
  if (!panel) {
    Log::input().warn(std::string("HUD: no \"") + kPath + "\" in the scene");
    return;
  }
  engine::GameObject* display = panel->child(1);
  displayButton = display ? display->getComponent<Vornak::IMultValueButton>() : nullptr;
  nameText = textOf(panel->child(2));
  valueText = textOf(panel->child(5));
  // Reached through the input that owns this panel, which may go first.
  engine::Handle<PoolerInput> input(&poolerInput);
  // Turns a member function into a click listener. It holds the input by handle and reaches the
  // selector through it, so a click after either has gone does nothing.
  auto call = [input](void (PoolerSVSelector::*handler)()) {
    return [input, handler] {
      if (input && input->sVSelector) (input->sVSelector.get()->*handler)();
    };
  };
  if (engine::ui::Button* b = buttonOf(panel->child(3)))
    b->onClick.addListener(call(&PoolerSVSelector::onUpButtonClick));
  if (engine::ui::Button* b = buttonOf(panel->child(4)))
    b->onClick.addListener(call(&PoolerSVSelector::onDownButtonClick));
  if (Vornak::IMultValueButton* b = displayButton.get()) {
    b->setClickListener(call(&PoolerSVSelector::onDisplayButtonClick));
    // Old values are cleared first so that the button's index matches kSteps: the four labels are
    // added in the same order, and index 0, a step of 1, is selected to begin with.
    b->values.clear();
    b->init(4);
    for (int i = 0; i < 4; ++i) b->addValue("display" + std::to_string(i));
    b->selectValue(0);
  }
  show(false);
}

// The cast gives null both for no selection and for a block that is not a solid, so callers need a
// single test.
SolidBlock* PoolerSVSelector::selected() const {
  return dynamic_cast<SolidBlock*>(poolerInput_.getSelectBlock());
}

void PoolerSVSelector::show(bool isShow) {
  if (engine::GameObject* o = objectTrans.get()) o->setActive(isShow);
  // The selection may have changed while the panel was hidden, so the texts are refreshed on
  // opening.
  if (isShow) updataText();
}

bool PoolerSVSelector::isShown() const {
  const engine::GameObject* o = objectTrans.get();
  return o && o->activeSelf();
}

int PoolerSVSelector::stepIndex() const {
  const Vornak::IMultValueButton* b = displayButton.get();
  // Without a step button the smallest step, kSteps[0], is used.
  return b ? b->getSelectIndex() : 0;
}

void PoolerSVSelector::updataText() {
  const SolidBlock* block = selected();
  if (!block) return;
  if (engine::ui::Text* t = nameText.get()) t->setText(ILang::get(block->getSettingValueName(), "menu"));
  if (engine::ui::Text* t = valueText.get()) t->setText(std::to_string(block->getCurrentSettingValue()));
}

void PoolerSVSelector::step(int sign) {
  SolidBlock* block = selected();
  if (!block) return;
  const int index = stepIndex();
  const auto [lowest, highest] = block->getSettingValueRank();
  // 64 bits: a value near the int limits plus a step must not wrap.
  const long long current = block->getCurrentSettingValue();
  long long target = 0;
  // With a range of 0 to 1000, going up from 995 by 10 gives min(1005, 1000) = 1000, and going
  // down from 5 by 10 gives max(-5, 0) = 0. The value stops at the end of the range instead of
  // refusing the step.
  if (index >= 0 && index < 4)
    target = sign > 0 ? std::min<long long>(current + kSteps[index], highest)
                      : std::max<long long>(current - kSteps[index], lowest);
  // std::clamp needs its upper bound to be no lower than its lower one. Should highest be below
  // lowest, both bounds become lowest, and so does the value.
  block->setSettingValue(static_cast<int>(std::clamp<long long>(target, lowest, std::max(lowest, highest))));
  // The text is read back from the block, so it shows the value the block holds and not the one
  // asked for.
  updataText();
}

void PoolerSVSelector::onUpButtonClick() { step(1); }
void PoolerSVSelector::onDownButtonClick() { step(-1); }

void PoolerSVSelector::onDisplayButtonClick() {
  // The step can be changed only while a solid block is selected, as with the up and down buttons.
  if (!selected()) return;
  if (Vornak::IMultValueButton* b = displayButton.get()) b->moveToNextValue();
}

}  // namespace game
