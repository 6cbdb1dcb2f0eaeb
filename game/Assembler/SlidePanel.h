// The assembler's panels slide in by moving their anchored position to where they show and out
// to (1000, 0), off the canvas. Their plates and buttons take the widget pictures drawn at their
// own sizes, so the corners are not stretched.
#pragma once
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

inline constexpr glm::vec2 kPanelShown{0.0f, 0.0f}, kPanelHidden{1000.0f, 0.0f};

// The panel's picture and its buttons' (direct children with a Button) drawn at their sizes.
void fitPanelSprites(engine::GameObject* panel);

inline void slidePanel(engine::GameObject* panel, bool on, glm::vec2 shown = kPanelShown) {
  if (auto* rect = panel ? dynamic_cast<engine::ui::RectTransform*>(panel->transform()) : nullptr)
    rect->setAnchoredPosition(on ? shown : kPanelHidden);
}

}  // namespace game
