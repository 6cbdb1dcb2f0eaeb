/*
 * Keeps one button of a filter row chosen, from start on, and passes its value to the listeners.
 */
#include "game/ShipDownload/SDColSelector.h"

#include "game/ShipDownload/SDColSelectorCell.h"

namespace game {

void SDColSelector::start() {
  for (const engine::Handle<SDColSelectorCell>& cell : cells)
    if (SDColSelectorCell* c = cell.get()) c->sdColSelector = this;
  if (!cells.empty())
    if (SDColSelectorCell* first = cells.front().get()) onCellClick(first);
}

void SDColSelector::onCellClick(SDColSelectorCell* cell) {
  if (!cell) return;
  value = cell->value;
  for (const engine::Handle<SDColSelectorCell>& other : cells)
    if (SDColSelectorCell* c = other.get())
      if (engine::ui::Text* title = c->titleText.get()) title->setColor(c == cell ? kChosen : kOther);
  // Comes last, so a listener that reads value or the titles already finds the new choice.
  onCellChanged.invoke(value);
}

}  // namespace game
