/*
 * Checks the picture made of an assembly, from the aim of the camera to the pixels in the saved
 * file. The aiming test calls aimCamera alone and compares direction and view size, while the
 * render test saves a picture to disk and reads it back. Both use the same small model.
 */
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::AssemblyThumbnail;

// A red cube of side 2 centred at `at`, and a light beam far off that the bounds leave out.
engine::GameObject* pictured(glm::vec3 at) {
  auto* root = engine::GameObject::create("PreShotParent");
  auto m = engine::Material::create("Unlit/Color");
  m->setColor({1, 0, 0, 1});
  auto* cube = engine::GameObject::create("hull");
  cube->transform()->setParent(root->transform(), false);
  cube->transform()->setPosition(at);
  auto* r = cube->addComponent<engine::MeshRenderer>();
  r->setMesh(engine::makeCube(2.0f));
  r->setMaterial(m);
  auto* beam = engine::GameObject::create("Lightbeam");
  beam->transform()->setParent(root->transform(), false);
  // With side 50 at (100, 100, 100) the beam reaches 125 on each axis, so counting it would
  // clearly shift the centre and enlarge the view.
  beam->transform()->setPosition({100, 100, 100});
  beam->addComponent<engine::MeshRenderer>()->setMesh(engine::makeCube(50.0f));
  return root;
}

TEST(AssemblyThumbnail, AimsAtTheBoundsCentreWithTheirHalfSize) {
  engine::Runtime runtime;
  engine::GameObject* root = pictured({3, 0, 0});
  auto* cam = engine::GameObject::create("PreShotCamera")->addComponent<engine::Camera>();
  cam->transform()->setPosition({3, 0, -10});
  // The camera starts turned a quarter away from the cube, so a forward z of 1 proves that
  // aimCamera turned it.
  cam->transform()->setEulerAngles({0, 90, 0});
  AssemblyThumbnail::aimCamera(*cam, *root);
  const glm::vec3 forward = cam->transform()->forward();
  EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
  // The cube's half extents are (1, 1, 1), and their length is the square root of 1 + 1 + 1, about
  // 1.73.
  EXPECT_NEAR(cam->orthographicSize, std::sqrt(3.0f), 1e-4f);
  EXPECT_EQ(cam->transform()->position(), glm::vec3(3, 0, -10));
}

class AssemblyThumbnailRender : public testing_support::RenderFixture {};

TEST_F(AssemblyThumbnailRender, RendersAnRgbPictureOf800By480) {
  engine::GameObject* root = pictured({0, 0, 0});
  engine::Camera* cam = makeCamera({0, 0, -10}, {0, 0, 1, 1});
  cam->orthographic = true;
  cam->setEnabled(false);
  testing_support::TempDir dir(false);
  const std::string folder = dir.path().string() + "/thumbnail/assembler/";
  ASSERT_TRUE(AssemblyThumbnail::createThumbnailFile(root, cam, folder, "Last Ship"));
  auto png = engine::Texture2D::fromFile(folder + "Last Ship.thu");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 800);
  EXPECT_EQ(png->height(), 480);
  // The cube fills the middle (half height 1 of a view of half height sqrt 3), the corners are sky.
  EXPECT_EQ(png->getPixel(400, 240), engine::Color32(255, 0, 0, 255));
  // The cube reaches 240 / 1.73, about 139 pixels, from the middle, so pixel (5, 5) shows the
  // camera's blue background.
  EXPECT_EQ(png->getPixel(5, 5), engine::Color32(0, 0, 255, 255));
  // The camera was switched off before the call and must still be off after it has rendered.
  EXPECT_FALSE(cam->enabled());
}

TEST(AssemblyThumbnail, NeedsAnObjectAndACamera) {
  testing_support::LogCapture log;
  EXPECT_EQ(AssemblyThumbnail::createGameObjectThumbnailImage(nullptr, nullptr), nullptr);
  EXPECT_FALSE(AssemblyThumbnail::createThumbnailFile(nullptr, nullptr, "/tmp/", "x"));
}

}  // namespace
