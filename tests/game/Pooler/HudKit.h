// A HUD canvas for the instruments' and part panel's tests: the game's document types, the
// built-in resources, a 1280 x 720 "Canvas" and the templates the sea scene puts on it.
#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "game/Utils/UiSprites.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/TestPaths.h"

namespace hud_test {

struct HudCanvas {
  HudCanvas() {
    pooler_test::SeaScene::registerOnce(rt);
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    game::UiSprites::install();
    engine::Screen::setHeadlessSize(1280, 720);
    canvasObject = engine::GameObject::create("Canvas");
    canvasObject->addComponent<engine::ui::Canvas>();
    canvasObject->addComponent<engine::ui::CanvasScaler>()->setReferenceResolution({1280, 720});
    engine::ui::UiSystem::of(rt).setScreenSize({1280, 720});
  }
  ~HudCanvas() {
    rt.quit();
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }
  engine::GameObject* add(const std::string& templatePath) {
    engine::GameObject* g = engine::instantiate(templatePath, canvasObject);
    engine::ui::UiSystem::of(rt).layout();
    return g;
  }
  void frames(int n, float dt = 0.02f) { rt.runFrames(n, dt); }

  engine::Runtime rt;
  engine::GameObject* canvasObject = nullptr;
};

}  // namespace hud_test
