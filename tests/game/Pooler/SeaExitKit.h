// The sea scene document for the menu and exit tests: the stored hull, the scene loaded and
// set up, mouse clicks on its canvas, and optionally a resources folder that is the game's own
// with stand-in "Menu" and "Assembler" scenes beside the real ones (so every exit has a
// scene to land in). The statics the exits touch are put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/Assembler.h"
#include "game/Builder/Builder.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/UiSprites.h"
#include "game/World.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace pooler_test {

// The built-in resources, or a copy made of links to them with stand-in scenes added.
class ExitResources {
 public:
  explicit ExitResources(bool standInScenes) {
    const std::filesystem::path real =
        std::filesystem::path(testing_support::fixturesDir()) / "../../resources";
    std::filesystem::path root = real;
    if (standInScenes) {
      root = dir_.path();
      for (const auto& entry : std::filesystem::directory_iterator(real))
        if (entry.path().filename() != "Scenes")
          std::filesystem::create_directory_symlink(std::filesystem::canonical(entry.path()),
                                                    root / entry.path().filename());
      std::filesystem::create_directories(root / "Scenes");
      for (const auto& entry : std::filesystem::directory_iterator(real / "Scenes"))
        std::filesystem::create_symlink(std::filesystem::canonical(entry.path()),
                                        root / "Scenes" / entry.path().filename());
      for (const char* name : {"Menu", "Assembler"})
        game::IUtils::write2txt(
            (root / "Scenes" / (std::string(name) + ".json")).string(),
            std::string("{\"name\":\"") + name + "\",\"objects\":[{\"name\":\"" + name + " root\"}]}");
    }
    engine::platform::setResourcesPath(root);
    engine::Resources::clearCache();
    game::UiSprites::install();  // drawn in code, so gone with the cache
  }
  ~ExitResources() {
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }

 private:
  testing_support::TempDir dir_{false};
};

// Runs one call inside the next frame, as a button click does.
using InFrame = builder_test::FrameCall;

class SeaDocument {
 public:
  explicit SeaDocument(bool standInScenes = true, const std::string& ship = boxDesign(10, 10, 12, 7))
      : resources(standInScenes) {
    engine::PhysicsWorld::install(rt);
    SeaScene::registerOnce(rt);
    game::GamePath::init();
    game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", ship);
    EXPECT_TRUE(engine::SceneManager::get().loadScene("pooler"));
    rt.runFrames(2, 0.02f);
  }
  ~SeaDocument() {
    rt.quit();
    game::Builder::IS_LOAD_LAST = false;
    game::Assembler::IS_LOAD_LAST = false;
    game::Assembler::IS_FORM_POOLER = false;
    game::GameSetting::isCareer = false;
    game::Pooler::IS_Form_StationCenter = false;
    game::PoolerMenu::requestInterstitial = {};
    game::World::stopUpdata = false;
    game::World::GameMode = 0;
    game::World::mapName.clear();
    game::ISecretLoad::reset();
    game::GamePath::reset();
  }

  game::Pooler* pooler() const { return game::Pooler::instance.get(); }
  std::string sceneName() const { return rt.activeScene() ? rt.activeScene()->name() : std::string(); }
  engine::GameObject* find(const std::string& path) const { return rt.findObject(path); }
  bool isActive(const std::string& path) const {
    engine::GameObject* g = find(path);
    return g && g->activeInHierarchy();
  }
  std::string toast() const {
    auto* t = game::Vornak::IToast::instance.get();
    return t && t->isShown() && t->toastText ? t->toastText->text() : std::string();
  }

  // Calls fn inside a frame, as a click does; a scene it loads replaces this one at the
  // frame's end. `during` sees the state right after the call, before the load.
  void inFrame(std::function<void()> fn, std::function<void()> during = {}) {
    auto* call = engine::GameObject::create("in frame")->addComponent<InFrame>();
    call->fn = [fn = std::move(fn), during = std::move(during)] {
      fn();
      if (during) during();
    };
    rt.runFrame(0.02f);
  }

  // A mouse click on the middle of the object's rectangle, over three frames.
  void click(const std::string& path) {
    engine::GameObject* g = find(path);
    ASSERT_TRUE(g) << path;
    glm::vec3 corners[4];
    engine::ui::ensureRectTransform(g)->worldCorners(corners);
    const glm::vec2 at = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    for (int down : {0, 1, 0})
      rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
        in.setMousePosition(at);
        in.setMouseButton(0, down == 1);
      });
  }

  testing_support::TempDir data;
  ExitResources resources;
  engine::Runtime rt;
};

}  // namespace pooler_test
