// The sea scene from end to end: a stored design and assembly launched into the scene
// document float at their design draught, drive forward when the engine's power bar is
// pushed, and sink once the hull fills with water.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Drive/Propeller.h"
#include "game/Blocks/Machines/Drive/Shaft.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/GamePath.h"
#include "game/GameSetup.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/PowerKit.h"
#include "tests/support/TempDir.h"

namespace {

using game::IPoint;
using game::MainSubmarine;
using game::Pooler;

// A 32 x 12 steel hull: four batteries, a small electric engine bound to the power bar, a shaft
// line and a propeller that forms part of the right wall, with the sea to its right.
std::string designText() {
  testing_support::PowerGrid g;
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 12; ++y) g.put({x, y}, x == 0 || y == 0 || x == 31 || y == 11 ? "steel" : "air");
  for (int x = 3; x < 7; ++x) g.place<game::Battery>({x, 3}, "battery");
  g.place<game::LargeBlock>(IPoint{17, 5}, "smallElectorEngine")->setBindId(game::BindId::PowerBar);
  for (int x = 20; x < 29; ++x) g.place<game::Shaft>({x, 5}, "shaft")->setDir(0);
  g.place<game::Propeller>({29, 3}, "propeller");  // receives at (29, 5)
  const IPoint size = g.engine.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= 32 || y >= 12) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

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

// The HUD's power bar: every block bound to it gets the bar's value.
void pushPowerBar(game::BlocksEngine& grid, float value) {
  const IPoint size = grid.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (auto* s = dynamic_cast<game::SolidBlock*>(grid.getBlock(x, y));
          s && !s->isNeedDelete() && s->isCanBind() && s->getCurrentBindId() == game::BindId::PowerBar)
        s->onPowerBarPush(value);
}

// World height of the hull's bottom.
float bottomHeight(const engine::Transform& body) { return body.position().y + MainSubmarine::bounds.min().y; }

TEST(MainRoad, AStoredShipFloatsAtItsDraughtDrivesForwardOnThePowerBarAndSinksWhenFlooded) {
  testing_support::TempDir data;
  engine::platform::setResourcesPath(std::string(SUB_FIXTURES_DIR) + "/../../resources");
  engine::Resources::clearCache();
  game::GamePath::init();
  const std::string design = designText();
  {
    engine::Runtime rt;
    engine::PhysicsWorld::install(rt);
    pooler_test::SeaScene::registerOnce(rt);
    game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", design);
    game::IUtils::write2txt(game::GamePath::dpartFolder + "Last Ship.ass", assemblyText());
    ASSERT_TRUE(engine::SceneManager::get().loadScene("pooler"));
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
    pushPowerBar(*pooler->blocksEngine, 1.0f);
    rt.runFrames(200, 0.02f);
    EXPECT_GT(MainSubmarine::forwardForce, 0.0f);
    EXPECT_LT(body->position().x, rest.x - 0.5f);
    EXPECT_EQ(MainSubmarine::forward, 1);
    EXPECT_GT(MainSubmarine::speed, 0.1f);
    EXPECT_NEAR(bottomHeight(*body), game::Buoyancy::offsetY, 0.1f) << "still at its draught";

    // The hull fills with water: it goes down and keeps going.
    pushPowerBar(*pooler->blocksEngine, 0.0f);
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
    rt.quit();
  }
  game::World::GameMode = 0;
  game::ISecretLoad::reset();
  game::GamePath::reset();
  engine::platform::setResourcesPath({});
  engine::Resources::clearCache();
}

}  // namespace
