// The main road from end to end: a stored design and assembly launched into the sea scene
// document float at their design draught, drive forward when the engine's power bar is
// pushed, and sink once the hull fills with water; and a ship built in the builder scene by
// pointer input alone launches into the sea and sails forward on the HUD's power bar.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/Machines/Drive/Propeller.h"
#include "game/Blocks/Machines/Drive/Shaft.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Builder/Builder.h"
#include "game/Builder/CardManager.h"
#include "game/Builder/LargeBlockTap.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/game/RoadKit.h"
#include "tests/support/PowerKit.h"
#include "tests/support/SeaLaunchKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace {

using game::IPoint;
using game::MainSubmarine;
using game::Pooler;

std::string partRecord(int n, const char* name, const char* pos, const char* sca) {
  const game::Dpart* t = game::DpartsManager::get().getDPartByName(name);
  EXPECT_TRUE(t) << name;
  return "\"" + std::to_string(n) + "\":{\"id\":" + std::to_string(t ? t->dpartId : 0) +
         ",\"uid\":" + std::to_string(n) + ",\"mat\":\"normal\",\"pos\":\"" + pos +
         "\",\"rot\":\"0^0^0\",\"sca\":\"" + sca +
         "\",\"m\":0,\"col1\":\"4D545E\",\"col2\":\"7A8085\",\"linked\":\"start\",\"meshPoint\":\"null\"}";
}

// A long hull block (bottom at -0.64) with the screw and a rudder at its stern (+x; the nose is
// -x), the waterline 0.4 above the bottom.
constexpr float kBottom = -0.64f, kPlane = -0.24f;
std::string assemblyText() {
  return "{\"dparts\":{" + partRecord(0, "cube", "0^0^0", "30^8^4") + "," +
         partRecord(1, "propeller_1", "2.6^0^0", "1^1^1") + "," +
         partRecord(2, "rudder_1", "2.5^0.3^0", "0.3^0.3^0.3") +
         "},\"count\":3,\"plane\":" + std::to_string(kPlane) + ",\"mass\":0,\"scaleRatio\":1}";
}

// World height of the hull's bottom.
float bottomHeight(const engine::Transform& body) {
  return body.position().y + MainSubmarine::run().bounds.min().y;
}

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
    ASSERT_EQ(game::PropellerRS::run().propeller_active_count, 1);
    EXPECT_NEAR(game::Buoyancy::run().offsetY, kBottom - kPlane, 1e-3f);

    // Afloat: the design waterline settles on the sea.
    rt.runFrames(250, 0.02f);
    EXPECT_NEAR(bottomHeight(*body), game::Buoyancy::run().offsetY, 0.03f);
    EXPECT_LT(std::fabs(MainSubmarine::run().verticalSpeed), 0.05f);
    EXPECT_LT(MainSubmarine::run().speed, 0.05f);
    const glm::vec3 rest = body->position();

    // Full power: the propeller turns and the body moves nose first (-x).
    testing_support::pushPowerBar(*pooler->blocksEngine, 1.0f);
    rt.runFrames(200, 0.02f);
    EXPECT_GT(MainSubmarine::run().forwardForce, 0.0f);
    EXPECT_LT(body->position().x, rest.x - 0.5f);
    EXPECT_EQ(MainSubmarine::run().forward, 1);
    EXPECT_GT(MainSubmarine::run().speed, 0.1f);
    EXPECT_NEAR(bottomHeight(*body), game::Buoyancy::run().offsetY, 0.1f) << "still at its draught";

    // The hull fills with water: it goes down and keeps going.
    testing_support::pushPowerBar(*pooler->blocksEngine, 0.0f);
    const game::IRect r = pooler->shipRect2;
    const game::Block* water = pooler->blocksEngine->getBlocksManager().getBlockById(5);
    for (int x = r.x; x < r.x + r.with; ++x)
      for (int y = r.y; y < r.y + r.height; ++y)
        if (const game::Block* b = pooler->blocksEngine->getBlock(x, y);
            b && b->isAir() && Pooler::run().outsideArea.at(x, y) == game::Inside)
          pooler->blocksEngine->createBlock({x, y}, *water, false);
    rt.runFrames(100, 0.02f);
    EXPECT_LT(MainSubmarine::run().tonnage, 0.0f);
    const float sinking = body->position().y;
    EXPECT_LT(sinking, rest.y - 0.5f);
    rt.runFrames(100, 0.02f);
    EXPECT_LT(body->position().y, sinking - 0.2f);
    EXPECT_GT(MainSubmarine::run().deep, 10.0f);
  }
}

