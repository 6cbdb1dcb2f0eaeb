/*
 * Checks the life of the single ThreadLooper: the first one created or loaded wins, it sits in the
 * runtime's persistent scene, it survives scene loads and it is gone once its runtime is. Runables
 * are queued with runMainThread and run in a later runFrame, so the tests count calls after a
 * frame. A runtime has to exist before a looper is created or a scene is loaded. Tests that load
 * scenes declare LooperScenes before the runtime, so the scene files outlive it.
 */
#include "game/Utils/ThreadLooper/ThreadLooper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/Utils/Log/ExceptionHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using game::ThreadLooper;
using testing_support::TempDir;

// A resources folder with two scenes, the second holding a looper of its own.
class LooperScenes {
 public:
  LooperScenes() : dir_(false) {
    std::filesystem::create_directories(dir_.path() / "Scenes");
    std::ofstream(dir_.path() / "Scenes" / "Plain.json")
        << R"({ "name": "Plain", "objects": [ { "name": "a" } ] })";
    std::ofstream(dir_.path() / "Scenes" / "WithLooper.json")
        << R"({ "name": "WithLooper", "objects": [ { "name": "late looper",
              "components": [ { "type": "ThreadLooper" } ] } ] })";
    // Several tests build this helper in one process, and the type stays registered between them,
    // so it is added only the first time.
    if (!engine::ComponentTypes::find("ThreadLooper"))
      engine::ComponentTypes::add<ThreadLooper>("ThreadLooper");
    engine::platform::setResourcesPath(dir_.path());
    // Cleared whenever the path changes, so nothing cached from another folder is served in place
    // of these files.
    engine::Resources::clearCache();
  }
  ~LooperScenes() {
    // This body runs before dir_ is destroyed, so the engine stops pointing at the folder first.
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }

 private:
  testing_support::TempDir dir_;
};

TEST(ThreadLooper, TheFirstLooperWinsAndOutlivesSceneLoads) {
  LooperScenes scenes;
  engine::Runtime runtime;
  ThreadLooper* first = ThreadLooper::create();
  ASSERT_EQ(ThreadLooper::get(), first);
  EXPECT_EQ(first->gameObject()->scene(), runtime.persistentScene());
  EXPECT_EQ(ThreadLooper::create(), first);

  ASSERT_TRUE(engine::SceneManager::get().loadScene("WithLooper"));
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(ThreadLooper::get(), first);
  EXPECT_EQ(runtime.findObject("late looper"), nullptr);  // destroyed its own object

  int ran = 0;
  // Queued before the scene load and run in the frame after it, so a load must not empty the
  // queue.
  ThreadLooper::runMainThread([&ran] { ++ran; });
  ASSERT_TRUE(engine::SceneManager::get().loadScene("Plain"));
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(ThreadLooper::get(), first);
  EXPECT_EQ(ran, 1);
}

TEST(ThreadLooper, TheGameStartsWithOne) {
  TempDir data;
  engine::Runtime runtime;
  game::startGame(runtime);
  // startGame sets up state that is reached through static calls. The handler, the settings and
  // the paths are undone by hand so that later tests do not inherit them.
  game::ExceptionHandler::uninstall();
  ThreadLooper* looper = ThreadLooper::get();
  ASSERT_NE(looper, nullptr);
  EXPECT_EQ(looper->gameObject()->scene(), runtime.persistentScene());
  EXPECT_TRUE(ThreadLooper::isMainThread());
  game::GameSetting::reset();
  game::GamePath::reset();
}

TEST(ThreadLooper, ALooperInASceneDocumentPersists) {
  LooperScenes scenes;
  engine::Runtime runtime;
  // No create() here: the looper comes from the scene document and must move itself out of that
  // scene to survive the next load.
  ASSERT_TRUE(engine::SceneManager::get().loadScene("WithLooper"));
  ThreadLooper* looper = ThreadLooper::get();
  ASSERT_NE(looper, nullptr);
  runtime.runFrame(1.0f / 60.0f);
  ASSERT_TRUE(engine::SceneManager::get().loadScene("Plain"));
  EXPECT_EQ(ThreadLooper::get(), looper);
  EXPECT_EQ(looper->gameObject()->scene(), runtime.persistentScene());
}

TEST(ThreadLooper, AFailingRunableDoesNotDropTheRest) {
  engine::Runtime runtime;
  ThreadLooper::create();
  testing_support::LogCapture logs;
  int ran = 0;
  // The throwing runable is queued first; if its exception ended the batch, the counter after it
  // would stay 0.
  ThreadLooper::runMainThread([] { throw std::runtime_error("boom"); });
  ThreadLooper::runMainThread([&ran] { ++ran; });
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(logs.contains("boom"));
}

TEST(ThreadLooper, AGoneLooperLeavesNothingForTheNextRuntime) {
  int ran = 0;
  {
    // The runtime ends with the block, before any frame has run, so the runable is still queued.
    // ran is declared outside because the lambda holds a reference to it.
    engine::Runtime runtime;
    ThreadLooper::create();
    ThreadLooper::runMainThread([&ran] { ++ran; });
  }
  EXPECT_EQ(ThreadLooper::get(), nullptr);
  // Still the same thread, but without a looper no thread counts as the main one.
  EXPECT_FALSE(ThreadLooper::isMainThread());
  engine::Runtime runtime;
  ThreadLooper::create();
  runtime.runFrame(1.0f / 60.0f);
  EXPECT_EQ(ran, 0);
}

}  // namespace
