// Lines, particles and outlines as the renderer draws them, checked by pixels. The camera is
// orthographic and looks along +Z: 8 pixels per metre, the origin at pixel (32, 32).
#include <gtest/gtest.h>

#include "engine/effects/LineRenderer.h"
#include "engine/effects/Outline.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/RenderFixture.h"

using namespace engine;
using testing_support::near;

namespace {

// The background where nothing is drawn; its alpha is opaque too.
constexpr glm::ivec4 kBlack{0, 0, 0, 255};

class EffectsRender : public testing_support::RenderFixture {
 protected:
  Camera* orthoCamera(glm::vec3 position = {0, 0, -10}, glm::vec3 euler = {0, 0, 0}) {
    auto* cam = makeCamera(position);
    cam->transform()->setEulerAngles(euler);
    cam->orthographic = true;
    // Half the height of the view in metres: 8 m over 64 pixels gives the 8 pixels per metre that
    // the pixel positions below rely on.
    cam->orthographicSize = 4;
    return cam;
  }
  // A 2 m red cube at the origin: pixels 24..39 on both axes.
  GameObject* redCube() {
    auto* go = GameObject::create("Cube");
    auto* r = go->addComponent<MeshRenderer>();
    r->setMesh(makeCube(2.0f));
    // An unlit material shows its colour as given, so the cube can be compared with pure red
    // without setting up lights.
    auto m = Material::create("Unlit/Color");
    m->setColor({1, 0, 0, 1});
    r->setMaterial(m);
    return go;
  }
};

TEST_F(EffectsRender, OutlineDrawsARingOfItsWidthAroundTheObject) {
  orthoCamera();
  GameObject* cube = redCube();
  auto* outline = cube->addComponent<Outline>(glm::vec4(0, 1, 0, 1), 4.0f);
  const glm::ivec4 red{255, 0, 0, 255}, green{0, 255, 0, 255};
  // Pixel y grows upwards. Distances count from the cube's edge pixels, 24 and 39: x = 20 is 4
  // away and still in the band, 19 is 5 away and out. At the corner (21, 21) is 3 off both ways,
  // about 4.2, which a square band would have covered.
  struct Case {
    int x, y;
    glm::ivec4 want;
    const char* where;
  } cases[] = {
      {32, 32, red, "the object itself"},
      {22, 32, green, "2 px left of it"},
      {20, 32, green, "4 px left: the band's last pixel"},
      {19, 32, kBlack, "5 px left"},
      {41, 32, green, "right"},
      {32, 42, green, "above"},
      {32, 21, green, "below"},
      {22, 22, green, "off the corner by 2.8 px"},
      {21, 21, kBlack, "off the corner by 4.2 px: the band is round"},
  };
  Image img = frame();
  for (const Case& c : cases) EXPECT_TRUE(near(px(img, c.x, c.y), c.want)) << c.where;

  // The same scene is drawn again, so the band must go while the cube stays.
  outline->setEnabled(false);
  img = frame();
  EXPECT_TRUE(near(px(img, 22, 32), kBlack)) << "disabled: no band";
  EXPECT_TRUE(near(px(img, 32, 32), red));
}

TEST_F(EffectsRender, OutlineCoversTheChildrenAndSitsUnderTransparentThings) {
  orthoCamera();
  auto* parent = GameObject::create("Part");
  // The outline is added to an object with no mesh and no children yet; the cube attached next
  // must still get its band.
  parent->addComponent<Outline>(glm::vec4(0, 0, 1, 1), 3.0f);
  redCube()->transform()->setParent(parent->transform());
  // A half-transparent white quad in front of the left band.
  auto* glass = GameObject::create("Glass");
  // Centred on pixel 32 - 1.25 * 8 = 22 and 4 pixels wide, so it covers the left band. At z = -2
  // it stands between the camera and the cube's front face at -1.
  glass->transform()->setPosition({-1.25f, 0, -2});
  auto* r = glass->addComponent<MeshRenderer>();
  r->setMesh(makeQuad(0.5f, 4.0f));
  auto m = Material::create("Transparent");
  m->setColor({1, 1, 1, 0.5f});
  r->setMaterial(m);
  Image img = frame();
  EXPECT_TRUE(near(px(img, 41, 32), {0, 0, 255, 255})) << "child's band";
  // Half white over blue gives 128, 128, 255. Plain blue here would mean the band was drawn after
  // the glass.
  EXPECT_TRUE(near(px(img, 22, 32), {128, 128, 255, 255})) << "glass over the band";
}

TEST_F(EffectsRender, LineShowsItsGradientAlongItsLength) {
  orthoCamera();
  auto* line = GameObject::create("Line")->addComponent<LineRenderer>();
  line->setPositions({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});  // pixels 8..56
  line->setWidth(0.5f);                                    // 4 px: rows 30..33
  line->setColors({1, 0, 0, 1}, {0, 0, 1, 1});
  Image img = frame();
  struct Case {
    int x, y;
    glm::ivec4 want;
  } cases[] = {
      {8, 31, {253, 0, 2, 255}},  // its first pixel: the start colour
      {32, 32, {128, 0, 128, 255}},
      {55, 30, {2, 0, 253, 255}},
      {44, 33, {64, 0, 191, 255}},
      {32, 35, kBlack},  // above the ribbon
      {32, 28, kBlack},  // below it
      {60, 32, kBlack},  // past the end
  };
  // Pixel 44 lies (44 - 8) / 48 = 0.75 along the line, so a quarter of the red is left: 64. The
  // colour is really taken at the pixel's centre, half a pixel further on, which shifts it by
  // about 3 levels; the tolerance of 6 allows for that.
  for (const Case& c : cases) EXPECT_TRUE(near(px(img, c.x, c.y), c.want, 6)) << c.x << ", " << c.y;
}

TEST_F(EffectsRender, ParticlesDrawAsSquaresFacingTheCamera) {
  auto* ps = GameObject::create("Bubbles")->addComponent<ParticleSystem>();
  // With no speed and a long lifetime the particles stay put and alive, so each camera below looks
  // at the same ones.
  ps->startSpeed = 0;
  ps->startSize = 1;  // 8 px
  ps->startLifetime = 100;
  ps->startColor = {1, 1, 0, 1};
  ps->simulate(0.5f);
  ASSERT_GT(ps->particleCount(), 0);
  // One camera looks along +Z, one straight down and one along -X, each from 10 m away. A square
  // with a fixed orientation would be edge-on to at least one of them.
  struct Case {
    glm::vec3 position, euler;
  } cases[] = {{{0, 0, -10}, {0, 0, 0}}, {{0, 10, 0}, {90, 0, 0}}, {{10, 0, 0}, {0, -90, 0}}};
  for (const Case& c : cases) {
    auto* cam = orthoCamera(c.position, c.euler);
    Image img = frame();
    EXPECT_TRUE(near(px(img, 32, 32), {255, 255, 0, 255}))
        << "camera at " << c.position.x << "," << c.position.y;
    // The square is 8 pixels wide around the centre, 28..35, so (29, 35) is inside only if it is
    // neither round nor rotated.
    EXPECT_TRUE(near(px(img, 29, 35), {255, 255, 0, 255})) << "inside the square's corner";
    EXPECT_TRUE(near(px(img, 32, 37), kBlack)) << "above the square";
    EXPECT_TRUE(near(px(img, 26, 32), kBlack)) << "left of the square";
    // Removed at once, so the next round renders with its own camera alone.
    destroyImmediate(cam->gameObject());
  }
  ps->stop();
  ps->clear();
  EXPECT_TRUE(near(px(frame(), 32, 32), kBlack));
}

}  // namespace
