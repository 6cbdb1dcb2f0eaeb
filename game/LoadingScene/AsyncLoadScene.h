// The loading scene: a picture, a tip and a bar in front of a background load of the next scene,
// which activates once the bar has filled.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Utils/IProgressbar.h"

namespace engine {
class SceneLoad;
}

namespace game {

class AsyncLoadScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Loading";

  // Set by the caller before asyncloadScene; null shows no picture.
  static engine::ui::SpritePtr sprite;

  engine::Handle<engine::ui::Image> background;
  engine::Handle<Vornak::IProgressbar> progressbar;
  float imaginaryValue = 0.0f;  // the shown progress
  float imaginaryValueStep = 0.5f;
  float targetValue = 0.0f;  // the real progress, 1 once the held load is ready
  std::shared_ptr<engine::SceneLoad> operation;

  // World::nextSceneName = sceneName, then the loading scene.
  static bool asyncloadScene(const std::string& sceneName);
  // "Menu/Loading/" + "n" (AI waves) or "s" + the whole part of random01 x 2.9.
  static std::string loadingSpriteName(bool createAi, float random01);
  // sprite = the loading picture for the current settings and a fresh random value.
  static void chooseLoadingSprite();

  void start() override;
  void update() override;

 private:
  int steps_ = 0;  // frames counted, so the shown value reaches 1 after exactly 1 / step frames
};

}  // namespace game
