// Seabed props: the main spawner keeps its bands filled on the disc around the player and
// recycles props through its pool; the area spawner fills each area once and switches its props
// by distance; and the sea scene dresses its floor with both.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/Pooler/3D/EarthCurvature.h"
#include "game/Pooler/3D/MainTreeSpawner.h"
#include "game/Pooler/3D/SeabedProp.h"
#include "game/Pooler/3D/SeabedTerrain.h"
#include "game/Pooler/3D/TreeSpawnArea.h"
#include "game/Pooler/3D/TreeSpawner.h"
#include "tests/game/Pooler/SeaWorldKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::MainTreeSpawner;
using game::TreeSpawnArea;
using game::TreeSpawner;

// The test floor lies at -40, in the middle of band 0 (-45 to -35) of mainSpawner and inside the
// reach of area (-10 to -50), so both kinds of spawner can find ground. Moving it means moving
// those ranges too.
constexpr const char* kRock = "Prefabs/Pooler/Seabed/Rock";
constexpr const char* kKelp = "Prefabs/Pooler/Seabed/Kelp";
constexpr float kFloor = -40;

float horizontal(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The target is density times maximum, rounded to the nearest whole number, with exact halves
// going to the even side: 0.5 x 5 = 2.5 gives 2, while 0.5 x 7 = 3.5 gives 4. An area that allows
// one prop at density 0.5 therefore gets none, since 0.5 goes to 0.
TEST(SeabedPropRules, AreaTargetsRoundHalvesToTheEvenNeighbour) {
  struct Case {
    float density;
    int max, target;
  };
  for (const Case c : {Case{0.5f, 5, 2}, {0.5f, 7, 4}, {0.5f, 50, 25}, {0.3f, 5, 2}, {0.5f, 1, 0}, {0, 9, 0}})
    EXPECT_EQ(TreeSpawnArea::targetFor(c.density, c.max), c.target) << c.density << " x " << c.max;
}

// Sharing is checked by pointer: a second request with the same kind, number and colour must
// return the very same mesh. The bounds check asks that the top of the mesh, centre plus half
// height, rises above 0.3 over its origin.
TEST(SeabedPropRules, PropMeshesAreSharedPerKindAndUnknownKindsHaveNone) {
  const glm::vec4 grey(0.5f, 0.5f, 0.5f, 1);
  for (const char* kind : {"rock", "kelp", "grass", "coral", "sponge", "tube"}) {
    auto a = game::SeabedProp::mesh(kind, 3, grey);
    ASSERT_TRUE(a) << kind;
    EXPECT_GT(a->vertexCount(), 0) << kind;
    EXPECT_EQ(a, game::SeabedProp::mesh(kind, 3, grey)) << kind << ": one mesh for every instance";
    EXPECT_GT(a->bounds().center.y + a->bounds().extents.y, 0.3f) << kind << " stands on its foot";
  }
  EXPECT_FALSE(game::SeabedProp::mesh("tree", 3, grey));
}

// A flat floor at height -40 on the terrain layer, "runtime_gen", and spawners made on demand.
class Seabed : public ::testing::Test {
 protected:
  // The sea member is built before this body runs, so the objects made here already have a runtime
  // to live in. "runtime_gen" comes before any spawner because the props are expected to hang
  // under it. With relief 0 the floor is level, which lets the tests compare heights with kFloor
  // directly.
  Seabed() {
    gen = engine::GameObject::create("runtime_gen");
    engine::GameObject* floor = engine::GameObject::create("floor");
    floor->setLayer(10);
    auto* terrain = floor->addComponent<game::SeabedTerrain>();
    terrain->size = 2400;
    terrain->cells = 4;
    terrain->baseHeight = kFloor;
    terrain->relief = 0;
    sea.runtime.runFrame(0.0f);  // the floor builds its collider
  }
  // Band 0 takes the floor's height with `prefab`; the rest get what `setUp` gives them.
  MainTreeSpawner* mainSpawner(std::vector<int> targets, const std::string& prefab = kRock) {
    // Each call makes a new player at the origin and points the fixture's player at it. A spawner
    // from an earlier call stays in the scene with its own props, so counts must be asked of the
    // returned spawner.
    player = engine::GameObject::create("player");
    auto* s = player->addComponent<MainTreeSpawner>();
    s->targetPerLayer = std::move(targets);
    s->layers[0] = {{-45, -35}, {{prefab, 1}}};
    s->layers[1] = {{-10, -1}, {{kKelp, 1}}};  // the floor never lies in this band
    s->layers[2] = {{-35, -45}, {}};           // no templates (and the range upside down)
    return s;
  }
  // An area at `at` (its object on the sea line) reaching from -10 down to -50.
  TreeSpawnArea* area(glm::vec3 at, float density, int maxCount, std::vector<std::string> prefabs) {
    // The vertical reach follows from the numbers: the centre is 30 below the object and half the
    // height is 20, so it runs from -10 to -50. The counts are worked out in awake(), so density
    // and maximum have to be set before it is called here.
    engine::GameObject* o = engine::GameObject::create("area");
    o->transform()->setPosition(at);
    auto* a = o->addComponent<TreeSpawnArea>();
    a->radius = 5;
    a->height = 40;
    a->centerYOffset = -30;
    a->spawnDensity = density;
    a->maxTreeCount = maxCount;
    a->treePrefabs = std::move(prefabs);
    a->awake();  // the counts from these settings
    return a;
  }
  // The batch holds back waking until this function returns, so the spawner checks the layer given
  // here and not its default. Without it, the test that passes layer 40 would not see the
  // correction.
  TreeSpawner* treeSpawner(glm::vec3 at, int targetLayer = 12) {
    player = engine::GameObject::create("player");
    player->transform()->setPosition(at);
    engine::Runtime::AwakeBatch batch(sea.runtime);  // settings in place before it wakes
    auto* s = player->addComponent<TreeSpawner>();
    s->treeTargetLayer = targetLayer;
    return s;
  }
  // Runs n frames of 0.02 seconds each; the spawners do their filling during these frames.
  void frames(int n) { sea.runtime.runFrames(n, 0.02f); }
  // Four draws of one placement: disc radius (squared), angle, template, yaw.
  void queuePlacement(float radius2, float angle) {
    // The first value is a squared share of the range, so 1 gives the rim at 100, and 0.25 would
    // give 50. The second is a share of a full turn: 0 points along +x and 0.5 along -x. Queue
    // placements before the frames that use them, as leftover values would shift later draws.
    for (float v : {radius2, angle, 0.0f, 0.0f}) sea.random->values.push_back(v);
  }

  // The kit comes first so that its runtime exists before the constructor body makes objects. The
  // two pointers below are plain references to objects that the runtime owns.
  sea_world::SeaWorld sea;
  engine::GameObject* gen = nullptr;
  engine::GameObject* player = nullptr;
};

// Only band 0 can be filled: band 1 has a template but no floor, and band 2 has neither a template
// nor a range in ascending order. Three frames must pass without the two hopeless bands holding up
// the first.
TEST_F(Seabed, EachBandIsFilledWhereTheFloorLiesInItsRange) {
  MainTreeSpawner* s = mainSpawner({3, 2, 2, 0, 0, 0});
  frames(3);
  EXPECT_EQ(s->CountActiveInLayer(0), 3);
  EXPECT_EQ(s->CountActiveInLayer(1), 0) << "no floor in the band";
  EXPECT_EQ(s->CountActiveInLayer(2), 0) << "no templates in the band";
  for (const MainTreeSpawner::SpawnedData& d : s->active()) {
    engine::GameObject* prop = d.obj.get();
    ASSERT_TRUE(prop);
    EXPECT_TRUE(prop->activeInHierarchy());
    EXPECT_EQ(prop->transform()->parent(), gen->transform());
    EXPECT_NEAR(prop->transform()->position().y, kFloor, 1e-3f);
    EXPECT_LE(horizontal(prop->transform()->position(), player->transform()->position()), 100.0f);
    EXPECT_EQ(prop->layer(), 10) << "rocks are terrain";
    EXPECT_EQ(prop->tag(), "terrain");
    EXPECT_TRUE(prop->getComponent<engine::MeshRenderer>()->enabled());
  }
  // There are six bands, numbered 0 to 5, so -1 and 6 are the nearest indices outside them. Both
  // must give the default of 100 and not read past the list.
  EXPECT_EQ(s->GetTargetForLayer(-1), 100);
  EXPECT_EQ(s->GetTargetForLayer(6), 100);
}

// The first spawner is filled before the area exists, so its two plants are not affected by it.
// The area has density 0 and so a target of 0; it matters here only as a zone that keeps the
// second spawner's props out.
TEST_F(Seabed, PlantsGoOnTheirOwnLayerAndNoneIntoASpawnArea) {
  MainTreeSpawner* plants = mainSpawner({2, 0, 0, 0, 0, 0}, kKelp);
  frames(2);
  ASSERT_EQ(plants->CountActiveInLayer(0), 2);
  for (const auto& d : plants->active()) {
    EXPECT_EQ(d.obj->layer(), 12);
    EXPECT_NE(d.obj->tag(), "terrain");
  }

  area({0, 0, 0}, 0, 1, {})->radius = 500;  // the whole disc, at the floor's height
  MainTreeSpawner* fenced = mainSpawner({2, 0, 0, 0, 0, 0});
  frames(4);
  EXPECT_EQ(fenced->CountActiveInLayer(0), 0);
}

// The limit is the range of 100 plus a margin of 10. Distance has to be measured in the horizontal
// plane: the props lie 40 below the player, so a prop 110 away on the map is about 117 away in
// space and would be recycled too early.
TEST_F(Seabed, APropJustBeyondTheMarginGoesBackToThePoolAndComesOutAgain) {
  queuePlacement(1, 0);     // at (100, 0)
  queuePlacement(1, 0.5f);  // at (-100, 0)
  MainTreeSpawner* s = mainSpawner({2, 0, 0, 0, 0, 0});
  frames(2);
  ASSERT_EQ(s->CountActiveInLayer(0), 2);
  // The first queued placement is the first active entry, so this is the eastern prop. The pointer
  // stays usable after recycling because a parked prop is switched off and kept, not destroyed.
  engine::GameObject* east = s->active()[0].obj.get();
  ASSERT_NEAR(east->transform()->position().x, 100, 1e-4f);

  const int perRock = east->getComponent<engine::MeshRenderer>()->mesh()->vertexCount();
  EXPECT_TRUE(east->getComponent<engine::MeshRenderer>()->batched()) << "drawn in the spawner's one mesh";
  ASSERT_TRUE(s->batch());
  EXPECT_EQ(s->batch()->mesh()->vertexCount(), 2 * perRock);

  player->transform()->setPosition({-10, 0, 0});  // 110 away: stays
  s->RecycleFarObjects();
  EXPECT_EQ(s->CountActiveInLayer(0), 2);
  // The western prop at -100 is now 89.5 away and stays, so exactly one prop is parked.
  player->transform()->setPosition({-10.5f, 0, 0});  // 110.5 away: recycled
  s->RecycleFarObjects();
  ASSERT_EQ(s->CountActiveInLayer(0), 1);
  EXPECT_FALSE(east->activeSelf());
  EXPECT_FALSE(east->getComponent<engine::MeshRenderer>()->enabled());
  EXPECT_EQ(s->parkedCount(kRock), 1u);
  // With the template list empty, the next frame can rebuild the shared mesh but cannot refill the
  // band. That leaves a moment in which the mesh must hold one rock; putting the template back
  // lets the following frame take the parked rock out again.
  s->layers[0].prefabs.clear();  // no refill for a frame
  frames(1);
  EXPECT_EQ(s->batch()->mesh()->vertexCount(), perRock) << "the parked one is not drawn";
  s->layers[0].prefabs = {{kRock, 1}};

  frames(1);  // the pass fills the band again, out of the pool
  EXPECT_EQ(s->CountActiveInLayer(0), 2);
  EXPECT_EQ(s->parkedCount(kRock), 0u);
  EXPECT_TRUE(east->activeSelf());
  // The queue is used up, so the draws fall back to 0.5: the radius is 100 times the root of 0.5,
  // about 70.7, which passes the minimum of 60.
  EXPECT_GE(horizontal(east->transform()->position(), player->transform()->position()), 60.0f)
      << "after the first fill, no nearer than minDist";
}

// The first fill ignores the minimum distance, so one prop appears. After the player moves to x
// 500 that prop is recycled, and the refill must find a point at least 60 away on a disc that ends
// at 50. Redrawing until a point fits would hang this test, so the number of tries has to be
// bounded.
TEST_F(Seabed, AMinimumDistanceBeyondTheRangeEndsTheAttemptInsteadOfDrawingForever) {
  MainTreeSpawner* s = mainSpawner({1, 0, 0, 0, 0, 0});
  s->spawnRange = 50;
  s->minDist = 60;
  frames(2);  // the first fill may place next to the player
  ASSERT_EQ(s->CountActiveInLayer(0), 1);
  player->transform()->setPosition({500, 0, 0});
  s->RecycleFarObjects();
  frames(3);  // returns: no point of the disc lies 60 away
  EXPECT_EQ(s->CountActiveInLayer(0), 0);
}

// The trigger distance depends on which side of z 0 the area lies: 30 + 20 = 50 to the north and
// 30 - 10 = 20 to the south. From z 20 only the northern area is close enough; from z -40 the
// southern one is 10 away and fills. The totals are 2 and then 2 + 4 = 6.
TEST_F(Seabed, AnAreaFillsOnceToItsTargetWhenThePlayerComesNear) {
  TreeSpawnArea* north = area({0, 0, 50}, 0.5f, 5, {kKelp});
  TreeSpawnArea* south = area({0, 0, -50}, 0.5f, 7, {kKelp});
  TreeSpawner* s = treeSpawner({0, 0, 20});
  frames(3);
  EXPECT_TRUE(north->isSpawned) << "30 away, within 30 + 20 north of z 0";
  EXPECT_EQ(north->currentTreeCount, 2);
  EXPECT_FALSE(south->isSpawned) << "70 away, beyond 30 - 10 south";
  ASSERT_EQ(s->spawnedTrees().size(), 2u);
  for (const TreeSpawner::TreeData& t : s->spawnedTrees()) {
    EXPECT_FLOAT_EQ(t.visibleDistance, 1000);
    EXPECT_EQ(t.treeObj->layer(), 12);
    EXPECT_EQ(t.treeObj->transform()->parent(), gen->transform());
    EXPECT_TRUE(t.treeObj->getComponent<game::EarthCurvatureObjectController>());
    EXPECT_GE(t.treeObj->transform()->position().y, -50.0f);
  }

  player->transform()->setPosition({0, 0, -40});
  frames(3);
  EXPECT_EQ(south->currentTreeCount, 4);
  EXPECT_EQ(north->currentTreeCount, 2) << "a filled area is not filled again";
  EXPECT_EQ(s->spawnedTrees().size(), 6u);
}

// Each area has a target of 0.5 x 2 = 1, and draws of 0 put that one prop on the area's centre, so
// distances can be set exactly. From z 10 both areas are within their trigger distances: 40 of 50
// and 15 of 20.
TEST_F(Seabed, AreaPropsNorthOfZeroShowToAThousandAndTheOthersToAHundred) {
  TreeSpawnArea* north = area({0, 0, 50}, 0.5f, 2, {kKelp});
  TreeSpawnArea* south = area({0, 0, -5}, 0.5f, 2, {kKelp});
  sea.random->fallback = 0;  // every ray from the areas' centres
  TreeSpawner* s = treeSpawner({0, 0, 10});
  frames(3);
  ASSERT_EQ(north->currentTreeCount, 1);
  ASSERT_EQ(south->currentTreeCount, 1);
  // Finds the prop within 1 of the given centre on the map and reports whether its renderer is on.
  // A missing prop is recorded as a failure, so it can't pass for a hidden one.
  const auto shown = [&](glm::vec3 areaAt) {
    for (const TreeSpawner::TreeData& t : s->spawnedTrees())
      if (horizontal(t.treeObj->transform()->position(), areaAt) < 1)
        return t.treeObj->getComponent<engine::MeshRenderer>()->enabled();
    ADD_FAILURE() << "no prop there";
    return false;
  };
  struct Case {
    glm::vec3 player, prop;
    bool shown;
  };
  // The limits are inclusive and horizontal: the props stand about 40 below the player, so a
  // distance in space would already be 107.7 at 100 on the map. The first two cases leave the
  // southern prop hidden, so the third also shows that it is switched on again.
  for (const Case c : {Case{{1000, 0, 50}, {0, 0, 50}, true},
                       {{1000.5f, 0, 50}, {0, 0, 50}, false},
                       {{100, 0, -5}, {0, 0, -5}, true},
                       {{100.5f, 0, -5}, {0, 0, -5}, false}}) {
    player->transform()->setPosition(c.player);
    s->UpdateTreeVisibility();
    EXPECT_EQ(shown(c.prop), c.shown) << c.player.x << " from the prop at z " << c.prop.z;
  }
}

TEST_F(Seabed, ALayerOutOfRangeBecomesTwelveWithOneErrorAndAnAreaWithoutTemplatesWarnsPerRay) {
  // The capture must start before the spawner is made, because the layer is checked as it wakes.
  // The correction to 12 is visible before any frame has run.
  testing_support::LogCapture log;
  TreeSpawnArea* bare = area({0, 0, 10}, 0.5f, 4, {});
  TreeSpawner* s = treeSpawner({0, 0, 0}, 40);
  EXPECT_EQ(s->treeTargetLayer, 12);
  int layerErrors = 0, warnings = 0;
  // The log keeps every line since the capture began, so both totals restart from zero on each
  // call. The first text reports a tree layer out of range, the second that no tree prefab is
  // configured.
  const auto countLines = [&] {
    layerErrors = warnings = 0;
    for (const auto& l : log.lines()) {
      layerErrors += l.text.find("树木目标Layer超出范围") != std::string::npos;
      warnings += l.text.find("没有配置树木Prefab") != std::string::npos;
    }
  };
  frames(3);
  countLines();
  EXPECT_EQ(layerErrors, 1);
  // The area counts as spawned although it holds nothing. Its target is 0.5 x 4 = 2, which is why
  // at least two warnings are expected.
  EXPECT_TRUE(bare->isSpawned);
  EXPECT_EQ(bare->currentTreeCount, 0);
  const int early = warnings;
  EXPECT_GE(early, 2) << "one per ray that hits";
  frames(3);
  countLines();
  EXPECT_GT(warnings, early) << "it keeps trying";
}

// The sea scene: its floor dressed in every band the floor reaches, and the garden north of the
// spawn point filled as the submarine starts beside it.
TEST(SeabedPropsAtSea, TheSceneDressesTheFloorAroundTheSubmarine) {
  // Unlike the tests above, this one uses the scene's own bands and areas with a launched ship.
  // The twenty frames, 0.4 seconds in all, give the spawners time to fill.
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
  sea.runtime->runFrames(20, 0.02f);
  engine::GameObject* props = sea.runtime->findObject("Water Follow/Seabed Props");
  ASSERT_TRUE(props);
  const MainTreeSpawner* spawner = props->getComponent<MainTreeSpawner>();
  ASSERT_TRUE(spawner);
  EXPECT_GT(spawner->active().size(), 30u);
  for (const MainTreeSpawner::SpawnedData& d : spawner->active()) {
    // The two ends of a band may be given in either order, so the checks sort them first.
    const glm::vec2 range = spawner->layers[static_cast<size_t>(d.layerIndex)].depthRange;
    const float y = d.obj->transform()->position().y;
    EXPECT_GE(y, std::min(range.x, range.y));
    EXPECT_LE(y, std::max(range.x, range.y));
    EXPECT_EQ(d.obj->transform()->parent()->gameObject()->name(), "runtime_gen");
  }
  const TreeSpawnArea* garden = sea.runtime->findObject("Kelp Garden")->getComponent<TreeSpawnArea>();
  EXPECT_TRUE(garden->isSpawned);
  EXPECT_EQ(garden->currentTreeCount, garden->targetTreeCount);
  // The fixed number keeps the comparison above from passing with an empty garden, where both
  // counts would be 0.
  EXPECT_EQ(garden->targetTreeCount, 12);
}

}  // namespace
