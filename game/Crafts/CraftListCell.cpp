/*
 * Binds a list cell to the label in its child 0 and fills it with a ship's name.
 */
#include "game/Crafts/CraftListCell.h"

#include "engine/core/GameObject.h"

namespace game::Vornak {

CraftListCell::CraftListCell(IGridScrollViewInfo info) : IGridScrollViewCellOf<CraftInfo>(std::move(info)) {
  if (engine::GameObject* cell = cellObject.get())
    if (engine::GameObject* label = cell->child(0)) name = label->getComponent<engine::ui::Text>();
}

// Keeps its own copy of the ship, even when the label is missing.
void CraftListCell::fill(const CraftInfo& info) {
  craftInfo = info;
  if (engine::ui::Text* text = name.get()) text->setText(info.realName);
}

}  // namespace game::Vornak
