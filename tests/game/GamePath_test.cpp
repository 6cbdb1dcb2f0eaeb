/*
 * Checks that GamePath::init lays out the data folders and path strings under a temporary data
 * folder, and that a World's awake does the same while taking over the scene's game mode. The
 * paths are process-wide, so the fixture resets them around each test.
 */
#include "game/GamePath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "game/World.h"
#include "tests/support/TempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

const char* const kFolders[] = {"logs",
                                "ships",
                                "ships3D",
                                "cache",
                                "thumbnail",
                                "thumbnail/builder",
                                "thumbnail/assembler",
                                "groups",
                                "thumbnail/groups",
                                "custom",
                                "thumbnail/custom",
                                "world",
                                "thumbnail/world",
                                "mods",
                                "exps"};

class GamePathTest : public ::testing::Test {
 protected:
  void SetUp() override { GamePath::reset(); }
  void TearDown() override { GamePath::reset(); }
  testing_support::TempDir dir;
};

// Deleting one folder between the two calls shows that the second init creates nothing, while the
// path strings stay filled in.
TEST_F(GamePathTest, FirstInitMakesTheFifteenFoldersAndTheSecondTouchesNothing) {
  GamePath::init();
  fs::path root = dir.path() / "Halvorine";
  EXPECT_EQ(GamePath::SDPATH, root.string() + "/");
  for (const char* f : kFolders) EXPECT_TRUE(fs::is_directory(root / f)) << f;
  EXPECT_EQ(GamePath::builderThumbnailFolder, GamePath::SDPATH + "thumbnail/builder/");
  EXPECT_EQ(GamePath::dpartFolder, GamePath::SDPATH + "ships3D/");
  EXPECT_EQ(GamePath::exportFolder, GamePath::SDPATH + "exps/");

  // fs::remove deletes a directory only when it is empty, as a freshly made one is.
  fs::remove(root / "mods");
  GamePath::init();
  EXPECT_FALSE(fs::exists(root / "mods"));
  EXPECT_EQ(GamePath::modFolder, GamePath::SDPATH + "mods/");
}

TEST_F(GamePathTest, SceneRootTakesItsGameModeAndMakesTheFolders) {
  engine::Runtime runtime;
  runtime.setActiveScene(runtime.createScene("Assembler"));
  // Starts from a different mode, so the Assembler value below can only come from the World's own
  // field.
  World::GameMode = World::GameMode_Builder;
  World* world = nullptr;
  {
    // Scene loading sets the serialized fields before awake runs.
    engine::Runtime::AwakeBatch batch(runtime);
    // The batch holds awake back until its scope closes. Without it awake would run inside
    // addComponent, before gameMode is set to 2.
    world = engine::GameObject::create("World")->addComponent<World>();
    world->gameMode = 2;
  }
  EXPECT_EQ(World::GameMode, World::GameMode_Assembler);
  EXPECT_NE(World::GameMode, World::GameMode_Builder);
  EXPECT_NE(World::GameMode, World::GameMode_Freedom);
  EXPECT_EQ(World::instance.get(), world);
  EXPECT_TRUE(fs::is_directory(dir.path() / "Halvorine" / "thumbnail" / "world"));
  World::GameMode = 0;
}

}  // namespace
