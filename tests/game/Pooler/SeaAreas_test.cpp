// Areas, active areas, the light-zero area, deferred loads and the seabed tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "game/Pooler/3D/AreaDetectorActive.h"
#include "game/Pooler/3D/IPreload.h"
#include "game/Pooler/3D/SeabedTerrain.h"
#include "game/Pooler/3D/Underwater.h"
#include "tests/game/Pooler/SeaWorldKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::AreaDetector;
using game::AreaType;
using sea_world::SeaWorld;

// Makes an object with an area script of type T on it and sets its shape before a frame can start
// it. A Runtime has to exist first; the sizes are left at the script's defaults.
template <class T = AreaDetector>
T* area(AreaType type, bool limitHeight, glm::vec3 at = {0, 0, 0}, glm::vec3 rot = {0, 0, 0},
        glm::vec3 scale = {1, 1, 1}) {
  engine::GameObject* o = engine::GameObject::create("area");
  o->transform()->setPosition(at);
  o->transform()->setEulerAngles(rot);
  o->transform()->setLocalScale(scale);
  T* a = o->addComponent<T>();
  a->areaType = type;
  a->limitHeight = limitHeight;
  return a;
}

TEST(AreaDetector, PointsOnTheBoundaryAreInsideAndTheHeightLimitIsOptional) {
  engine::Runtime rt;
  // On the rim, (3, 4) lies at distance 5 and 1.5 is half the height. (3.6, 3.6) lies at about
  // 5.09, just outside the circle though inside its square.
  struct Case {
    AreaType type;
    bool limitHeight;
    glm::vec3 point;
    bool inside;
  };
  // Cylinder radius 5, height 3; box 10 x 3 x 10.
  const Case cases[] = {
      {AreaType::Cylinder, true, {5, 0, 0}, true},     // on the side
      {AreaType::Cylinder, true, {3, 1.5f, 4}, true},  // on the rim
      {AreaType::Cylinder, true, {3.6f, 0, 3.6f}, false},
      {AreaType::Cylinder, true, {0, 1.6f, 0}, false},
      {AreaType::Cylinder, false, {0, 500, 0}, true},
      {AreaType::Cube, true, {5, 1.5f, -5}, true},  // on a corner
      {AreaType::Cube, true, {5.01f, 0, 0}, false},
      {AreaType::Cube, true, {0, -1.6f, 0}, false},
      {AreaType::Cube, false, {4, -900, 4}, true},  // any height without the limit
      {AreaType::Cube, false, {0, 900, 5.2f}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(area(c.type, c.limitHeight)->IsPointInArea(c.point), c.inside)
        << static_cast<int>(c.type) << " " << c.point.x << "," << c.point.y << "," << c.point.z;
}

TEST(AreaDetector, TheAreaMovesTurnsAndScalesWithItsObject) {
  engine::Runtime rt;
  // A box turned a quarter about y and stretched twice along its own x: 20 along world z.
  AreaDetector* a = area(AreaType::Cube, true, {100, -20, 0}, {0, 90, 0}, {2, 1, 1});
  // The half length of 5 along the box's x is doubled to 10 and now lies along world z, so z 9.9
  // is inside. Across it, along world x, the half width stays 5: 104.9 is inside and 109.9 is not.
  EXPECT_TRUE(a->IsPointInArea({100, -20, 9.9f}));
  EXPECT_FALSE(a->IsPointInArea({109.9f, -20, 0}));
  EXPECT_TRUE(a->IsPointInArea({104.9f, -20, 0}));
  EXPECT_FALSE(a->IsPointInArea({0, 0, 0}));
}

TEST(AreaDetector, RandomPointsFollowTheirDraws) {
  engine::Runtime rt;
  // Hands out the listed draws in order, so each point can be worked out beforehand.
  sea_world::ScriptedRandom r;
  struct Case {
    AreaType type;
    bool limitHeight;
    std::vector<float> draws;
    glm::vec3 local;
  };
  // In a cylinder an angle draw of 0.25 is a quarter turn, towards +z, and a radius draw of 0.5
  // gives 2.5, linear in the draw. In a box a draw runs from one side to the other: height 0.75
  // gives (0.75 - 0.5) x 3 = 0.75.
  const Case cases[] = {
      // angle, radius, height
      {AreaType::Cylinder, true, {0.25f, 1.0f, 1.0f}, {0, 1.5f, 5}},
      {AreaType::Cylinder, true, {0.5f, 0.5f, 0.0f}, {-2.5f, -1.5f, 0}},
      {AreaType::Cylinder, false, {0.0f, 1.0f}, {5, 0, 0}},  // no height draw: the middle plane
      // x, z, height
      {AreaType::Cube, true, {0.0f, 1.0f, 0.75f}, {-5, 0.75f, 5}},
      {AreaType::Cube, false, {1.0f, 0.5f}, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    AreaDetector* a = area(c.type, c.limitHeight, {10, -5, 20});
    r.values.assign(c.draws.begin(), c.draws.end());
    r.fallback = -1;  // a draw too many shows
    const glm::vec3 p = a->GetRandomPointInArea(r);
    EXPECT_NEAR(glm::distance(p, glm::vec3(10, -5, 20) + c.local), 0.0f, 1e-4f) << static_cast<int>(c.type);
    // None may be left over; together with the fallback this fixes the number of draws exactly.
    EXPECT_TRUE(r.values.empty());
    EXPECT_TRUE(a->IsPointInArea(p));
  }
}

TEST(AreaDetectorActive, ASubmarineStartingInsideHearsNothingUntilItLeaves) {
  SeaWorld sea;
  auto* a = area<game::AreaDetectorActive>(AreaType::Cylinder, true);
  int enters = 0, exits = 0;
  a->onEnter.addListener([&] { ++enters; });
  a->onExit.addListener([&] { ++exits; });
  sea.runtime.runFrame(0.0f);
  // The first frame records which side the submarine is on and raises no event.
  EXPECT_TRUE(a->isInside);
  EXPECT_EQ(enters + exits, 0);
  // 20 is well beyond the radius of 5, so the next frame sees a crossing.
  sea.placeSub({20, 0, 0});
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(exits, 1);
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(exits, 1);  // once per crossing
  sea.placeSub({1, 0, 1});
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(enters, 1);
}

TEST(LightZeroArea, DarkensTheWaterWhileTheSubmarineIsInside) {
  SeaWorld sea;
  // Puts the submarine outside before the first frame, so that going in is a real crossing.
  sea.placeSub({0, 0, 50});
  area<game::LightZeroArea>(AreaType::Cube, false, {0, -60, 0});
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(game::Underwater::run().maxLight, 1.0f);
  // The height is not limited, so y does not matter; x and z of 2 lie within the half width of 5,
  // while z 20 further down does not.
  sea.placeSub({2, -40, 2});
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(game::Underwater::run().maxLight, 0.0f);
  sea.placeSub({2, -40, 20});
  sea.runtime.runFrame(0.0f);
  EXPECT_EQ(game::Underwater::run().maxLight, 1.0f);
}

// A scene with one deferred load 300 out, which counts what it builds and keeps the last object.
// The listener holds this pointer, so a Placeholder must not be copied or moved.
struct Placeholder {
  SeaWorld sea;
  game::IPreload* preload = nullptr;
  int built = 0;
  engine::GameObject* made = nullptr;
  Placeholder() {
    engine::GameObject* o = engine::GameObject::create("placeholder");
    o->transform()->setPosition({300, -10, 0});
    o->transform()->setEulerAngles({0, 90, 0});
    o->transform()->setLocalScale({2, 2, 2});
    preload = o->addComponent<game::IPreload>();
    preload->prefabPath = "Prefabs/Pooler/depth charge";
    preload->distance = 50;
    preload->OnInstanceFinish.addListener([this](game::IPreload& p, engine::GameObject* g) {
      EXPECT_EQ(&p, preload);
      ++built;
      made = g;
    });
  }
};

TEST(IPreload, BuildsAtTheFirstTestAfterTheSubmarineComesNearWithThePlaceholdersPose) {
  Placeholder p;
  p.sea.runtime.runFrames(150, 0.02f);  // far away: the test at frame 102 finds nothing
  EXPECT_EQ(p.built, 0);
  // The counter began again at frame 102 and read 1 after it, so after frame 150 it reads 49.
  EXPECT_EQ(p.preload->interval_time, 150 - 101);
  // 30 away, within the distance of 50, but nothing looks until the counter has run its course.
  p.sea.placeSub({270, -10, 0});
  // 52 more frames bring the count to frame 202, one short of the test.
  p.sea.runtime.runFrames(101 - 49, 0.02f);  // up to the next test, at frame 203
  EXPECT_EQ(p.built, 0);
  p.sea.runtime.runFrame(0.02f);
  ASSERT_EQ(p.built, 1);
  EXPECT_TRUE(p.preload->isInstance);
  EXPECT_EQ(p.made->transform()->position(), glm::vec3(300, -10, 0));
  EXPECT_NEAR(p.made->transform()->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(p.made->transform()->localScale(), glm::vec3(2, 2, 2));
  // A direct call after the build must do nothing, just like the frames that follow.
  p.preload->instanceGameObject();  // once only
  p.sea.runtime.runFrames(300, 0.02f);
  EXPECT_EQ(p.built, 1);
  EXPECT_TRUE(p.preload->gameObject()) << "the placeholder stays";
}

TEST(IPreload, InitialisingNamesThePlaceholderAndSpreadsItsFirstTest) {
  Placeholder p;
  // One draw for each call of initialized. It is scaled by 80 and cut to a whole number: 40, then
  // 79.2 to 79. The second call's distance of 60 plays no part in this.
  p.sea.random->values = {0.5f, 0.99f};
  p.preload->initialized("Prefabs/Pooler/torpedp3D", 80);
  EXPECT_EQ(p.preload->gameObject()->name(), "preload(Prefabs/Pooler/torpedp3D)");
  EXPECT_EQ(p.preload->interval_time, 40);
  EXPECT_EQ(p.preload->distance, 80.0f);
  p.preload->initialized(game::IPreload::Prefab{"Prefabs/Pooler/Ships/AIShip2"}, 60);
  // A template given directly names the placeholder after the last part of its path, without the
  // preload(...) form.
  EXPECT_EQ(p.preload->gameObject()->name(), "AIShip2");
  EXPECT_EQ(p.preload->interval_time, 79);
  p.preload->setInfo({{"name", "north station"}});
  EXPECT_EQ(p.preload->getInfo()["name"], "north station");
  p.preload->instanceGameObject();
  EXPECT_EQ(p.made->name(), "AIShip2") << "the template given wins over the path";
}

TEST(IPreload, AMissingTemplateBuildsNothingAndSaysSo) {
  Placeholder p;
  p.preload->prefabPath = "Prefabs/Pooler/no such thing";
  testing_support::LogCapture log;
  p.preload->instanceGameObject();
  // The finish event is not raised when there is nothing to hand over.
  EXPECT_EQ(p.built, 0);
  EXPECT_TRUE(log.contains("no such thing"));
}

TEST(SeabedTerrain, TilesMeetWithoutASeamAndRaysOnTheSeabedLayerFindTheFloor) {
  SeaWorld sea;
  engine::GameObject* a = engine::instantiate("Prefabs/Pooler/SeabedTile");
  engine::GameObject* b = engine::instantiate("Prefabs/Pooler/SeabedTile");
  ASSERT_TRUE(a && b);
  // One tile width along x, so the two tiles meet at x 400.
  b->transform()->setPosition({800, 0, 0});
  EXPECT_EQ(a->tag(), "terrain");
  EXPECT_EQ(a->layer(), 10);
  // The tiles have to start before rays can hit them.
  sea.runtime.runFrame(0.0f);
  const game::SeabedTerrain* floor = a->getComponent<game::SeabedTerrain>();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  // The points lie in the middle of the first tile, on the joint and on the second tile. All are
  // compared with the first tile's function, which holds across the joint because it takes world x
  // and z.
  for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(400, 0, 100), glm::vec3(410, 0, -250)}) {
    engine::RaycastHit hit;
    // The mask 1024 is 1 << 10, the tiles' layer.
    ASSERT_TRUE(physics->raycast(at, {0, -1, 0}, &hit, 500, 1024)) << at.x;
    // The tile's cells are 12.5 wide, so the drawn floor is within a cell's slope of the function.
    EXPECT_NEAR(hit.point.y, floor->heightAt(at.x, at.z), 1.5f) << at.x;
    EXPECT_LT(hit.point.y, -10.0f);
  }
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, -1, 0}, nullptr, 500, 1u << 3));  // other layers: nothing
}

}  // namespace
