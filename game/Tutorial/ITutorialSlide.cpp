/*
 * Slides a UI rectangle along one axis in an endless loop: start() fixes both ends from the
 * current position, and update() moves towards the target with a step scaled by the frame time.
 */
#include "game/Tutorial/ITutorialSlide.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Menu/MainMenu.h"

namespace game {

void ITutorialSlide::start() {
  rectTransform = dynamic_cast<engine::ui::RectTransform*>(transform());
  engine::ui::RectTransform* rect = rectTransform.get();
  if (!rect) return;
  startPos = rect->anchoredPosition();
  target = startPos + (horizontal ? glm::vec2(distance, 0.0f) : glm::vec2(0.0f, distance));
}

void ITutorialSlide::update() {
  engine::ui::RectTransform* rect = rectTransform.get();
  if (!rect) return;
  const glm::vec2 next = MainMenu::slide(rect->anchoredPosition(), target, speed * engine::Time::deltaTime());
  // Within 0.00001 of the target, the start position is written instead.
  rect->setAnchoredPosition(glm::distance(target, next) < 0.00001f ? startPos : next);
}

}  // namespace game
