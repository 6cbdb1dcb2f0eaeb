/*
 * Checks the pose arithmetic of Transform: Euler angles in degrees against quaternions, local
 * against world pose through a parent, and the turning and aiming calls. Poses are set through the
 * public setters and read back through the getters, with small helpers that compare within a
 * tolerance. Tests that need objects make a Runtime first, because GameObject::create takes no
 * runtime and works on the current one.
 */
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/Engine.h"

using namespace engine;

namespace {

::testing::AssertionResult near(glm::vec3 a, glm::vec3 b, float tol = 1e-3f) {
  // The tolerance holds for each component separately, not for the distance between the points.
  if (glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(tol)))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << glm::to_string(a) << " vs " << glm::to_string(b);
}
float angleGap(float a, float b) {
  // Goes the short way round the circle: 359 and 1 differ by 358, which is over 180, so the gap is
  // 2.
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}
::testing::AssertionResult sameAngles(glm::vec3 a, glm::vec3 b, float tol = 1e-2f) {
  // Compares axis by axis, so 0 and 360 agree, but another triple that happens to give the same
  // rotation does not.
  for (int i = 0; i < 3; ++i)
    if (angleGap(a[i], b[i]) > tol)
      return ::testing::AssertionFailure() << glm::to_string(a) << " vs " << glm::to_string(b);
  return ::testing::AssertionSuccess();
}
::testing::AssertionResult sameRotation(glm::quat a, glm::quat b) {
  // q and -q are the same rotation, so only the size of the dot product counts. This holds for
  // unit quaternions.
  if (std::fabs(glm::dot(a, b)) > 1.0f - 1e-5f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << glm::to_string(a) << " vs " << glm::to_string(b);
}

TEST(Transform, EulerAnglesRoundTripIncludingRightAnglesOnEachAxis) {
  const glm::vec3 table[] = {
      {0, 0, 0},     {90, 0, 0},   {0, 90, 0},    {0, 0, 90},     {270, 0, 0},
      {0, 270, 0},   {0, 0, 270},  {45, 30, 60},  {10, 200, 350}, {90, 45, 30},
      {270, 10, 20}, {30, 180, 0}, {89.5f, 0, 0}, {0, 359, 1},    {300, 120, 240},
  };
  // With X at 90 or 270 the Y and Z turns share an axis, and many triples give one rotation. The
  // set angles are therefore passed to quatToEuler as its second argument and must come back.
  for (glm::vec3 e : table) {
    Runtime rt;
    Transform* t = GameObject::create()->transform();
    t->setLocalEulerAngles(e);
    EXPECT_TRUE(sameAngles(t->localEulerAngles(), e)) << "set " << glm::to_string(e);
    // From the quaternion alone, the read-back is the same rotation, in [0, 360).
    glm::vec3 back = Transform::quatToEuler(Transform::eulerToQuat(e), e);
    EXPECT_TRUE(sameAngles(back, e)) << "from quaternion " << glm::to_string(e);
    EXPECT_TRUE(sameRotation(Transform::eulerToQuat(back), Transform::eulerToQuat(e)));
    // The range is half open: a full turn has to read as 0, not 360.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
}

TEST(Transform, RotationOrderIsZThenXThenY) {
  // Z first tips +X up to +Y, X then turns +Y to +Z, and Y turns +Z to +X.
  glm::quat q = Transform::eulerToQuat({90, 90, 90});
  // +X goes to +Y, then +Z, then back to +X. Turning in the order X, Y, Z would end at -Z instead.
  EXPECT_TRUE(near(q * glm::vec3(1, 0, 0), glm::vec3(1, 0, 0)));
  EXPECT_TRUE(near(Transform::eulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)));
}

// X = 91 is the same rotation as X = 89 with Y and Z both turned by 180. A read-back that switched
// to that form would jump on the other two axes, so those must stay at 0 for all 200 steps.
TEST(Transform, AJointTurningThroughNinetyDegreesDoesNotFlip) {
  for (int axis = 0; axis < 3; ++axis) {
    Runtime rt;
    Transform* t = GameObject::create()->transform();
    glm::vec3 step(0.0f);
    step[axis] = 1.0f;
    float previous = 0.0f;
    for (int i = 1; i <= 200; ++i) {
      t->rotate(step);
      glm::vec3 e = t->localEulerAngles();
      // Measured against the last reading rather than the step count, so a jump is reported at the
      // step where it happens.
      EXPECT_NEAR(angleGap(e[axis], previous), 1.0f, 1e-2f) << "axis " << axis << " step " << i;
      for (int other = 0; other < 3; ++other) {
        if (other == axis) continue;
        EXPECT_NEAR(angleGap(e[other], 0.0f), 0.0f, 1e-2f) << "axis " << axis << " step " << i;
      }
      previous = e[axis];
    }
  }
}

TEST(Transform, SetParentKeepsTheWorldPose) {
  struct Case {
    glm::vec3 parentPos, parentEuler, parentScale;
  };
  // The scales are equal in size on all axes, so no case shears the child. The mirrored parent
  // flips handedness, and the child's rotation must still come through unchanged.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{5, -2, 3}, {0, 90, 0}, {2, 2, 2}},
      {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
      {{-4, 0, 1}, {0, 0, 180}, {-1, 1, 1}},  // mirrored parent
      {{0, 10, 0}, {90, 0, 0}, {0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    Runtime rt;
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setPosition(c.parentPos);
    parent->transform()->setEulerAngles(c.parentEuler);
    parent->transform()->setLocalScale(c.parentScale);
    GameObject* child = GameObject::create("child");
    child->transform()->setPosition({1, 2, 3});
    child->transform()->setEulerAngles({10, 20, 30});
    const glm::vec3 pos = child->transform()->position();
    const glm::quat rot = child->transform()->rotation();

    ASSERT_TRUE(child->setParent(parent));
    EXPECT_TRUE(near(child->transform()->position(), pos)) << glm::to_string(c.parentEuler);
    EXPECT_TRUE(sameRotation(child->transform()->rotation(), rot));
    ASSERT_TRUE(child->setParent(nullptr));
    EXPECT_TRUE(near(child->transform()->position(), pos));
    // Without a parent the local and world positions are the same thing.
    EXPECT_TRUE(near(child->transform()->localPosition(), pos));
  }
}

TEST(Transform, SetParentWithoutKeepingUsesTheLocalPoseAsIs) {
  Runtime rt;
  GameObject* parent = GameObject::create("parent");
  parent->transform()->setPosition({10, 0, 0});
  GameObject* child = GameObject::create("child");
  child->transform()->setPosition({1, 0, 0});
  // With false the local position (1, 0, 0) is kept and the world one changes: 10 + 1 = 11.
  child->setParent(parent, false);
  EXPECT_TRUE(near(child->transform()->position(), {11, 0, 0}));
}

TEST(Transform, PointsAndDirectionsMapBothWays) {
  Runtime rt;
  GameObject* parent = GameObject::create("parent");
  parent->transform()->setPosition({1, 2, 3});
  parent->transform()->setEulerAngles({0, 90, 0});
  parent->transform()->setLocalScale({2, -1, 1});
  GameObject* child = GameObject::create("child", parent);
  child->transform()->setLocalPosition({1, 0, 0});
  Transform* t = child->transform();

  // Scale comes first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), the turn about Y
  // makes it (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
  EXPECT_TRUE(near(parent->transform()->transformPoint({1, 0, 0}), {1, 2, 1}));
  EXPECT_TRUE(near(t->position(), {1, 2, 1}));
  for (glm::vec3 p : {glm::vec3(0), glm::vec3(3, -4, 5), glm::vec3(-1, 1, 7)}) {
    EXPECT_TRUE(near(t->inverseTransformPoint(t->transformPoint(p)), p));
    EXPECT_TRUE(near(t->inverseTransformDirection(t->transformDirection(p)), p));
  }
  EXPECT_TRUE(near(t->transformDirection({0, 0, 1}), {1, 0, 0}));  // rotation only, no scale
  EXPECT_TRUE(near(t->lossyScale(), {2, -1, 1}));
}

TEST(Transform, RotateAroundMovesAndTurns) {
  Runtime rt;
  Transform* t = GameObject::create()->transform();
  t->setPosition({2, 0, 0});
  t->rotateAround({1, 0, 0}, {0, 1, 0}, 90);
  // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1); adding the pivot back gives (1, 0,
  // -1).
  EXPECT_TRUE(near(t->position(), {1, 0, -1}));
  EXPECT_TRUE(sameAngles(t->eulerAngles(), {0, 90, 0}));
}

TEST(Transform, RotateInWorldAndSelfSpaceDifferUnderATiltedParent) {
  Runtime rt;
  Transform* t = GameObject::create()->transform();
  t->setEulerAngles({0, 0, 90});
  t->rotate({0, 1, 0}, 90, Space::World);
  // The tilt about Z leaves up along -X, and the turn about world Y carries -X to +Z.
  EXPECT_TRUE(near(t->up(), {0, 0, 1}));
  Transform* s = GameObject::create()->transform();
  s->setEulerAngles({0, 0, 90});
  s->rotate({0, 1, 0}, 90, Space::Self);  // about its own up, which points along -X
  EXPECT_TRUE(near(s->up(), glm::vec3(-1, 0, 0)));
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  Runtime rt;
  Transform* t = GameObject::create()->transform();
  t->setPosition({1, 1, 1});
  t->lookAt({1, 1, 5});
  EXPECT_TRUE(near(t->forward(), {0, 0, 1}));
  t->lookAt({4, 1, 1});
  EXPECT_TRUE(near(t->forward(), {1, 0, 0}));
  EXPECT_TRUE(near(t->up(), {0, 1, 0}));
}

TEST(Transform, ChildWorldPoseFollowsItsParentAfterTheParentMoves) {
  Runtime rt;
  GameObject* parent = GameObject::create("parent");
  GameObject* child = GameObject::create("child", parent);
  child->transform()->setLocalPosition({0, 0, 1});
  // Read once before the parent moves, so a world pose remembered from here would show up as stale
  // below.
  EXPECT_TRUE(near(child->transform()->position(), {0, 0, 1}));
  parent->transform()->setPosition({5, 0, 0});
  parent->transform()->setEulerAngles({0, 90, 0});
  // The turned parent maps the local (0, 0, 1) to (1, 0, 0), and its position adds 5.
  EXPECT_TRUE(near(child->transform()->position(), {6, 0, 0}));
}

}  // namespace
