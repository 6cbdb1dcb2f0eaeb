/*
 * Shows one station snapshot in a list row: the constructor looks up the row's widgets once, and
 * fill() writes an item into whichever of them the template provides.
 */
#include "game/Stations/StationsListCell.h"

#include "engine/core/GameObject.h"

namespace game::Vornak {

StationsListCell::StationsListCell(IGridScrollViewInfo info) : IGridScrollViewCellOf(std::move(info)) {
  engine::GameObject* cell = cellObject.get();
  if (engine::GameObject* c = cell ? cell->child(0) : nullptr) name = c->getComponent<engine::ui::Text>();
  if (engine::GameObject* c = cell ? cell->child(1) : nullptr) icon = c->getComponent<engine::ui::Image>();
}

void StationsListCell::fill(StationInfo* const& item) {
  stationInfo = item;
  // A null item clears the name and hides the mark.
  if (engine::ui::Text* t = name.get()) t->setText(item ? item->name : "");
  if (engine::ui::Image* i = icon.get()) i->gameObject()->setActive(item && item->isMainStation());
}

}  // namespace game::Vornak
