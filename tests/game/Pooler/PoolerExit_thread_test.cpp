// A career exit from the sea saves only once the worker has ended: the run flag is cleared and
// the worker joined before the first record is written.
#include <gtest/gtest.h>

#include "game/Pooler/Gui/PoolerMenu.h"
#include "tests/game/Pooler/SeaExitKit.h"

namespace {

using game::Pooler;

TEST(PoolerExitThread, BackToTheMenuInCareerSavesWithTheWorkerJoined) {
  pooler_test::SeaScene s(pooler_test::boxDesign(10, 10, 12, 7), pooler_test::onePartAssembly());
  pooler_test::ExitResources scenes(true);
  game::ISecretLoad::init();
  s.startUp();
  s.runtime.runFrames(10, 0.05f);  // ticks with their thread passes
  ASSERT_TRUE(s.pooler->isWorkerRunning());
  ASSERT_GT(s.pooler->threadPassesRun(), 5);

  game::GameSetting::isCareer = true;
  bool workerAtSave = true, flagAtSave = true;
  int saves = 0;
  Pooler::run().careerSave.hasMainStation = [] { return true; };
  Pooler::run().careerSave.saveStations = [&] {
    ++saves;
    workerAtSave = s.pooler->isWorkerRunning();
    flagAtSave = Pooler::run().isRunThread;
  };
  auto* call = engine::GameObject::create("press")->addComponent<pooler_test::InFrame>();
  call->fn = [] { game::PoolerMenu::instance->onBackToMenuButtonClick(); };
  s.runtime.runFrame(0.05f);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(workerAtSave);
  EXPECT_FALSE(flagAtSave);
  EXPECT_TRUE(game::ISecretLoad::isFileExit(game::ISecretLoad::mainShipNamePath));
  EXPECT_EQ(s.runtime.activeScene()->name(), "Menu");
  game::GameSetting::isCareer = false;
}

}  // namespace
