// The builder's career stock and unlocks come from the records as they stand when it opens, not
// as they stood when the process-wide registry was made.
#include <gtest/gtest.h>

#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "tests/game/Menu/MenuKit.h"

namespace {

using game::BlocksManager;
using game::ISecretLoad;

TEST(BuilderStock, TheBuilderOpensWithTheStockAndUnlocksWrittenSinceTheRegistryWasMade) {
  menu_test::MenuRoad road;
  ASSERT_TRUE(road.load("Menu"));
  game::GameSetting::isCareer = true;
  BlocksManager& registry = BlocksManager::get();  // made at start-up, before any visit
  const int types = registry.getIdStack();
  int locked = -1;
  for (int id = 0; id < types && locked < 0; ++id)
    if (registry.getBlockById(id) && !registry.getIsUnlock(id)) locked = id;
  ASSERT_GE(locked, 0) << "some type starts locked";

  // What a sea run's recovery and a research purchase leave on disk.
  ISecretLoad::init();
  game::StationRecord main;
  main.id = 0;
  main.name = "Dock";
  main.isMainStation = true;
  main.cargo.cargoCounts.assign(static_cast<size_t>(types), 0);
  main.cargo.cargoCounts[builder_test::kShaft] = 7;
  ISecretLoad::saveStationsEntityInfo({main});
  ASSERT_TRUE(ISecretLoad::saveResearch({locked}));

  road.click(menu_test::mainButton("startGameButton").c_str());
  road.rt.runFrames(30, 0.02f);
  road.click(menu_test::gameButton("blueprintButton").c_str());
  ASSERT_EQ(road.scene(), "Builder");
  const game::Builder* builder = game::Builder::instance.get();
  ASSERT_TRUE(builder && builder->blocksManager);
  EXPECT_EQ(builder->blocksManager->getRemaindeCargoCounts().at(builder_test::kShaft), 7);
  EXPECT_TRUE(builder->blocksManager->getIsUnlock(locked));
  ISecretLoad::reset();
}

}  // namespace
