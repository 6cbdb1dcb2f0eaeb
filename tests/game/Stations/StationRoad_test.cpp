// The road of a career station, by pointer: the submarine starts docked at the default station,
// trades with its store, the pause menu's "Back to menu" saves the world, and the next sea
// finds the station with that cargo.
#include <gtest/gtest.h>

#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/Machines/Cargo/IDockStation.h"
#include "game/Pooler/Career/Station.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Pooler/SeaExitKit.h"

namespace {

using game::Station;

constexpr const char* kMenuButton = "Canvas/radar rect/radar text rect/menu btn";

TEST(StationRoad, ACareerSeaLeftFromThePauseMenuComesBackWithItsStationsCargo) {
  pooler_test::SeaDocument s;  // the real sea, a stand-in menu to land in
  game::GameSetting::isCareer = true;
  game::ISecretLoad::init();
  const game::BlocksManager& registry = game::BlocksManager::get();
  int id = 0;
  while (id < registry.getIdStack() && !registry.getCanStoreInSoild(id)) ++id;
  ASSERT_LT(id, registry.getIdStack());

  s.rt.runFrames(30, 0.02f);
  Station* home = Station::run().mainStation.get();
  ASSERT_TRUE(home);
  EXPECT_TRUE(home->isDefaultExit);
  game::IDockStation* dock = s.pooler()->services().satyStation();
  ASSERT_EQ(dock, static_cast<game::IDockStation*>(home)) << "the submarine starts at the wharf, docked";
  // A new world's stock alone overfills the store: the launched ship took it all.
  for (size_t i = 0; i < home->cargoCounts.size(); ++i)
    home->removeCargos(static_cast<int>(i), home->cargoCounts[i]);
  dock->addCargos(id, 7);  // as an item depositor hands it over
  const std::vector<int> held = home->cargoCounts;

  s.click(kMenuButton);
  s.click("Canvas/menu/Back to menu");
  s.rt.runFrames(2, 0.02f);
  ASSERT_EQ(s.sceneName(), "Menu");
  EXPECT_TRUE(game::ISecretLoad::isFileExit("station_info"));

  ASSERT_TRUE(engine::SceneManager::get().loadScene("pooler"));
  s.rt.runFrames(3, 0.02f);
  ASSERT_TRUE(s.pooler() && s.pooler()->isSetUp());
  Station* back = Station::run().mainStation.get();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, 0);
  EXPECT_EQ(back->name, game::ILang::get("station") + " 1");
  EXPECT_EQ(back->cargoCounts, held);
  EXPECT_EQ(back->cargoCounts[id], 7);
  EXPECT_EQ(Station::run().stations.size(), 1u);
}

}  // namespace
