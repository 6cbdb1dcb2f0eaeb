// The drill road through the sea scene document: a hull with a drill core and a cargo room under
// drill_1 pointing down from the deck. Held with the drill in open water it mines nothing; with
// its tip on the sea floor, at core speed 15, one unit of the home area's ground mix comes into the
// cargo room every 2 seconds; at speed 10 the bit turns and nothing comes.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Drive/DrillCore.h"
#include "game/Dparts/RunScripts/DrillRS.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "tests/support/SeaPartsKit.h"

namespace {

using game::DrillRS;
using testing_support::partRecord;

constexpr uint32_t kTerrainMask = 1u << 10;

// A 40 x 12 steel hull with a drill core and a 3 x 3 room walled by cargo holds.
std::string drillHullDesign() {
  return testing_support::walledHullDesign(40, 12, [](testing_support::PowerGrid& g) {
    g.place<game::Block>(game::IPoint{5, 3}, "drillCore");
    for (int x = 20; x <= 24; ++x)
      for (int y = 2; y <= 6; ++y)
        if (x == 20 || x == 24 || y == 2 || y == 6) g.place<game::Block>(game::IPoint{x, y}, "cargohold");
  });
}

class DrillsAtSea : public testing_support::PartsAtSea {
 protected:
  void SetUp() override {
    // A deck piece with drill_1 under it, turned to point down.
    ASSERT_TRUE(sea.launch(drillHullDesign(),
                           testing_support::assembly(
                               {partRecord(0, 74, {0, 0, 0}), partRecord(1, 81, {0, -4, 0}, {0, 0, -90})})));
    ASSERT_TRUE(until([&] { return (drill = part<DrillRS>()) != nullptr; }, 20)) << "the parts load";
    game::MainSubmarine::rigidbody()->setKinematic(true);
  }
  // Moves the held submarine so that the drill's tip sits `above` over the sea floor.
  void tipAboveTheFloor(float above) {
    const glm::vec3 tip = drill->drillPoint->position();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::PhysicsWorld::current()->raycast(tip + glm::vec3(0, 200, 0), {0, -1, 0}, &hit, 1000,
                                                         kTerrainMask));
    engine::Transform* sub = game::MainSubmarine::instance->transform();
    sub->setPosition(sub->position() + glm::vec3(0, hit.point.y + above - tip.y, 0));
    frame();
  }
  // Mined units in the cargo room.
  int stones() const {
    game::BlocksEngine& grid = *game::Pooler::instance->blocksEngine;
    int n = 0;
    for (game::IPoint c : game::Pooler::instance->cargoCoors)
      if (const game::Block* b = grid.getBlock(c); b && !b->isAir()) ++n;
    return n;
  }
  float headTurn() const { return game::IUtils::angleRoundIn180(drill->drillHead->localEulerAngles().x); }

  DrillRS* drill = nullptr;
};

TEST_F(DrillsAtSea, AtSpeedFifteenOnTheFloorOneUnitComesEveryTwoSecondsAndAtTenNone) {
  std::shared_ptr<game::DrillCore> core = drill->drillCore.lock();
  ASSERT_TRUE(core) << "the drill claimed the hull's drill core";
  EXPECT_EQ(drill->gameObject()->name(), "DrillCore_attach");
  ASSERT_EQ(game::Pooler::instance->cargoCoors.size(), 9u) << "the room inside the holds";
  core->speed = 1500;  // the shaft power the core passes on, as the drill reads it

  // In open water: the bit turns, the cargo stays empty.
  tipAboveTheFloor(5);
  frames(300);
  EXPECT_FALSE(drill->drillPointRS->isTouchTerrain);
  EXPECT_EQ(stones(), 0);

  tipAboveTheFloor(0);
  ASSERT_TRUE(until([&] { return drill->drillPointRS->isTouchTerrain; }, 10)) << "the tip bites the floor";
  ASSERT_TRUE(until([&] { return stones() == 1; }, 110));
  int frames2s = 0;
  ASSERT_TRUE(until([&] { return ++frames2s, stones() == 2; }, 110));
  EXPECT_NEAR(frames2s * 0.02f, 2.0f, 0.05f) << "30 / 15 seconds apart";
  ASSERT_TRUE(until([&] { return stones() == 4; }, 210));

  core->speed = 1000;
  const float turned = headTurn();
  frame();
  EXPECT_NEAR(game::IUtils::angleRoundIn180(headTurn() - turned), 10, 1e-2f) << "10 degrees a frame";
  frames(300);
  EXPECT_EQ(stones(), 4) << "at speed 10 nothing is mined";
  EXPECT_TRUE(drill->drillPointRS->isTouchTerrain);
}

}  // namespace
