// Camera maths without a GL context: screen and world points, rays, viewport rectangles.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Sets a 200 x 100 screen, aspect 2, on which the pixel numbers in the tests depend. The size is
// shared state, so TearDown sets 1280 x 720 for the tests that follow.
class CameraMath : public ::testing::Test {
 protected:
  void SetUp() override { Screen::setHeadlessSize(200, 100); }
  void TearDown() override { Screen::setHeadlessSize(1280, 720); }
  // By default the camera stands 10 units behind the origin and looks along +Z, so the origin is
  // at the centre of the view at depth 10.
  Camera* camera(bool ortho, glm::vec3 pos = {0, 0, -10}, glm::vec3 euler = {0, 0, 0}) {
    auto* go = GameObject::create("cam");
    go->transform()->setPosition(pos);
    go->transform()->setEulerAngles(euler);
    auto* c = go->addComponent<Camera>();
    c->orthographic = ortho;
    return c;
  }
  // gtest builds a new fixture for each test, so each has its own runtime, already there when
  // camera() creates objects.
  Runtime rt_;
};

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraMath, WorldAndScreenPointsRoundTrip) {
  struct Case {
    bool ortho;
    glm::vec3 euler;
    Rect rect;
  } cases[] = {
      {false, {0, 0, 0}, {0, 0, 1, 1}},
      {false, {20, 40, 10}, {0, 0, 1, 1}},
      {true, {0, 0, 0}, {0, 0, 1, 1}},
      {true, {0, 90, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},  // an inset view
  };
  for (const Case& c : cases) {
    Camera* cam = camera(c.ortho, {1, 2, -10}, c.euler);
    cam->rect = c.rect;
    // x and y are pixels, z the distance in front of the camera. The inset view covers x 100 to
    // 200 and y 25 to 75, so all three points lie inside it, (101, 26) just within its corner.
    for (glm::vec3 s : {glm::vec3(120, 40, 5), glm::vec3(150, 60, 30), glm::vec3(101, 26, 0.5f)}) {
      glm::vec3 w = cam->screenToWorldPoint(s);
      expectNear(cam->worldToScreenPoint(w), s);
    }
  }
}

TEST_F(CameraMath, ScreenCentreLooksAlongForwardAndEdgesMatchTheFieldOfView) {
  Camera* cam = camera(false);
  expectNear(cam->worldToScreenPoint({0, 0, 0}), {100, 50, 10});
  // Vertical fov 60: at distance 10 the top edge is 10 * tan(30) up.
  const float top = 10.0f * std::tan(glm::radians(30.0f));
  expectNear(cam->worldToScreenPoint({0, top, 0}), {100, 100, 10});
  expectNear(cam->worldToScreenPoint({top * 2.0f, 0, 0}), {200, 50, 10});  // aspect 2: +X is right
}

TEST_F(CameraMath, OrthographicSizeIsHalfTheViewHeight) {
  Camera* cam = camera(true);
  cam->orthographicSize = 5;
  // Size 5 makes the view 10 high and, at aspect 2, 20 wide, so the corners are at 5 and 10 from
  // the centre. Depth 10 from z = -10 lands on z = 0.
  expectNear(cam->screenToWorldPoint({0, 0, 10}), {-10, -5, 0});
  expectNear(cam->screenToWorldPoint({200, 100, 10}), {10, 5, 0});
  // Pixel 50 of 200 is a quarter across: -10 + 20 / 4 = -5. Without perspective the direction is
  // the same at each pixel; only the origin, on the near plane, moves.
  Ray r = cam->screenPointToRay({50, 50});
  expectNear(r.direction, {0, 0, 1});
  expectNear(r.origin, {-5, 0, -10 + cam->nearClipPlane});
}

TEST_F(CameraMath, ScreenPointRayPassesThroughThePoint) {
  Camera* cam = camera(false, {3, 1, -8}, {10, -20, 0});
  const glm::vec3 target(1, 2, 4);
  glm::vec3 s = cam->worldToScreenPoint(target);
  Ray ray = cam->screenPointToRay(glm::vec2(s));
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  // The distance along the ray to its point nearest the target, which holds because the direction
  // has length 1. That point equals the target only if the ray really passes through it.
  const float along = glm::dot(target - ray.origin, ray.direction);
  expectNear(ray.getPoint(along), target, 2e-3f);
}

TEST_F(CameraMath, RenderTextureSizeDrivesThePixelRect) {
  Camera* cam = camera(false);
  // x is 0.25 * 200 = 50 and y is 0.5 * 100 = 50. A width of 2.0 would be 400 pixels, but only
  // 0.75 of the screen is left, so 150; the height is 0.25 * 100 = 25.
  cam->rect = {0.25f, 0.5f, 2.0f, 0.25f};  // width clamped to what is left of the target
  Rect r = cam->pixelRect();
  EXPECT_FLOAT_EQ(r.x, 50);
  EXPECT_FLOAT_EQ(r.y, 50);
  EXPECT_FLOAT_EQ(r.width, 150);
  EXPECT_FLOAT_EQ(r.height, 25);
}

TEST_F(CameraMath, MainCameraIsTheEnabledOneTaggedMainCamera) {
  Camera* other = camera(false);
  // A camera without the tag is not taken as a substitute, even when it is the only one.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* cam = camera(false);
  cam->gameObject()->setTag("MainCamera");
  EXPECT_EQ(Camera::main(), cam);
  // Deactivating the object takes its camera out of both main() and active(), which leaves just
  // the untagged one.
  cam->gameObject()->setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::active().size(), 1u);
  EXPECT_EQ(Camera::active()[0], other);
}

}  // namespace
