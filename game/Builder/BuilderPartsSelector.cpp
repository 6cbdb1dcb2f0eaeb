// The fragment panel.
#include "game/Builder/BuilderPartsSelector.h"

#include <functional>

#include "game/Builder/Builder.h"
#include "game/Builder/PanelButtons.h"

namespace game {

BuilderPartsSelector::BuilderPartsSelector(Builder& builder, engine::GameObject* objectTrans)
    : builder_(builder), object_(objectTrans) {
  listenChild(objectTrans, 0, [this] { onConfirmButtonClick(); });
  listenChild(objectTrans, 1, [this] { onCancelButtonClick(); });
  show(false);
}

// Records the name for either value of on, then leaves visibility to the one-argument overload,
// which never touches subname_.
void BuilderPartsSelector::show(bool on, const std::string& subname) {
  subname_ = subname;
  show(on);
}

void BuilderPartsSelector::show(bool on) {
  shown_ = on;
  if (engine::GameObject* o = object_.get()) o->setActive(on);
}

// The fragment must be drawn into the grid before clearPartsMap drops it. The name in subname_
// survives a confirm; a cancel replaces it with "x".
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
