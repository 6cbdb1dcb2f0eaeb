#include "game/Menu/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace game {

void BackButton::start() {
  if (auto* b = gameObject()->getComponent<engine::ui::Button>())
    b->onClick.addListener([this] { engine::SceneManager::get().loadScene(target); });
}

}  // namespace game
