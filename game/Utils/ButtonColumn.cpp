/*
 * Switches off the unusable buttons, then restacks the rest using the spacing of the first two
 * entries, whether or not those two are usable.
 */
#include "game/Utils/ButtonColumn.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace game {

void closeUpButtonColumn(engine::ui::RectTransform* panel,
                         const std::vector<std::pair<engine::GameObject*, bool>>& buttons) {
  std::vector<engine::ui::RectTransform*> rects;
  for (const auto& [button, usable] : buttons) {
    rects.push_back(button ? engine::ui::ensureRectTransform(button) : nullptr);
    if (button && !usable) button->setActive(false);
  }
  if (rects.size() < 2 || !rects[0] || !rects[1]) return;
  const glm::vec2 top = rects[0]->anchoredPosition();
  // Read before anything moves. With buttons at y -10, -40 and -70 and the second unusable, the
  // step is -30, the third moves to -40 and the panel gets 30 shorter.
  const float step = rects[1]->anchoredPosition().y - top.y;
  int placed = 0, hidden = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!rects[i]) continue;
    if (!buttons[i].second)
      ++hidden;
    else
      rects[i]->setAnchoredPosition(
          {rects[i]->anchoredPosition().x, top.y + step * static_cast<float>(placed++)});
  }
  if (panel)
    panel->setSizeDelta(panel->sizeDelta() - glm::vec2(0, std::abs(step) * static_cast<float>(hidden)));
}

}  // namespace game
