// One row of the ship-sharing browser's list: a shared ship's title, price, favourites,
// downloads, author and cover; a click opens it on the detail page.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ShipDownload/SDData.h"

namespace game {

class SDDataCell : public engine::Component {
 public:
  static constexpr glm::vec2 kCoverSize{137.0f, 60.0f};

  engine::Handle<engine::ui::Text> titleText, saleText, favText, dowText, authorText;
  engine::Handle<engine::ui::Image> cover;
  engine::Handle<engine::ui::Button> button;
  std::optional<SDData> sdData;

  void start() override;
  // Shows the ship, or hides the row for none.
  void SetSDData(std::optional<SDData> sd);
  void OnCellClick();

 private:
  bool wired_ = false;
};

}  // namespace game
