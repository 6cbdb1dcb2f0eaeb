// The water surface as the renderer draws it: where each pixel of the sea lies is the wave
// function's height there, both sides show, and the grid winds like every other front face.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/lighting/Environment.h"
#include "engine/lighting/Light.h"
#include "engine/render/Mesh.h"
#include "engine/water/WaterSurface.h"
#include "tests/support/RenderFixture.h"

using namespace engine;
using testing_support::near;

namespace {

std::shared_ptr<WaterMaterial> whiteSea(std::vector<GerstnerWave> waves) {
  auto m = std::make_shared<WaterMaterial>();
  m->waves = GerstnerWaves(std::move(waves));
  m->color = {1, 1, 1, 1};
  return m;
}

class WaterRender : public testing_support::RenderFixture {
 protected:
  Camera* camera(glm::vec3 position, glm::vec3 euler) {
    auto* cam = makeCamera(position);
    cam->transform()->setEulerAngles(euler);
    cam->orthographic = true;
    cam->orthographicSize = 6;
    return cam;
  }
};

TEST_F(WaterRender, EachPixelOfTheSeaLiesAtTheWaveHeightThere) {
  // Brightness encodes height: darkening below y = 2 by 0.3 per metre, ambient light only.
  Environment& env = Environment::current();
  env.ambient = glm::vec3(1.0f);
  env.depthDarkening = true;
  env.surfaceHeight = 2;
  env.darkeningPerMetre = 0.3f;
  env.minBrightness = 0;
  GameObject::create("Sun")->addComponent<Light>(LightType::Directional)->setIntensity(0.0f);
  Camera* cam = camera({0, 20, 0}, {90, 0, 0});
  auto* sea = GameObject::create("Sea")->addComponent<WaterSurface>(
      whiteSea(
          {{.direction = {1, 0.3f}, .wavelength = 9, .amplitude = 0.8f, .steepness = 0.9f},
           {.direction = {-0.4f, 1}, .wavelength = 5, .amplitude = 0.3f, .steepness = 0.8f, .speed = 2}}),
      16.0f, 128);
  sea->transform()->setPosition({0, 0.2f, 0});

  for (int f = 0; f < 2; ++f) {  // two moments of the moving sea
    Image img = frame();
    ASSERT_EQ(img.width, kSize);
    const float t = Time::time();
    for (int y = 4; y < kSize; y += 8)
      for (int x = 4; x < kSize; x += 8) {
        const glm::vec3 world = cam->screenToWorldPoint({x + 0.5f, y + 0.5f, 1.0f});
        const float want = sea->heightAt(world.x, world.z, t);
        const float level = static_cast<float>(px(img, x, y).r) / 255.0f;
        const float drawn = 2.0f + std::log(std::max(level, 1e-3f)) / 0.3f;
        EXPECT_NEAR(drawn, want, 0.05f)
            << "pixel " << x << ", " << y << " over " << world.x << ", " << world.z;
      }
  }
}

TEST_F(WaterRender, SeenFromAboveAndBelowLitOnTheSideTheLightIsOn) {
  Environment::current().ambient = glm::vec3(0.2f);
  auto* light = GameObject::create("Sun")->addComponent<Light>(LightType::Directional);
  light->setIntensity(0.8f);
  GameObject::create("Sea")->addComponent<WaterSurface>(whiteSea({}), 40.0f, 8);
  struct Case {
    float cameraY, cameraPitch, lightPitch;
    int want;
  } cases[] = {
      {20, 90, 90, 255},     // from above, sun shining down
      {20, 90, -90, 51},     // from above, light from below: ambient only
      {-20, -90, -90, 255},  // from below, light shining up onto the underside
      {-20, -90, 90, 51},    // from below, sun above: the underside is in shade
  };
  for (const Case& c : cases) {
    Camera* cam = camera({0, c.cameraY, 0}, {c.cameraPitch, 0, 0});
    light->transform()->setEulerAngles({c.lightPitch, 0, 0});
    EXPECT_TRUE(near(px(frame(), kSize / 2, kSize / 2), {c.want, c.want, c.want, 255}))
        << "camera y " << c.cameraY << ", light pitch " << c.lightPitch;
    destroyImmediate(cam->gameObject());
  }
}

TEST_F(WaterRender, FarFromThePlayerTheSunkenSeaStillDraws) {
  Environment::current().ambient = glm::vec3(1.0f);
  GameObject::create("Sun")->addComponent<Light>(LightType::Directional)->setIntensity(0.0f);
  GameObject::create("Sea")->addComponent<WaterSurface>(whiteSea({}), 16.0f, 32);
  // Looking down from below the rest height: only the sea sunk by the bend lies in view.
  camera({0, -2, 0}, {90, 0, 0});
  struct Case {
    glm::vec4 player;
    bool drawn;
  } cases[] = {
      {{400, 0, 0, 1}, true},   // about 100 m past the bend's start: 11 m down
      {{400, 0, 0, 0}, false},  // no player: the sea stays at rest, above the camera
      {{0, 0, 0, 1}, false},    // the player near: no bend
  };
  for (const Case& c : cases) {
    Shader::setGlobalVector("_PlayerPos", c.player);
    const glm::ivec4 middle = px(frame(), kSize / 2, kSize / 2);
    EXPECT_EQ(middle != glm::ivec4(0, 0, 0, 255), c.drawn)
        << "player at " << c.player.x << ", w " << c.player.w;
  }
}

TEST_F(WaterRender, PatchMatchesAFreshBuildWhicheverInputChanges) {
  const std::vector<GerstnerWave> calm = {{.wavelength = 9, .amplitude = 0.8f, .steepness = 0.9f}};
  const std::vector<GerstnerWave> rough = {{.wavelength = 5, .amplitude = 1.5f, .steepness = 0.5f}};
  auto* sea = GameObject::create("Sea")->addComponent<WaterSurface>(whiteSea(calm), 16.0f, 16);
  struct Step {
    const char* what;
    float t, x, level;
    const std::vector<GerstnerWave>* waves;
  } steps[] = {
      {"first build", 1.0f, 0.0f, 0.0f, &calm},         {"same inputs", 1.0f, 0.0f, 0.0f, &calm},
      {"moved within a cell", 1.0f, 0.4f, 0.0f, &calm}, {"later", 1.5f, 0.4f, 0.0f, &calm},
      {"moved a cell", 1.5f, 1.2f, 0.0f, &calm},        {"raised", 1.5f, 1.2f, 0.7f, &calm},
      {"other waves", 1.5f, 1.2f, 0.7f, &rough},
  };
  for (const Step& s : steps) {
    sea->transform()->setPosition({0, s.level, 0});
    sea->setMaterial(whiteSea(*s.waves));
    const WaterSurfaceMesh& got = sea->buildMesh(s.t, {s.x, 0.0f});
    WaterSurfaceMesh fresh(16.0f, 16);
    fresh.build(GerstnerWaves(*s.waves), s.t, {s.x, 0.0f}, s.level);
    EXPECT_EQ(got.origin(), fresh.origin()) << s.what;
    EXPECT_EQ(got.positions(), fresh.positions()) << s.what;
    EXPECT_EQ(got.normals(), fresh.normals()) << s.what;
  }
}

TEST(WaterSurfaceMesh, GridWindsClockwiseSeenFromAbove) {
  WaterSurfaceMesh water(10.0f, 4);
  water.build(GerstnerWaves({{.wavelength = 12, .amplitude = 0.5f, .steepness = 0.7f}}), 0.3f);
  Mesh mesh;
  mesh.setIndexFormat(IndexFormat::UInt32);
  mesh.setVertices(water.positions());
  ASSERT_TRUE(mesh.setTriangles(water.indices()));
  mesh.recalculateNormals();  // out of the clockwise (front) face
  for (size_t i = 0; i < mesh.normals().size(); ++i)
    EXPECT_GT(glm::dot(mesh.normals()[i], water.normals()[i]), 0.9f) << "vertex " << i << " faces down";
}

}  // namespace
