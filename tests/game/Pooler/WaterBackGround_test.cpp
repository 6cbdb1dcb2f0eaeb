#include "game/Pooler/2D/WaterBackGround.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace {

using game::MainSubmarine;
using game::WaterBackGround;

struct MapCase {
  float top3D, bottom3D, top2D, bottom2D, in, out;
};

TEST(WaterBackGround, TheAssemblyHeightRangeMapsOntoTheHullRange) {
  game::SeaRun run;
  for (const MapCase& c : {MapCase{5, -5, 3, -3, 0, 0}, MapCase{5, -5, 3, -3, 5, 3},
                           MapCase{5, -5, 3, -3, -5, -3}, MapCase{4, 0, 1, -1, 1, -0.5f},
                           MapCase{2, 2, 3, -3, 7, -3} /* an empty 3D range gives the bottom */}) {
    WaterBackGround::run().a3DTop = c.top3D;
    WaterBackGround::run().a3DBottom = c.bottom3D;
    WaterBackGround::run().a2DTop = c.top2D;
    WaterBackGround::run().a2DBottom = c.bottom2D;
    EXPECT_FLOAT_EQ(WaterBackGround::MapWater3DTo2D(c.in), c.out) << c.in;
  }
}

// A sea run of its own with the body and the background.
struct Scene {
  game::SeaRun run;
  engine::Runtime rt;
  MainSubmarine* sub = engine::GameObject::create("3D MainSubmarine")->addComponent<MainSubmarine>();
  WaterBackGround* water = engine::GameObject::create("Water BackGround")->addComponent<WaterBackGround>();
  Scene() {
    WaterBackGround::run().a2DTop = 3;
    WaterBackGround::run().a2DBottom = -3;
  }
};

TEST(WaterBackGround, TheSeaLineFollowsTheSeaNearTheSurfaceAndSitsHighWhenDeep) {
  Scene s;
  s.rt.runFrame(0.02f);  // the body starts at the origin
  s.sub->transform()->setPosition({0, -0.5f, 0});
  MainSubmarine::run().seaLevel = 0;
  MainSubmarine::run().deep = 5;
  s.water->update();
  // The sea 0.5 above the body's origin: 0.5 of the -5..5 assembly maps to 0.3 of the -3..3 hull.
  EXPECT_NEAR(WaterBackGround::run().waterLevelY, 0.3f, 1e-5f);
  EXPECT_NEAR(s.water->transform()->localPosition().y, 0.3f - 50.0f, 1e-4f);
  MainSubmarine::run().deep = 150;
  s.water->update();
  EXPECT_FLOAT_EQ(WaterBackGround::run().waterLevelY, 50.0f);
}

TEST(WaterBackGround, TheBackgroundTiltsAgainstTheRoll) {
  Scene s;
  s.rt.runFrame(0.02f);
  s.sub->transform()->setEulerAngles({0, 0, 30});
  MainSubmarine::run().deep = 0;
  s.water->update();
  const glm::vec3 e = s.water->transform()->eulerAngles();
  EXPECT_NEAR(e.z, 330.0f, 1e-3f);
  EXPECT_NEAR(WaterBackGround::run().waterLevelY, 0.0f, 1e-5f);  // the line itself is taken before the tilt
}

}  // namespace
