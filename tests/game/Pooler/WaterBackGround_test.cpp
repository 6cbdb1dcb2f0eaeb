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
  for (const MapCase& c : {MapCase{5, -5, 3, -3, 0, 0}, MapCase{5, -5, 3, -3, 5, 3},
                           MapCase{5, -5, 3, -3, -5, -3}, MapCase{4, 0, 1, -1, 1, -0.5f},
                           MapCase{2, 2, 3, -3, 7, -3} /* an empty 3D range gives the bottom */}) {
    WaterBackGround::a3DTop = c.top3D;
    WaterBackGround::a3DBottom = c.bottom3D;
    WaterBackGround::a2DTop = c.top2D;
    WaterBackGround::a2DBottom = c.bottom2D;
    EXPECT_FLOAT_EQ(WaterBackGround::MapWater3DTo2D(c.in), c.out) << c.in;
  }
  WaterBackGround::resetStatics();
}

struct Scene {
  engine::Runtime rt;
  MainSubmarine* sub = engine::GameObject::create("3D MainSubmarine")->addComponent<MainSubmarine>();
  WaterBackGround* water = engine::GameObject::create("Water BackGround")->addComponent<WaterBackGround>();
  Scene() {
    WaterBackGround::resetStatics();
    WaterBackGround::a2DTop = 3;
    WaterBackGround::a2DBottom = -3;
  }
  ~Scene() { WaterBackGround::resetStatics(); }
};

TEST(WaterBackGround, TheSeaLineFollowsTheSeaNearTheSurfaceAndSitsHighWhenDeep) {
  Scene s;
  s.rt.runFrame(0.02f);  // the body starts at the origin
  s.sub->transform()->setPosition({0, -0.5f, 0});
  MainSubmarine::seaLevel = 0;
  MainSubmarine::deep = 5;
  s.water->update();
  // The sea 0.5 above the body's origin: 0.5 of the -5..5 assembly maps to 0.3 of the -3..3 hull.
  EXPECT_NEAR(WaterBackGround::waterLevelY, 0.3f, 1e-5f);
  EXPECT_NEAR(s.water->transform()->localPosition().y, 0.3f - 50.0f, 1e-4f);
  MainSubmarine::deep = 150;
  s.water->update();
  EXPECT_FLOAT_EQ(WaterBackGround::waterLevelY, 50.0f);
  MainSubmarine::deep = 0;
}

TEST(WaterBackGround, TheBackgroundTiltsAgainstTheRoll) {
  Scene s;
  s.rt.runFrame(0.02f);
  s.sub->transform()->setEulerAngles({0, 0, 30});
  MainSubmarine::deep = 0;
  s.water->update();
  const glm::vec3 e = s.water->transform()->eulerAngles();
  EXPECT_NEAR(e.z, 330.0f, 1e-3f);
  EXPECT_NEAR(WaterBackGround::waterLevelY, 0.0f, 1e-5f);  // the line itself is taken before the tilt
}

}  // namespace
