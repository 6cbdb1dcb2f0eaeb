/*
 * Forwards a click to the row, through handles that are checked because button or row may be gone.
 */
#include "game/ShipDownload/SDColSelectorCell.h"

#include "game/ShipDownload/SDColSelector.h"

namespace game {

void SDColSelectorCell::start() {
  if (engine::ui::Button* b = button.get())
    b->onClick.addListener([self = engine::Handle<SDColSelectorCell>(this)] {
      if (self)
        if (SDColSelector* row = self->sdColSelector.get()) row->onCellClick(self.get());
    });
}

}  // namespace game
