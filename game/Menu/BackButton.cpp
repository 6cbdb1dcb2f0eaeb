#include "game/Menu/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/Pooler/Pooler.h"

namespace game {

void BackButton::start() {
  // A road to a screen the game does not have is not offered.
  if (!Pooler::hasScene(target)) return gameObject()->setActive(false);
  if (auto* b = gameObject()->getComponent<engine::ui::Button>())
    b->onClick.addListener([this] { engine::SceneManager::get().loadScene(target); });
}

}  // namespace game
