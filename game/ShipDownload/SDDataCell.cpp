/*
 * Fills one list row from a shared ship and hands that ship to the detail page on a click. The row
 * keeps its own copy of the record, so the click does not depend on the list it came from.
 */
#include "game/ShipDownload/SDDataCell.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/ShipDownload/SDDetailPage.h"
#include "game/ShipDownload/SDFiles.h"

namespace game {

namespace {
void show(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->setText(value);
}
}  // namespace

void SDDataCell::start() {
  // A row hidden before its first start starts when first shown: wire once.
  if (wired_) return;
  wired_ = true;
  if (engine::ui::Button* b = button.get())
    b->onClick.addListener([self = engine::Handle<SDDataCell>(this)] {
      if (self) self->OnCellClick();
    });
}

void SDDataCell::SetSDData(std::optional<SDData> sd) {
  sdData = std::move(sd);
  if (!sdData) {
    // The texts keep their old values while hidden; they are all set again before the row matters.
    gameObject()->setActive(false);
    return;
  }
  gameObject()->setActive(true);
  show(titleText, sdData->title);
  show(saleText, std::to_string(sdData->sale));
  show(favText, std::to_string(sdData->favour));
  show(dowText, std::to_string(sdData->download));
  show(authorText, sdData->nickname);
  if (engine::ui::Image* image = cover.get()) SDFiles::showCoverOrNothing(sdData->bitmap, image, kCoverSize);
}

void SDDataCell::OnCellClick() {
  // Without a detail page in the scene, or without a ship, the click does nothing.
  if (SDDetailPage* page = SDDetailPage::instance.get())
    if (sdData) page->SetSDData(*sdData);
}

}  // namespace game
