// The fragment panel.
#include "game/Builder/BuilderPartsSelector.h"

#include <functional>

#include "engine/ui/Button.h"
#include "game/Builder/Builder.h"

namespace game {

namespace {
void listen(engine::GameObject* panel, int child, std::function<void()> fn) {
  engine::GameObject* o = panel && child < panel->childCount() ? panel->child(child) : nullptr;
  if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) b->onClick.addListener(std::move(fn));
}
}  // namespace

BuilderPartsSelector::BuilderPartsSelector(Builder& builder, engine::GameObject* objectTrans)
    : builder_(builder), object_(objectTrans) {
  listen(objectTrans, 0, [this] { onConfirmButtonClick(); });
  listen(objectTrans, 1, [this] { onCancelButtonClick(); });
  show(false);
}

void BuilderPartsSelector::show(bool on, const std::string& subname) {
  subname_ = subname;
  show(on);
}

void BuilderPartsSelector::show(bool on) {
  shown_ = on;
  if (engine::GameObject* o = object_.get()) o->setActive(on);
}

void BuilderPartsSelector::onConfirmButtonClick() {
  show(false);
  builder_.drawPartsToMap();
  builder_.clearPartsMap();
}

void BuilderPartsSelector::onCancelButtonClick() {
  builder_.clearPartsMap();
  show(false, "x");
}

}  // namespace game
