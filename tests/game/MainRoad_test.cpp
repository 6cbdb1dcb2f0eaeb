// The sea scene from end to end: a stored design and assembly launched into the scene
// document float at their design draught, drive forward when the engine's power bar is
// pushed, and sink once the hull fills with water.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Pooler.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::IPoint;
using game::MainSubmarine;
using game::Pooler;

std::string partRecord(int n, const char* name, const char* pos, const char* sca) {
  const game::Dpart* t = game::DpartsManager::get().getDPartByName(name);
  EXPECT_TRUE(t) << name;
  return "\"" + std::to_string(n) + "\":{\"id\":" + std::to_string(t ? t->dpartId : 0) + ",\"uid\":" +
         std::to_string(n) + ",\"mat\":\"normal\",\"pos\":\"" + pos + "\",\"rot\":\"0^0^0\",\"sca\":\"" + sca +
         "\",\"m\":0,\"col1\":\"4D545E\",\"col2\":\"7A8085\",\"linked\":\"start\",\"meshPoint\":\"null\"}";
}

// A long hull block (bottom at -0.64) with the screw and a rudder at its stern (+x; the nose is
// -x), the waterline 0.4 above the bottom.
constexpr float kBottom = -0.64f, kPlane = -0.24f;
std::string assemblyText() {
  return "{\"dparts\":{" + partRecord(0, "cube", "0^0^0", "30^8^4") + "," +
         partRecord(1, "propeller_1", "2.6^0^0", "1^1^1") + "," + partRecord(2, "rudder_1", "2.5^0.3^0", "0.3^0.3^0.3") +
         "},\"count\":3,\"plane\":" + std::to_string(kPlane) + ",\"mass\":0,\"scaleRatio\":1}";
}

// World height of the hull's bottom.
float bottomHeight(const engine::Transform& body) { return body.position().y + MainSubmarine::bounds.min().y; }

TEST(MainRoad, AStoredShipFloatsAtItsDraughtDrivesForwardOnThePowerBarAndSinksWhenFlooded) {
  testing_support::SeaLaunch sea;
  {
    ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign(), assemblyText()));
    engine::Runtime& rt = *sea.runtime;
    rt.runFrames(2, 0.02f);
    Pooler* pooler = Pooler::instance.get();
    MainSubmarine* sub = MainSubmarine::instance.get();
    ASSERT_TRUE(pooler && pooler->isSetUp());
    ASSERT_TRUE(sub);
    engine::Transform* body = sub->transform();
    ASSERT_EQ(game::PropellerRS::propeller_active_count, 1);
    EXPECT_NEAR(game::Buoyancy::offsetY, kBottom - kPlane, 1e-3f);

    // Afloat: the design waterline settles on the sea.
    rt.runFrames(250, 0.02f);
    EXPECT_NEAR(bottomHeight(*body), game::Buoyancy::offsetY, 0.03f);
    EXPECT_LT(std::fabs(MainSubmarine::verticalSpeed), 0.05f);
    EXPECT_LT(MainSubmarine::speed, 0.05f);
    const glm::vec3 rest = body->position();

    // Full power: the propeller turns and the body moves nose first (-x).
    testing_support::pushPowerBar(*pooler->blocksEngine, 1.0f);
    rt.runFrames(200, 0.02f);
    EXPECT_GT(MainSubmarine::forwardForce, 0.0f);
    EXPECT_LT(body->position().x, rest.x - 0.5f);
    EXPECT_EQ(MainSubmarine::forward, 1);
    EXPECT_GT(MainSubmarine::speed, 0.1f);
    EXPECT_NEAR(bottomHeight(*body), game::Buoyancy::offsetY, 0.1f) << "still at its draught";

    // The hull fills with water: it goes down and keeps going.
    testing_support::pushPowerBar(*pooler->blocksEngine, 0.0f);
    const game::IRect r = pooler->shipRect2;
    const game::Block* water = pooler->blocksEngine->getBlocksManager().getBlockById(5);
    for (int x = r.x; x < r.x + r.with; ++x)
      for (int y = r.y; y < r.y + r.height; ++y)
        if (const game::Block* b = pooler->blocksEngine->getBlock(x, y);
            b && b->isAir() && Pooler::outsideArea.at(x, y) == game::Inside)
          pooler->blocksEngine->createBlock({x, y}, *water, false);
    rt.runFrames(100, 0.02f);
    EXPECT_LT(MainSubmarine::tonnage, 0.0f);
    const float sinking = body->position().y;
    EXPECT_LT(sinking, rest.y - 0.5f);
    rt.runFrames(100, 0.02f);
    EXPECT_LT(body->position().y, sinking - 0.2f);
    EXPECT_GT(MainSubmarine::deep, 10.0f);
  }
}

}  // namespace
