// Light components and the Environment through the renderer's lit shaders, checked by pixels:
// a spot light lights its cone only, fog colours the scene, and with no light on the global
// light values still apply.
#include <gtest/gtest.h>

#include "engine/lighting/Environment.h"
#include "engine/lighting/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/RenderFixture.h"

using namespace engine;
using testing_support::near;

namespace {

class LitRender : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Environment::current().ambient = glm::vec3(0.0f);
  }
  // A white floor 20 m square with its top at y = 0, seen straight down by an orthographic camera
  // 20 m across (3.2 px per metre), screen x along world x and screen y along world z.
  void floorScene() {
    auto* cam = makeCamera({0, 10, 0});
    cam->transform()->setEulerAngles({90, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 10;
    auto* floor = GameObject::create("Floor");
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->transform()->setLocalScale({20, 1, 20});
    auto* r = floor->addComponent<MeshRenderer>();
    r->setMesh(makeCube(1.0f));
    r->setMaterial(Material::create("Lit/VertexColor"));
  }
  static int pixelOf(float metres) { return kSize / 2 + static_cast<int>(metres * kSize / 20.0f); }
};

TEST_F(LitRender, SpotLightLightsInsideItsConeAndLeavesTheRestDark) {
  floorScene();
  // The global light would light the whole floor; a Light component replaces it.
  Shader::setGlobalColor("_AmbientColor", {0.5f, 0.5f, 0.5f, 1});
  Shader::setGlobalColor("_LightColor", {0, 0, 0, 1});
  auto* spot = GameObject::create("Spot")->addComponent<Light>(LightType::Spot);
  spot->transform()->setEulerAngles({90, 0, 0});  // straight down
  spot->setSpotAngle(60);                         // 2.9 m radius on the floor
  spot->setRange(20);
  struct Case {
    float spotX;
  } cases[] = {{0.0f}, {-5.0f}, {5.0f}};
  for (const Case& c : cases) {
    spot->transform()->setPosition({c.spotX, 5, 0});
    Image img = frame();
    ASSERT_EQ(img.width, kSize);
    const glm::ivec4 under = px(img, pixelOf(c.spotX), kSize / 2);
    EXPECT_GT(under.r, 180) << "under the spot at x " << c.spotX;
    EXPECT_EQ(under.r, under.b) << "white light";
    for (float x : {-8.0f, -4.5f, 0.0f, 4.5f, 8.0f}) {
      if (std::abs(x - c.spotX) < 4.0f) continue;  // inside or on the soft edge
      EXPECT_TRUE(near(px(img, pixelOf(x), kSize / 2), {0, 0, 0, 255}))
          << "x " << x << " outside the cone of the spot at " << c.spotX;
    }
    EXPECT_TRUE(near(px(img, pixelOf(c.spotX), pixelOf(4.5f)), {0, 0, 0, 255})) << "beside the cone along z";
  }
  spot->setEnabled(false);  // no light left: the global values again
  EXPECT_TRUE(near(px(frame(), pixelOf(8), kSize / 2), {128, 128, 128, 255}));
}

TEST_F(LitRender, FogAndDepthDarkeningColourLitSurfaces) {
  floorScene();
  Environment& env = Environment::current();
  env.ambient = glm::vec3(1.0f);
  // A light that adds nothing still replaces the global light: only the ambient shows.
  GameObject::create("Sun")->addComponent<Light>(LightType::Directional)->setIntensity(0.0f);
  struct Case {
    bool fog, depth;
    glm::ivec4 want;
  } cases[] = {
      {false, false, {255, 255, 255, 255}},
      {true, false, {0, 255, 0, 255}},      // all fog from 1 m on
      {false, true, {128, 128, 128, 255}},  // floor 1 m below the surface, e^-0.693 = 0.5
  };
  for (const Case& c : cases) {
    env.fog = c.fog;
    env.fogStart = 0;
    env.fogEnd = 1;
    env.fogColor = {0, 1, 0};
    env.depthDarkening = c.depth;
    env.surfaceHeight = 1;
    env.darkeningPerMetre = 0.693147f;
    env.minBrightness = 0;
    EXPECT_TRUE(near(px(frame(), kSize / 2, kSize / 2), c.want)) << "fog " << c.fog << " depth " << c.depth;
  }
}

}  // namespace
