// The link arcs: half circles from the selected part to each linked one, in a random plane,
// never NaN, and redrawn whole from the pairs the part model hands over.
#include "game/Assembler/ArcDrawer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/effects/LineRenderer.h"
#include "game/Dparts/DpartTypes.h"

namespace {

using game::ArcDrawer;

// Checks an arc of count segments, which has count + 1 points because both ends are included. The
// ends must match exactly, with no rounding, so that a line meets its parts; the points between
// may differ slightly.
void expectSemicircle(const std::vector<glm::vec3>& points, glm::vec3 a, glm::vec3 b, int count) {
  ASSERT_EQ(points.size(), static_cast<size_t>(count) + 1);
  const glm::vec3 m = (a + b) * 0.5f;
  const float radius = glm::distance(a, b) * 0.5f;
  EXPECT_EQ(points.front(), a);
  EXPECT_EQ(points.back(), b);
  for (const glm::vec3& p : points) {
    ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    EXPECT_NEAR(glm::distance(p, m), radius, 1e-4f);
  }
  // A half circle, not a point or a line: the middle point stands off the chord by the radius.
  const glm::vec3 mid = points[static_cast<size_t>(count) / 2];
  // Taking away the part of mid - m that runs along the chord leaves its height above the chord.
  // From (0,0,0) to (2,0,0) the midpoint is (1,0,0), and the middle point must stand 1 away from
  // it at a right angle.
  const glm::vec3 dir = glm::normalize(b - a);
  EXPECT_NEAR(glm::length((mid - m) - dir * glm::dot(mid - m, dir)), radius, 1e-3f);
}

TEST(ArcDrawer, EveryPointLiesHalfTheDistanceFromTheMidpointEvenForDegenerateDirections) {
  // A direction r parallel to the chord does not settle a plane by itself, and a vertical chord
  // with r up is the same trap for a fallback that uses the up axis.
  struct Case {
    const char* what;
    glm::vec3 a, b, r;
  } cases[] = {
      {"any plane", {0, 0, 0}, {2, 0, 0}, glm::normalize(glm::vec3(0.3f, 0.8f, 0.2f))},
      {"r along a to b", {1, 1, 1}, {1, 1, 4}, {0, 0, 1}},
      {"r against a to b", {1, 1, 1}, {1, 1, 4}, {0, 0, -1}},
      {"a to b straight up and r up", {0, -1, 0}, {0, 3, 0}, {0, 1, 0}},
      {"a to b straight down and r up", {0, 3, 0}, {0, -1, 0}, {0, 1, 0}},
      {"close points", {5, 5, 5}, {5.002f, 5, 5}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectSemicircle(ArcDrawer::CalculateSemicirclePoints(c.a, c.b, 50, c.r), c.a, c.b, 50);
  }
  // The same point twice gives that point, not NaN.
  for (const glm::vec3& p : ArcDrawer::CalculateSemicirclePoints({1, 2, 3}, {1, 2, 3}, 8, {0, 1, 0}))
    EXPECT_EQ(p, glm::vec3(1, 2, 3));
}

TEST(ArcDrawer, EachRedrawTakesANewRandomPlane) {
  engine::Runtime rt;
  ArcDrawer* arcs = engine::GameObject::create("arcs")->addComponent<ArcDrawer>();
  const glm::vec3 a(0, 0, 0), b(0, 0, 4);
  // Without a direction argument the drawer picks the plane itself, at random.
  const std::vector<glm::vec3> first = arcs->CalculateSemicirclePoints(a, b, 50);
  const std::vector<glm::vec3> second = arcs->CalculateSemicirclePoints(a, b, 50);
  expectSemicircle(first, a, b, 50);
  expectSemicircle(second, a, b, 50);
  // Point 25 of 50 is the top of the arc, where two planes through the same chord lie furthest
  // apart.
  EXPECT_GT(glm::distance(first[25], second[25]), 1e-3f);
  rt.quit();
}

TEST(ArcDrawer, RegenerateDrawsOneRedToGreyLinePerPairAndSkipsPairsCloserThanAThousandth) {
  engine::Runtime rt;
  engine::GameObject* o = engine::GameObject::create("arcs");
  ArcDrawer* arcs = o->addComponent<ArcDrawer>();
  EXPECT_EQ(game::DpartArcDrawer::instance(), arcs) << "the part model's drawer";
  rt.runFrame(0.0f);
  // The second pair is 0.0005 apart, under the limit of 0.001, so three pairs give two lines.
  arcs->setPairs({{{0, 0, 0}, {2, 0, 0}}, {{1, 1, 1}, {1.0005f, 1, 1}}, {{0, 0, 0}, {0, 3, 0}}});
  arcs->regenerate();
  ASSERT_EQ(o->childCount(), 2);
  for (int i = 0; i < o->childCount(); ++i) {
    engine::GameObject* line = o->child(i);
    EXPECT_EQ(line->name(), "Arc_Line");
    EXPECT_EQ(line->layer(), game::DPART_LAYER);
    auto* renderer = line->getComponent<engine::LineRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->useWorldSpace);
    EXPECT_FLOAT_EQ(renderer->startWidth, 0.1f);
    EXPECT_FLOAT_EQ(renderer->endWidth, 0.1f);
    EXPECT_EQ(renderer->positions.size(), 51u);
    EXPECT_EQ(renderer->colorGradient.evaluate(0.0f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(renderer->colorGradient.evaluate(1.0f), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(renderer->material);
  }
  // The second line belongs to the third pair: a skipped pair leaves no empty child behind.
  EXPECT_EQ(o->child(1)->getComponent<engine::LineRenderer>()->positions.back(), glm::vec3(0, 3, 0));

  // The old lines go at once; an empty list leaves none.
  arcs->setPairs({});
  // No frame runs between this call and the count, so the old lines must be detached at once and
  // not at the end of a frame.
  arcs->regenerate();
  EXPECT_EQ(o->childCount(), 0);
  rt.quit();
  // The drawer withdraws itself when it is destroyed, so the part model is not left with a
  // dangling pointer.
  EXPECT_EQ(game::DpartArcDrawer::instance(), nullptr);
}

}  // namespace
