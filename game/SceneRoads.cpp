#include "game/SceneRoads.h"

#include <optional>

#include "engine/scene/SceneManager.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IToast.h"

namespace game {

void toastNoSuchScene() {
  if (Vornak::IToast* toast = Vornak::IToast::instance.get()) toast->show(kNoSuchScene, kNoSuchSceneFrames);
}

void installSceneRoads() {
  engine::SceneManager::hooks.missing = [](std::string_view) { toastNoSuchScene(); };
  engine::SceneManager::hooks.divert = [](const std::string& scene) -> std::optional<bool> {
    // exitScene joins the worker first; its own load then finds it stopped and goes on.
    Pooler* pooler = Pooler::instance.get();
    if (!pooler || !pooler->isWorkerRunning()) return std::nullopt;
    return pooler->exitScene(scene);
  };
}

}  // namespace game
