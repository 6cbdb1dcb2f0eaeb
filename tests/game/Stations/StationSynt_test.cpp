// Crafting by recipe and deleting cargo on a station store, as the station panel at sea and the
// Stations screen do them.
#include <gtest/gtest.h>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SyntInfo.h"
#include "game/Pooler/Career/SyntClass.h"

namespace {

using game::StationStore;
namespace synt = game::StationSynt;

// The fixture rebuilds the block registry for each test and picks the block ids from it by search,
// so no test rests on a fixed id. The helpers then hand out an empty store and a recipe over those
// ids.
class StationSyntTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::BlocksManager::reset();
    registry = &game::BlocksManager::get();
    // The search starts at 1, so id 0 is not used. The block itself must exist as well, because
    // recipe() passes its pointer on as the product.
    for (int id = 1; id < registry->getIdStack() && soild.size() < 3; ++id)
      if (registry->getCanStoreInSoild(id) && registry->getBlockById(id)) soild.push_back(id);
    for (int id = 1; id < registry->getIdStack() && liquid < 0; ++id)
      if (registry->getCanStoreInLiquid(id) && registry->getBlockById(id)) liquid = id;
    ASSERT_EQ(soild.size(), 3u);
    ASSERT_GT(liquid, 0);
  }
  void TearDown() override { game::BlocksManager::reset(); }

  StationStore store(int soildCap) const {
    StationStore s;
    s.blocksManager = registry;
    s.canStoreSoild = soildCap;
    s.canStoreLiquid = 100;
    // The counts are indexed by block id, so the vector needs one entry for each id of the
    // registry.
    s.cargoCounts.assign(static_cast<size_t>(registry->getIdStack()), 0);
    return s;
  }
  // Two of ingredient A make `products` of the product.
  game::SyntInfo recipe(int products) const {
    return {registry->getBlockById(soild[2]), {{soild[0], 2}}, products};
  }

  game::BlocksManager* registry = nullptr;
  std::vector<int> soild;
  int liquid = -1;
};

TEST_F(StationSyntTest, Synt64MakesWhatIngredientsAndRoomAllow) {
  struct Case {
    const char* name;
    int products, cycles, capacity, made, left;
    bool lacked;
  };
  // With ten products a cycle, six cycles give 60 and the seventh passes 64, so 70 are made from
  // 14 ingredients. In the last row a cycle would free 2 units and add 1, yet it is refused: room
  // is judged with the ingredients still in the store, and a stop for lack of room is not reported
  // as lacked.
  const Case cases[] = {
      {"one product, 100 cycles of ingredients", 1, 100, 10000, 64, 200 - 128, false},
      {"one product, 10 cycles of ingredients", 1, 10, 10000, 10, 0, true},
      {"ten products: seven cycles reach 64", 10, 100, 10000, 70, 200 - 14, false},
      // 200 ingredient units fill the store: no product ever fits, the ingredients stay.
      {"product never fits", 1, 100, 200, 0, 200, false},
  };
  for (const Case& c : cases) {
    StationStore s = store(c.capacity);
    s.addCargos(soild[0], c.cycles * 2);
    const synt::Synt64Result r = synt::synt64(s, recipe(c.products));
    EXPECT_EQ(r.made, c.made) << c.name;
    EXPECT_EQ(s.cargoCounts[soild[2]], c.made) << c.name;
    EXPECT_EQ(s.cargoCounts[soild[0]], c.left) << c.name;
    EXPECT_EQ(r.lacked, c.lacked) << c.name;
    // The solid total must agree with the single counts: 72 + 64 = 136 in the first row.
    EXPECT_EQ(s.getStoreSoildCount(), c.left + c.made) << c.name;
  }
}

TEST_F(StationSyntTest, SyntOneNeedsTheIngredientsAndRoomForTheWholeProduct) {
  StationStore s = store(12);
  EXPECT_FALSE(synt::syntOne(s, recipe(1))) << "no ingredients";
  s.addCargos(soild[0], 2);
  // The 2 ingredients still count against the capacity of 12, so 10 products fit and 11 do not.
  EXPECT_FALSE(synt::syntOne(s, recipe(11))) << "11 products do not fit in 10 of room";
  EXPECT_EQ(s.cargoCounts[soild[0]], 2);
  EXPECT_TRUE(synt::syntOne(s, recipe(10)));
  EXPECT_EQ(s.cargoCounts[soild[0]], 0);
  EXPECT_EQ(s.cargoCounts[soild[2]], 10);
}

TEST_F(StationSyntTest, DeleteClampsAtZeroAndTheLineGoes) {
  StationStore s = store(1000);
  s.addCargos(soild[0], 30);
  s.addCargos(liquid, 5);
  std::vector<game::BlockCellInfo> solidLines, liquidLines;
  synt::cargoLines(s, *registry, solidLines, liquidLines);
  ASSERT_EQ(solidLines.size(), 1u);
  ASSERT_EQ(liquidLines.size(), 1u);
  EXPECT_EQ(liquidLines[0].count, 5);

  synt::delBlock(s, soild[0], 100);
  EXPECT_EQ(s.cargoCounts[soild[0]], 0);
  EXPECT_EQ(s.getStoreSoildCount(), 0);
  // The same vectors are passed again, so cargoLines must replace their old content for the line
  // to go.
  synt::cargoLines(s, *registry, solidLines, liquidLines);
  EXPECT_TRUE(solidLines.empty());
}

TEST_F(StationSyntTest, ACostIsTakenWholeOrNotAtAll) {
  StationStore s = store(1000);
  s.addCargos(soild[0], 50);
  s.addCargos(soild[1], 10);
  // Rows naming one id twice are tested for their sum.
  EXPECT_FALSE(synt::takeCost(s, {{soild[0], 30}, {soild[0], 30}}));
  // The first row could be paid and the second is one unit short, so a cost taken row by row would
  // lose 40 here.
  EXPECT_FALSE(synt::takeCost(s, {{soild[0], 40}, {soild[1], 11}}));
  EXPECT_EQ(s.cargoCounts[soild[0]], 50) << "a short cost takes nothing";
  EXPECT_EQ(s.cargoCounts[soild[1]], 10);
  EXPECT_TRUE(synt::takeCost(s, {{soild[0], 40}, {soild[1], 10}}));
  EXPECT_EQ(s.cargoCounts[soild[0]], 10);
  EXPECT_EQ(s.cargoCounts[soild[1]], 0);
  EXPECT_EQ(s.getStoreSoildCount(), 10);
}

}  // namespace
