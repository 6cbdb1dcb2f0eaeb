/*
 * Heat-handling blocks are checked here by placing one on an air-filled grid, setting its switch,
 * setting and temperature by hand, and ticking its cell. The grid's sea stands in for the power
 * supply: it records requests and limits what it grants, so a test can compare the power asked for
 * with the heat that moved and the sprite shown. The control rod tests instead place neutrons
 * around or inside neighbouring blocks. State is set after placing and before the tick, and heat
 * is read on both sides of it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/Blocks/Machines/Heat/ControlRod.h"
#include "game/Blocks/Machines/Heat/Cooler.h"
#include "game/Blocks/Machines/Heat/ElectorHeater.h"
#include "game/Blocks/Machines/Heat/Refrigerator.h"
#include "game/Blocks/ParticleBlocks/ParticleBlock.h"
#include "tests/support/ShipGridKit.h"

namespace {

using game::BindId;
using game::Block;
using game::IPoint;
using testing_support::ShipGrid;

constexpr IPoint kAt{8, 8};

struct HeaterCase {
  const char* type;
  int setting;
  // The grant is a cap, not a fixed amount: with 1e9 the heater still receives just the 390 it
  // asked for, as the 39000 of added heat shows.
  float temperature, grant;
  // A working heater asks for 0.3 of its setting, so 1300 asks for 390 and 3000 asks for 900.
  float asked;      // 0: no request at all
  // One hundred times the power received when the heater works below its setting: a grant of 352
  // gives 35200.
  float heatAdded;  // to the cell above
  int sprite;
};

TEST(ElectorHeater, DrawsByTheThresholdRuleAndHeatsOnlyTheCellAbove) {
  const HeaterCase cases[] = {
      {"electorHeater", 1300, 25, 351, 390, 0, 0},  // 351 is not above 0.9 x 390
      {"electorHeater", 1300, 25, 352, 390, 35200, 1},
      {"electorHeater", 1000, 1000, 1e9f, 300, 0, 1},  // at its target: draws, adds nothing
      {"electorHeater", 1300, 1299, 1e9f, 390, 39000, 1},
      {"electorHeater", 1000, 1381, 1e9f, 300, 0, 1},   // still drawing below 0.9 x 1535
      {"electorHeater", 1000, 1381.5f, 1e9f, 0, 0, 0},  // 0.9 x its melting point
      {"advElectorHeater", 3000, 2429, 1e9f, 900, 90000, 1},
      {"advElectorHeater", 3000, 2430, 1e9f, 0, 0, 0},
      {"electorHeater", 0, 25, 1e9f, 0, 0, 0},
  };
  for (const HeaterCase& c : cases) {
    ShipGrid g;
    g.fillAir();
    auto* heater = g.place<game::ElectorHeater>(kAt, c.type);
    heater->setSettingValue(c.setting);
    heater->isWork = true;
    heater->setTemperature(c.temperature);
    g.sea.grantCap = c.grant;
    Block* above = g.at(kAt + IPoint{0, 1});
    Block* below = g.at(kAt + IPoint{0, -1});
    // The air cells already hold heat of their own, so the test compares differences instead of
    // absolute amounts.
    const float before = above->heatQuantity, belowBefore = below->heatQuantity;
    g.tick(kAt);
    const std::string what = std::string(c.type) + " at " + std::to_string(c.temperature);
    if (c.asked == 0) {
      EXPECT_TRUE(g.sea.requests.empty()) << what;
    } else {
      ASSERT_EQ(g.sea.requests.size(), 1u) << what;
      EXPECT_FLOAT_EQ(g.sea.requests[0], c.asked) << what;
    }
    EXPECT_FLOAT_EQ(above->heatQuantity - before, c.heatAdded) << what;
    EXPECT_FLOAT_EQ(below->heatQuantity, belowBefore) << what;
    EXPECT_EQ(g.spriteAt(kAt), c.sprite) << what;
  }
}

TEST(ElectorHeater, SwitchesOnAtPlayStartByTapButtonAndSignal) {
  ShipGrid g;
  g.fillAir();
  auto* bound = g.place<game::ElectorHeater>(kAt, "electorHeater");
  auto* plain = g.place<game::Refrigerator>({3, 3}, "refrigerator");
  bound->setBindId(BindId::OnAtStart);
  // Switched on beforehand so that the false expected below proves play start clears the flag of a
  // machine not bound to it.
  plain->isWork = true;
  g.startPlay();
  EXPECT_TRUE(bound->isWork);
  EXPECT_FALSE(plain->isWork);
  plain->onReciverWe(501, 0, nullptr);
  EXPECT_TRUE(plain->isWork);
  plain->onPreesButtonClick(false);
  EXPECT_FALSE(plain->isWork);
  bound->onWorldModeClick();
  EXPECT_FALSE(bound->isWork);
  EXPECT_EQ(bound->getBindArr(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(bound->isCanSettingValue(), 3);
  EXPECT_EQ(g.proto("advElectorHeater").getMeltingPoint(), 2700.0f);
}

struct FridgeCase {
  int setting;
  float temperature, grant;
  // Negative means heat leaves the refrigerator itself. At 10 degrees with a setting of 20 it is
  // already cold enough, so it shows the working sprite but loses nothing.
  float heatChange;
  int sprite;
};

TEST(Refrigerator, CoolsOnlyItselfOnAnyGrant) {
  for (const FridgeCase c : {FridgeCase{-200, 25, 30, -1000, 2}, FridgeCase{-200, 25, 0, 0, 1},
                             FridgeCase{20, 10, 30, 0, 2}, FridgeCase{0, 25, 1e9f, 0, 1}}) {
    ShipGrid g;
    g.fillAir();
    auto* fridge = g.place<game::Refrigerator>(kAt, "refrigerator");
    fridge->setSettingValue(c.setting);
    fridge->isWork = true;
    fridge->setTemperature(c.temperature);
    g.sea.grantCap = c.grant;
    const float before = fridge->heatQuantity;
    const float aboveBefore = g.at(kAt + IPoint{0, 1})->heatQuantity;
    g.tick(kAt);
    EXPECT_NEAR(fridge->heatQuantity - before, c.heatChange, 0.01f) << c.setting << " grant " << c.grant;
    EXPECT_FLOAT_EQ(g.at(kAt + IPoint{0, 1})->heatQuantity, aboveBefore);
    EXPECT_EQ(g.spriteAt(kAt), c.sprite) << c.setting << " grant " << c.grant;
    if (c.setting == 0) {
      EXPECT_TRUE(g.sea.requests.empty()) << "set to 0 it asks for nothing";
    }
  }
}

TEST(ControlRod, ClearsFreeAndHostedNeutronsBesideItInOneTick) {
  ShipGrid g;
  g.fillAir();
  g.place<game::ControlRod>(kAt, "controlRod");
  g.put(kAt + IPoint{0, 1}, "neutron");
  Block* uranium = g.put(kAt + IPoint{1, 0}, "uranium");
  // The neutron is created without a cell of its own, and this shared pointer keeps it alive so
  // that its delete flag can still be read after the uranium lets go of it.
  auto hosted = std::dynamic_pointer_cast<game::ParticleBlock>(
      g.engine.createBlockWithNotPlace(g.proto("neutron"), *uranium));
  uranium->particleMoveIn(hosted, true);
  ASSERT_TRUE(uranium->isContainParticleBlock());
  g.tick(kAt);
  EXPECT_TRUE(g.at(kAt + IPoint{0, 1})->isAir());
  EXPECT_FALSE(uranium->isContainParticleBlock());
  EXPECT_TRUE(hosted->isNeedDelete());
  // Comparing pointers shows that the host is the same block as before, not a new uranium put in
  // its place.
  EXPECT_EQ(g.at(kAt + IPoint{1, 0}), uranium);
}

TEST(ControlRod, ANeutronFlyingIntoItDisappears) {
  ShipGrid g;
  g.fillAir();
  auto* rod = g.place<game::ControlRod>(kAt, "controlRod");
  auto* n = g.put<game::ParticleBlock>(kAt + IPoint{0, 1}, "neutron");
  n->setMoveDir(game::Dir::down);
  // The extra reference keeps the neutron readable through n once its cell has turned to air.
  game::BlockPtr keep = g.engine.getBlockRef(n->coor);
  g.tick(n->coor);  // draw 0.5: it enters the rod
  EXPECT_TRUE(n->isNeedDelete());
  EXPECT_FALSE(rod->isContainParticleBlock());
  EXPECT_TRUE(g.at(kAt + IPoint{0, 1})->isAir());
}

TEST(ControlRod, MeltsIntoAirAndTheCoolerOnlyConducts) {
  ShipGrid g;
  g.fillAir();
  // At 1600 degrees one tick is enough to melt the rod, and what remains is air instead of a
  // liquid block.
  g.place<game::ControlRod>(kAt, "controlRod")->setTemperature(1600);
  g.tick(kAt);
  EXPECT_TRUE(g.at(kAt)->isAir());
  const Block& cooler = g.proto("cooler");
  EXPECT_FLOAT_EQ(cooler.transmissivity, 23.2f);
  EXPECT_EQ(cooler.getAttributeCardName(), "null");
  EXPECT_TRUE(cooler.getSyntInfo(*g.registry).empty());
  EXPECT_FLOAT_EQ(cooler.getCanStoreAir(), 0.0f);
}

}  // namespace
