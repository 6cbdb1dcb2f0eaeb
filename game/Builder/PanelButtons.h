// Clicks of a builder panel's buttons, found by child index; a missing button is left out.
#pragma once
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

inline void listenChild(engine::GameObject* panel, int child, std::function<void()> fn) {
  engine::GameObject* o = panel && child < panel->childCount() ? panel->child(child) : nullptr;
  if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) b->onClick.addListener(std::move(fn));
}

}  // namespace game