// ---- the same road from the builder, by pointer input ------------------------------------

using builder_test::Pointer;
using road_test::row;

TEST(MainRoad, AShipBuiltByPointerInTheBuilderLaunchesAndSailsForwardOnThePowerBar) {
  testing_support::TempDir data;
  engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
  engine::Resources::clearCache();
  const glm::ivec2 screen(engine::Screen::width(), engine::Screen::height());
  engine::Screen::setHeadlessSize(960, 540);
  game::GamePath::init();
  game::BlocksManager::reset();
  {
    engine::Runtime rt;
    engine::PhysicsWorld::install(rt);
    pooler_test::SeaScene::registerOnce(rt);
    // The assembly the builder shows and hands on: nose at -x, screw at the stern.
    game::IUtils::write2txt(game::GamePath::dpartFolder + "Last Ship.ass", assemblyText());
    ASSERT_TRUE(engine::SceneManager::get().loadScene("builder"));
    rt.runFrames(2, 0.02f);
    game::Builder* builder = game::Builder::instance.get();
    ASSERT_TRUE(builder && builder->blocksEngine);
    game::BlocksEngine& grid = *builder->blocksEngine;
    Pointer pointer(rt);
    auto idAt = [&](IPoint c) {
      const game::Block* b = grid.getBlock(c);
      return b ? b->getName() : std::string("-");
    };

    const int x0 = road_test::kHullX, y0 = road_test::kHullY;
    ASSERT_NO_FATAL_FAILURE(road_test::buildPoweredShip(pointer));
    EXPECT_EQ(idAt({x0 + 29, y0 + 3}), "propeller");
    EXPECT_EQ(idAt({x0 + 31, y0 + 7}), "propeller") << "the wall left the propeller's cells alone";
    EXPECT_EQ(idAt({x0 + 17, y0 + 5}), "smallElectorEngine");
    for (IPoint c : row(x0 + 20, x0 + 28, y0 + 5)) EXPECT_EQ(idAt(c), "shaft") << c.x;
    for (IPoint c : row(x0 + 3, x0 + 6, y0 + 1)) EXPECT_EQ(idAt(c), "battery") << c.x;
    EXPECT_EQ(idAt({x0 + 8, y0 + 1}), "wireless");
    EXPECT_EQ(idAt({x0, y0}), "steel");
    EXPECT_EQ(idAt({x0 + 31, y0 + 11}), "steel");
    EXPECT_EQ(idAt({x0 + 31, y0 + 2}), "steel");

    EXPECT_EQ(game::Builder::BUILDER_MODE, game::Builder::MODE_BIND);
    ASSERT_TRUE(rt.findObject("Canvas/bind")->activeSelf()) << "the bind panel shows for the engine";

    // Launch: the builder hands the ship over and the sea scene takes its place.
    pointer.click("Canvas/bander/run");
    rt.runFrames(3, 0.02f);
    ASSERT_EQ(rt.activeScene()->name(), "Pooler");
    Pooler* pooler = Pooler::instance.get();
    MainSubmarine* sub = MainSubmarine::instance.get();
    ASSERT_TRUE(pooler && pooler->isSetUp());
    ASSERT_TRUE(sub);
    EXPECT_EQ(game::PropellerRS::run().propeller_active_count, 1);
    rt.runFrames(150, 0.02f);  // settle afloat
    engine::Transform* body = sub->transform();
    const glm::vec3 rest = body->position();
    const glm::vec3 nose = body->rotation() * glm::vec3(-1, 0, 0);

    // The HUD's power bar, pushed to the top by the mouse.
    ASSERT_NO_FATAL_FAILURE(road_test::pushPowerBarUp(pointer));

    rt.runFrames(200, 0.02f);
    EXPECT_GT(MainSubmarine::run().forwardForce, 0.0f);
    EXPECT_EQ(MainSubmarine::run().forward, 1);
    const glm::vec3 moved = body->position() - rest;
    EXPECT_GT(glm::dot(moved, nose), 0.5f)
        << "nose first: moved " << moved.x << "," << moved.y << "," << moved.z;
    EXPECT_LT(std::fabs(glm::dot(moved, glm::vec3(0, 0, 1))), 0.5f) << "no drift sideways";
    rt.quit();
  }
  builder_test::resetStatics();
  engine::Screen::setHeadlessSize(screen.x, screen.y);
  engine::platform::setResourcesPath({});
  engine::Resources::clearCache();
}

}  // namespace
