// One row of filter buttons of the ship-sharing browser: one button is chosen at a time (its
// title green, the others grey) and the row announces the chosen button's value.
#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace game {

class SDColSelectorCell;

class SDColSelector : public engine::Component {
 public:
  inline static const glm::vec4 kChosen{0.0f, 1.0f, 0.0f, 1.0f};
  inline static const glm::vec4 kOther{0.5f, 0.5f, 0.5f, 1.0f};

  std::vector<engine::Handle<SDColSelectorCell>> cells;
  std::string value;
  engine::ui::UiEvent<std::string> onCellChanged;

  // Becomes each button's row, then chooses the first button.
  void start() override;
  void onCellClick(SDColSelectorCell* cell);
};

}  // namespace game
