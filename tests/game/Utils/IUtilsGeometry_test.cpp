// Angle folding, vector helpers and the scene-tree helpers.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "game/Utils/IUtils.h"

using namespace game;

namespace {

// The first form lies in 0 to below 360, the second above -180 up to 180, and the third is the
// absolute value of the second. So 181 gives 181, -179 and 179. A quadrant includes its upper
// edge: 90 is in 1 and 180 in 2. A full positive turn counts as 4, while 0 and -360 count as 1,
// although they fold to the same angle.
TEST(Angles, FoldingTable) {
  struct Case {
    float in, in360, in180, unsigned180;
    int quadrant;
  } cases[] = {
      {180, 180, 180, 180, 2},  {181, 181, -179, 179, 3},
      {-180, 180, 180, 180, 2}, {540, 180, 180, 180, 2},
      {-30, 330, -30, 30, 4},   {720, 0, 0, 0, 4},
      {90, 90, 90, 90, 1},      {270.5f, 270.5f, -89.5f, 89.5f, 4},
      {0, 0, 0, 0, 1},          {360, 0, 0, 0, 4},
      {-360, 0, 0, 0, 1},       {360.5f, 0.5f, 0.5f, 0.5f, 1},
  };
  for (auto& c : cases) {
    EXPECT_FLOAT_EQ(IUtils::reviseAngleIn360(c.in), c.in360) << c.in;
    EXPECT_FLOAT_EQ(IUtils::angleRoundIn180(c.in), c.in180) << c.in;
    EXPECT_FLOAT_EQ(IUtils::reviseAngle180(c.in), c.unsigned180) << c.in;
    EXPECT_EQ(IUtils::getQuadrant(c.in), c.quadrant) << c.in;
  }
}

TEST(Angles, SignedAnglesAndFactors) {
  // The sign follows the cross product against the axis: x to z points along -y, hence -90.
  // Swapping the vectors flips it.
  EXPECT_NEAR(IUtils::AngleSigned(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)), -90.0f, 1e-3f);
  EXPECT_NEAR(IUtils::AngleSigned(glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 90.0f, 1e-3f);
  // In 2D a counter-clockwise turn is negative.
  EXPECT_NEAR(IUtils::AngleSigned(glm::vec2(1, 0), glm::vec2(0, 1)), -90.0f, 1e-3f);
  EXPECT_NEAR(IUtils::AngleSigned(glm::vec2(0, 1), glm::vec2(1, 0)), 90.0f, 1e-3f);
  // A zero vector has no direction; the result is 0 rather than NaN.
  EXPECT_EQ(IUtils::AngleSigned(glm::vec2(0, 0), glm::vec2(1, 0)), 0.0f);
  // The conversion uses this rounded factor, so 180 gives about 3.14154, not pi to full float
  // precision.
  EXPECT_FLOAT_EQ(IUtils::angle2radian(180), 180 * 0.017453f);
  EXPECT_FLOAT_EQ(IUtils::radian2angle(1), 57.29577f);
  EXPECT_FLOAT_EQ(IUtils::sigmoid(0), 0.5f);
  EXPECT_EQ(IUtils::coor2DConvert3D(glm::vec3(10, 20, 30)), glm::vec3(1, 2, 3));
  EXPECT_EQ(IUtils::vector3DConvert2DPlant(glm::vec3(1, 2, 3)), glm::vec2(1, 3));
  EXPECT_EQ(IUtils::convertTo32(0), "0");
  // The number is 1002, with base-32 digits 31 and 10. Digits above 9 are letters from a, so 31 is
  // v and 10 is a.
  EXPECT_EQ(IUtils::convertTo32(32 * 31 + 10), "va");
  EXPECT_TRUE(IUtils::approximatelyEquel(1.0f, 1.05f, 0.1f));
}

TEST(CenterOfBlocks, MeanTruncatedTowardZero) {
  // Acts as a block grid: a cell without a block gives nullopt. The list is captured by copy,
  // because the parameter is gone once the inner lambda is returned.
  auto at = [](std::vector<IPoint> blocks) {
    return [blocks](int x, int y) -> std::optional<IPoint> {
      for (auto& b : blocks)
        if (b.x == x && b.y == y) return b;
      return std::nullopt;
    };
  };
  // The mean x is 10.5 and loses its fraction.
  EXPECT_EQ(IUtils::getCenterOfBlocks(at({{10, 10}, {11, 10}})), IPoint(10, 10));
  EXPECT_EQ(IUtils::getCenterOfBlocks(at({{1, 2}, {4, 7}, {4, 9}})), IPoint(3, 6));
  EXPECT_EQ(IUtils::getCenterOfBlocks(at({})), IPoint(0, 0));
}

TEST(SceneHelpers, LayerReachesActiveDescendantsAndChildrenGoAtOnce) {
  engine::Runtime runtime;
  runtime.setActiveScene(runtime.createScene("s"));
  auto* root = engine::GameObject::create("root");
  auto* on = engine::GameObject::create("on", root);
  auto* off = engine::GameObject::create("off", root);
  auto* under = engine::GameObject::create("under", on);
  off->setActive(false);
  IUtils::changeLayerWithChildrens(root, 5);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(on->layer(), 5);
  EXPECT_EQ(under->layer(), 5);
  // The inactive child keeps its old layer.
  EXPECT_EQ(off->layer(), 0);
  // The handle turns false once its object is destroyed, which proves real deletion and not mere
  // detaching. The raw pointers to the children must not be used after the next call.
  engine::Handle<engine::GameObject> kept(on);
  IUtils::deleteAllChildrens(root->transform());
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_FALSE(kept);
}

TEST(SceneHelpers, MousePositionInCanvasUnitsUsesTheScreenWidthForBothAxes) {
  engine::Screen::setHeadlessSize(1280, 720);
  // The factor is 1920 / 1280 = 1.5, so 640 becomes 960 and 360 becomes 540; z passes through
  // unchanged.
  EXPECT_EQ(IUtils::reviseMousePos({640, 360, 7}, 1920), glm::vec3(960, 540, 7));
  engine::Screen::setHeadlessSize(1920, 1080);
  EXPECT_EQ(IUtils::reviseMousePos({480, 270, 0}, 1920), glm::vec3(480, 270, 0));
  // The screen size is static state, so the test puts back the size it began with for whatever
  // runs next.
  engine::Screen::setHeadlessSize(1280, 720);
}

}  // namespace
