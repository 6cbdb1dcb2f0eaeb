/*
 * Checks what adding a World component publishes through static pointers, and where
 * World::changeMode sends a mode number. The first test builds the named scene objects before the
 * World, whose awake fills in the instance, the part map and the managers. These statics outlive a
 * test, so each test puts back state it has touched.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartsManager.h"
#include "game/GamePath.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/World.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

TEST(WorldStartup, CreationPublishesTheSceneStateAndTheManagers) {
  testing_support::TempDir data;
  engine::Runtime rt;
  engine::GameObject* map = engine::GameObject::create("3D DParts Map");
  engine::GameObject::create("2D Builder Map");
  engine::GameObject* root = engine::GameObject::create("World");
  World* world = root->addComponent<World>();  // awake runs with gameMode 0 as set by default
  EXPECT_EQ(World::instance.get(), world);
  EXPECT_EQ(World::dpartParentObject.get(), map);
  EXPECT_EQ(world->dpartsManager, &DpartsManager::get());
  EXPECT_EQ(world->blocksManager, &BlocksManager::get());
  EXPECT_EQ(BlocksEngine::instance, nullptr);  // the scene's controller builds the grid
  ASSERT_NE(world->dpartColorManager, nullptr);
  EXPECT_EQ(DpartMaterialsManager::instance, world->dpartColorManager.get());
  EXPECT_EQ(DpartMaterialsManager::instance->getMaterialById(0)->getName(), "normal");
  EXPECT_EQ(DpartMaterialsManager::instance->getMaterialByName("transparent")->getMaterialId(), 2);
  EXPECT_EQ(DpartMaterialsManager::instance->getMaterialByName("glass"), nullptr);
  ISecretLoad::reset();
  GamePath::reset();
}

TEST(WorldStartup, ChangeModeGoesToTheRunningEditorOnly) {
  // -1 marks a callback that has not run. Assembler mode reaches neither, Freedom reaches the
  // pooler's and Builder the builder's.
  int pooler = -1, builder = -1;
  World::poolerChangeMode = [&](int m) { pooler = m; };
  World::builderChangeMode = [&](int m) { builder = m; };
  int saved = World::GameMode;
  World::GameMode = World::GameMode_Assembler;
  World::changeMode(3);
  EXPECT_EQ(pooler, -1);
  EXPECT_EQ(builder, -1);
  World::GameMode = World::GameMode_Freedom;
  World::changeMode(4);
  EXPECT_EQ(pooler, 4);
  World::GameMode = World::GameMode_Builder;
  World::changeMode(5);
  EXPECT_EQ(builder, 5);
  World::GameMode = saved;
  // The lambdas hold references to this test's locals, so they must be cleared before it returns.
  World::poolerChangeMode = {};
  World::builderChangeMode = {};
}

}  // namespace
