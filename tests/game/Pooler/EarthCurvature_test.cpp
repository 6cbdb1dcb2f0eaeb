// The curvature illusion: the drop of far objects, the player's position handed to the water
// shader, and lights fading with their distance from the submarine.
#include "game/Pooler/3D/EarthCurvature.h"

#include <gtest/gtest.h>

#include "engine/lighting/Light.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/water/WaterSurface.h"
#include "game/Pooler/3D/SubCamera.h"
#include "tests/game/Pooler/SeaWorldKit.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::EarthCurvatureObjectController;

TEST(EarthCurvature, NothingSinksWithinThreeHundredAndBeyondItOneNinthOfTheRest) {
  struct Case {
    float d, drop;
  };
  // The drop is (distance - 300) / 9 and never negative: 318 gives 18 / 9 = 2, 390 gives 90 / 9 =
  // 10 and 1200 gives 900 / 9 = 100. Both 0 and 300 give no drop.
  for (const Case c : {Case{0, 0}, {300, 0}, {318, 2}, {390, 10}, {1200, 100}})
    EXPECT_FLOAT_EQ(EarthCurvatureObjectController::dropAt(c.d), c.drop) << c.d;
}

TEST(EarthCurvature, ThePlayersPositionIsAGlobalUntilTheControllerIsOff) {
  engine::Runtime rt;
  engine::GameObject* player = engine::GameObject::create("player");
  player->transform()->setPosition({3, -4, 5});
  auto* c = engine::GameObject::create("curvature")->addComponent<game::EarthCurvatureController>();
  c->player = player->transform();
  rt.runFrames(1, 0.02f);
  // The position is handed over with w = 1, while the cleared value below has w = 0 as well, so
  // the two differ even for a player at the origin.
  EXPECT_EQ(engine::Shader::getGlobalVector("_PlayerPos"), glm::vec4(3, -4, 5, 1));
  // No frame runs between this call and the check, so the global has to be cleared by the
  // disabling itself and not by a later update.
  c->setEnabled(false);
  EXPECT_EQ(engine::Shader::getGlobalVector("_PlayerPos"), glm::vec4(0));
}

TEST(EarthCurvature, WaterMaterialsGetThePositionAndLaterOnesOnlyAfterARefresh) {
  engine::Runtime rt;
  engine::GameObject::create("sea")->addComponent<engine::WaterSurface>();
  engine::GameObject* follower = engine::GameObject::create("follower");
  follower->transform()->setPosition({7, 0, 9});
  auto* w = follower->addComponent<game::EarthCurvatureWaterController>();
  rt.runFrames(1, 0.02f);
  ASSERT_EQ(w->waterMaterials.size(), 1u) << "the sea's own material";
  // The list entry has to be locked before use, so the controller's list does not by itself keep a
  // material alive.
  EXPECT_EQ(w->waterMaterials[0].lock()->getVector("_PlayerPos"), glm::vec4(7, 0, 9, 1));

  // This material comes after the controller has gathered its list. The next frame must leave it
  // without the property, which shows that the list is not rebuilt every frame.
  auto* late = engine::GameObject::create("late")->addComponent<engine::MeshRenderer>();
  late->setMaterial(engine::Material::create("Water"));
  rt.runFrames(1, 0.02f);
  EXPECT_FALSE(late->material()->hasProperty("_PlayerPos"));
  w->RefreshWaterMaterialList();
  rt.runFrames(1, 0.02f);
  EXPECT_EQ(late->material()->getVector("_PlayerPos"), glm::vec4(7, 0, 9, 1));
}

TEST(EarthCurvature, ALightIsDarkAtItsDistanceFromTheSubmarineAndFullAtIt) {
  sea_world::SeaWorld sea;
  struct Case {
    glm::vec3 at;
    float intensity;
  };
  // The cases fit a straight fade over 50 units, measured in all three dimensions: 25 below gives
  // 2 x (1 - 25 / 50) = 1, and (30, -40, 0) is exactly 50 away, so 0. At 80 the result stays at 0
  // instead of going negative.
  for (const Case c : {Case{{0, 0, 0}, 2}, {{0, -25, 0}, 1}, {{30, -40, 0}, 0}, {{0, 0, 80}, 0}}) {
    engine::GameObject* lamp = engine::GameObject::create("lamp");
    lamp->transform()->setPosition(c.at);
    auto* light = lamp->addComponent<engine::Light>();
    // The full intensity is set before the controller is added, so it is in place when the first
    // frame scales it.
    light->setIntensity(2);
    lamp->addComponent<game::EarthCurvatureLightController>();
    sea.runtime.runFrames(1, 0.02f);
    EXPECT_NEAR(light->intensity(), c.intensity, 1e-5f) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    engine::destroyImmediate(lamp);
  }
}

// At sea: a prop 318 from the 3D camera sinks by 2 and comes back up when the camera nears it;
// after a move, ResetOriginalY makes the new height the uncurved one.
TEST(EarthCurvatureAtSea, AnObjectSinksWithItsDistanceFromTheThreeDCamera) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
  sea.runtime->runFrames(2, 0.02f);
  const engine::Camera* camera = game::SubCamera::instance->camera3D.get();
  ASSERT_TRUE(camera);
  const glm::vec3 eye = camera->transform()->position();
  engine::GameObject* prop = engine::GameObject::create("far prop");
  prop->transform()->setPosition({eye.x + 318, -30, eye.z});
  auto* drop = prop->addComponent<EarthCurvatureObjectController>();
  sea.runtime->runFrames(1, 0.02f);
  // The eye is read again because the camera can move during the frame; the drop has to be checked
  // against where it is now.
  const glm::vec3 eyeNow = camera->transform()->position();
  // Only x and z count. The prop was placed at the old eye.z, so its z offset is eye.z - eyeNow.z;
  // its depth of -30 plays no part in the distance.
  const float d = glm::length(glm::vec2(prop->transform()->position().x - eyeNow.x, -eyeNow.z + eye.z));
  EXPECT_NEAR(prop->transform()->position().y, -30 - EarthCurvatureObjectController::dropAt(d), 1e-3f);
  // This keeps the check above meaningful: near 318 the expected drop is about 2, whereas within
  // 300 it would be 0 and prove nothing.
  EXPECT_NEAR(d, 318, 0.5f);

  // At a distance of 10 the drop is 0, so the height after the next frame is the bare uncurved
  // one: -20 if the reset took, not the earlier -30.
  prop->transform()->setPosition({eyeNow.x + 10, -20, eyeNow.z});
  drop->ResetOriginalY();
  sea.runtime->runFrames(1, 0.02f);
  EXPECT_NEAR(prop->transform()->position().y, -20, 1e-4f);
}

}  // namespace
