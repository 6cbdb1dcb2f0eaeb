/*
 * Takes the player from one scene to the next by way of a loading scene. The asking scene calls
 * asyncloadScene, which leaves the target's name in WorldValues and opens the loading scene; there
 * start begins the real load with activation held back. Each update then moves the bar by a fixed
 * step and lets the new scene in once both load and bar are done. A load that cannot start or
 * fails leads back to the menu.
 */
#include "game/LoadingScene/AsyncLoadScene.h"

#include <algorithm>
#include <random>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetting.h"
#include "game/SceneRoads.h"
#include "game/Utils/IProgressbar.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"
#include "game/WorldValues.h"

namespace game {

// Static because it is chosen before the loading scene exists and read by start inside it.
engine::ui::SpritePtr AsyncLoadScene::sprite;

namespace {
bool isLoadingScene(const engine::Scene* scene) {
  if (!scene) return false;
  std::string name = scene->name();
  // The cast to unsigned char is needed because std::tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name == "loading";
}
}  // namespace

bool AsyncLoadScene::asyncloadScene(const std::string& sceneName) {
  // Refused here, in the asking scene, rather than behind a loading screen.
  if (!engine::SceneManager::hasScene(sceneName)) {
    Log::input().warn("loading scene: no scene \"" + sceneName + "\" to load");
    toastNoSuchScene();
    return false;
  }
  WorldValues::nextSceneName = sceneName;
  return engine::SceneManager::get().loadScene(kSceneName);
}

std::string AsyncLoadScene::loadingSpriteName(bool createAi, float random01) {
  // Gives 0, 1 or 2: 0.5 x 2.9 = 1.45 becomes 1, and 1.0 gives 2.
  const int n = std::clamp(static_cast<int>(random01 * 2.9f), 0, 2);
  return std::string("Menu/Loading/") + (createAi ? "n" : "s") + std::to_string(n);
}

void AsyncLoadScene::chooseLoadingSprite() {
  static std::mt19937 random{std::random_device{}()};
  const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
  sprite = engine::ui::Image::loadSprite(loadingSpriteName(GameSetting::isCreateAi, r));
}

void AsyncLoadScene::start() {
  if (engine::ui::Image* image = background.get()) image->setSprite(sprite);
  // 0.5 fills the bar in 2 frames, 0.02 in 50.
  imaginaryValueStep = GameSetting::isAndroid ? 0.02f : 0.5f;
  if (Vornak::IProgressbar* bar = progressbar.get()) bar->setValue01(0.0f);
  // In another scene only the picture and the bar are set; operation stays null and update does
  // nothing.
  if (!isLoadingScene(engine::Runtime::current().activeScene())) return;
  operation = engine::SceneManager::get().loadSceneAsync(WorldValues::nextSceneName);
  if (!operation) {
    // Nothing to wait for: back to the menu rather than a loading screen that never ends.
    Log::input().warn("loading scene: no scene \"" + WorldValues::nextSceneName + "\"; back to the menu");
    Vornak::IToast::showInNextScene(kNoSuchScene, kNoSuchSceneFrames);
    engine::SceneManager::get().loadScene("Menu");
    return;
  }
  operation->allowSceneActivation = false;
}

void AsyncLoadScene::update() {
  if (!operation) return;
  if (operation->failed()) {
    Log::input().warn("loading scene: \"" + operation->sceneName() +
                      "\" could not be read; back to the menu");
    // Dropped so that further updates return at once instead of asking for the menu again.
    operation.reset();
    engine::SceneManager::get().loadScene("Menu");
    return;
  }
  targetValue = operation->progress() >= 0.9f ? 1.0f : operation->progress();
  // Multiplying the frame count avoids the rounding error that repeated adding would build up.
  imaginaryValue = std::min(1.0f, static_cast<float>(++steps_) * imaginaryValueStep);
  Vornak::IProgressbar* bar = progressbar.get();
  if (bar && bar->percent != imaginaryValue) bar->setValue01(imaginaryValue);
  // Without a bar the computed value stands in, so the scene is still let in.
  const float barShows = bar ? bar->percent : imaginaryValue;
  if (static_cast<int>(targetValue * 100.0f) == 100 && barShows >= 1.0f)
    operation->allowSceneActivation = true;
}

}  // namespace game
