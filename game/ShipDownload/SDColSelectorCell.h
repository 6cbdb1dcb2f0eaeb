// One filter button of a filter row; its value is scene data.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class SDColSelector;

class SDColSelectorCell : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> titleText;
  engine::Handle<engine::ui::Button> button;
  engine::Handle<SDColSelector> sdColSelector;  // set by the row at its start
  std::string value;

  // A click chooses this button in its row.
  void start() override;
};

}  // namespace game
