// The sea's worker when the app quits or a scene is left by a road other than the sea's own
// exits: it ends and is joined before anything else goes.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"
#include "tests/game/Pooler/SeaExitKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Pooler;

TEST(AppShellThread, TheSceneRootsQuitClearsTheRunFlagAndTheWorkerIsJoinedAtTheNextFrame) {
  pooler_test::SeaScene s(pooler_test::boxDesign(10, 10, 12, 7), pooler_test::onePartAssembly());
  s.startUp();
  s.runtime.runFrames(10, 0.05f);
  ASSERT_TRUE(s.pooler->isWorkerRunning());
  // Shows that the worker has really been looping, so its end below is not that of a thread that
  // never got going.
  ASSERT_GT(s.pooler->threadPassesRun(), 5);
  ASSERT_TRUE(game::World::instance);
  testing_support::LogCapture log;
  // Called directly, without quitting the runtime, which separates the two stages: the flag drops
  // within this call, while the join waits for a later frame.
  game::World::instance->onApplicationQuit();
  EXPECT_FALSE(Pooler::run().isRunThread);
  EXPECT_TRUE(log.contains("Stop Thread", engine::LogLevel::Info));
  s.runtime.runFrames(2, 0.05f);
  EXPECT_FALSE(s.pooler->isWorkerRunning());
}

TEST(AppShellThread, QuittingTheAppDuringASeaRunEndsTheWorker) {
  pooler_test::SeaScene s(pooler_test::boxDesign(10, 10, 12, 7), pooler_test::onePartAssembly());
  s.startUp();
  s.runtime.runFrames(10, 0.05f);
  ASSERT_TRUE(s.pooler->isWorkerRunning());
  // A handle turns false once its object is destroyed, so it can still be asked after the quit,
  // when a plain pointer would dangle.
  engine::Handle<Pooler> pooler = s.pooler;
  testing_support::LogCapture log;
  s.runtime.quit();
  EXPECT_TRUE(log.contains("Stop Thread", engine::LogLevel::Info));
  EXPECT_FALSE(pooler) << "the sea scene is gone, its worker joined with it";
}

TEST(AppShellThread, ALoadByAnyOtherRoadDuringASeaRunGoesThroughTheSeaExit) {
  pooler_test::SeaDocument sea(false);
  ASSERT_TRUE(sea.pooler() && sea.pooler()->isSetUp());
  sea.rt.runFrames(5, 0.05f);
  ASSERT_TRUE(sea.pooler()->isWorkerRunning());
  engine::Time::setTimeScale(0.0f);  // as a pausing panel leaves it
  // Starts as true so that the check below also fails if the second callback never runs.
  bool workerAtLoad = true;
  std::string toast;
  // The first callback asks for the load inside a frame; the second looks at the sea while its
  // scene still stands, when the worker must already have ended.
  sea.inFrame([] { EXPECT_TRUE(engine::SceneManager::get().loadScene("menu")); },
              [&] {
                workerAtLoad = sea.pooler()->isWorkerRunning();
                toast = sea.toast();
              });
  EXPECT_FALSE(workerAtLoad) << "joined before the load";
  EXPECT_EQ(toast, game::ILang::get("Loading"));
  EXPECT_EQ(sea.sceneName(), "Menu");
  // The load has to undo the pause, or the menu would start with time standing still.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
