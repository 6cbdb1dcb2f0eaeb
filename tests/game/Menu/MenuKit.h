// The menu's scene documents over a temporary data folder and the built-in resources, driven by
// the mouse; the statics they touch are put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/input/KeyBindings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/Assembler/AssemblerSprites.h"
#include "game/Builder/BuilderSprites.h"
#include "game/Crafts/CraftPictures.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/LoadingScene/AsyncLoadScene.h"
#include "game/Menu/MainMenu.h"
#include "game/Menu/MenuPictures.h"
#include "game/Pooler/Gui/HudSprites.h"
#include "game/Utils/UiSprites.h"
#include "game/WorldValues.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace menu_test {

inline constexpr const char* kMainGroup = "Canvas/viewport/buttons/main/";
inline constexpr const char* kGameGroup = "Canvas/viewport/buttons/game/";
inline std::string mainButton(const char* name) { return std::string(kMainGroup) + name; }
inline std::string gameButton(const char* name) { return std::string(kGameGroup) + name; }

struct MenuRoad {
  // dataFolder: a folder kept from an earlier road (a second start) instead of a fresh one.
  explicit MenuRoad(const std::filesystem::path& dataFolder = {}) {
    if (!dataFolder.empty()) engine::platform::setPersistentDataPath(dataFolder);
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    game::GameSetting::reset();
    game::GamePath::init();
    game::BlocksManager::reset();
    engine::PhysicsWorld::install(rt);
    static const bool registered = (game::registerGame(rt), true);  // the types are process-wide
    (void)registered;
    // Drawn in code, so gone with the cache.
    game::UiSprites::install();
    game::MenuPictures::install();
    game::BuilderSprites::install();
    game::AssemblerSprites::install();
    game::HudSprites::install();
    game::Vornak::CraftPictures::install();
  }
  ~MenuRoad() {
    rt.quit();
    builder_test::resetStatics();
    game::GameSetting::reset();
    game::AsyncLoadScene::sprite = nullptr;
    game::WorldValues::nextSceneName.clear();
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }
  bool load(const char* scene) {
    if (!engine::SceneManager::get().loadScene(scene)) return false;
    rt.runFrames(1, 0.02f);
    return true;
  }
  std::string scene() const { return rt.activeScene() ? rt.activeScene()->name() : ""; }
  engine::GameObject* find(const char* path) const { return rt.findObject(path); }
  // A click, then a frame for a scene loaded at its end to start.
  void click(const char* path) {
    pointer.click(path);
    rt.runFrames(1, 0.02f);
  }
  // From the menu: "Start game", the slide to the game's screens, then one of their buttons.
  void openGameScreen(const char* button) {
    click(mainButton("startGameButton").c_str());
    rt.runFrames(30, 0.02f);
    click(gameButton(button).c_str());
  }
  bool shown(const char* path) const {
    engine::GameObject* o = find(path);
    return o && o->activeInHierarchy();
  }

  testing_support::TempDir data;
  builder_test::ReferenceScreen screen;
  engine::Runtime rt;
  builder_test::Pointer pointer{rt};
};

}  // namespace menu_test
