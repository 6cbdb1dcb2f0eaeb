/*
 * Checks the geometry behind a drawn line without rendering it. A gradient turns a place along the
 * length into a colour, and build() turns the points into a flat ribbon facing the given eye, with
 * two vertices for each point kept.
 */
#include "engine/effects/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

TEST(ColorGradient, BlendsBetweenSortedKeysAndHoldsTheEnds) {
  const glm::vec4 red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 0);
  // Given out of order on purpose of the lookup: 0.25 must fall halfway between red at 0 and green
  // at 0.5.
  ColorGradient g({{1.0f, blue}, {0.0f, red}, {0.5f, green}});
  EXPECT_EQ(g.evaluate(-1), red);
  EXPECT_EQ(g.evaluate(0.25f), glm::vec4(0.5f, 0.5f, 0, 1));
  EXPECT_EQ(g.evaluate(0.5f), green);
  EXPECT_EQ(g.evaluate(0.75f), glm::vec4(0, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(g.evaluate(2), blue);
  // Without keys the gradient is opaque white.
  EXPECT_EQ(ColorGradient(std::vector<ColorKey>{}).evaluate(0.3f), glm::vec4(1));
}

TEST(LineRenderer, RibbonFacesTheEyeWithWidthAndGradientAlongTheLength) {
  Runtime rt;
  auto* line = GameObject::create("Link")->addComponent<LineRenderer>();
  line->setPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {4, 0, 0}});  // a repeat is dropped
  line->startWidth = 0.2f;
  line->endWidth = 0.6f;
  line->setColors({1, 0, 0, 1}, {0, 0, 1, 1});
  const glm::vec3 eye(2, 0, -10);  // looking along +Z at the line
  LineGeometry g = line->build(eye);
  // Three points remain, two vertices each; the two segments take two triangles each, 12 indices.
  ASSERT_EQ(g.vertices.size(), 6u);
  EXPECT_EQ(g.indices.size(), 12u);
  // The middle point is 1 m along 4 m, so its width is 0.2 + 0.25 * 0.4 = 0.3. Spacing by point
  // number would put it halfway, at 0.4.
  const float widths[] = {0.2f, 0.3f, 0.6f};  // at 0, 1/4 and all of the length
  const glm::vec4 colors[] = {{1, 0, 0, 1}, {0.75f, 0, 0.25f, 1}, {0, 0, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    glm::vec3 a = g.vertices[2 * i].position, b = g.vertices[2 * i + 1].position;
    glm::vec3 side = b - a;
    EXPECT_NEAR(glm::length(side), widths[i], 1e-5f);
    EXPECT_NEAR(side.z, 0.0f, 1e-5f);  // square to the view: the ribbon is seen flat
    EXPECT_NEAR(side.x, 0.0f, 1e-5f);
    EXPECT_EQ(g.vertices[2 * i].color, colors[i]);
  }
}

TEST(LineRenderer, LocalPointsFollowTheObjectAndTooFewPointsDrawNothing) {
  Runtime rt;
  auto* line = GameObject::create("Arc")->addComponent<LineRenderer>();
  line->transform()->setPosition({0, 5, 0});
  line->useWorldSpace = false;
  line->setPositions({{0, 0, 0}, {0, 0, 2}});
  LineGeometry g = line->build({10, 5, 1});
  ASSERT_EQ(g.vertices.size(), 4u);
  // The loose tolerance covers half the ribbon's width, as the vertex lies on an edge and not on
  // the line itself.
  EXPECT_NEAR(g.vertices[0].position.y, 5.0f, 0.1f);
  EXPECT_NEAR(g.vertices[3].position.z, 2.0f, 1e-5f);

  line->setPositions({{1, 1, 1}, {1, 1, 1}});
  // Once the repeat is dropped a single point is left, which has no direction to build along.
  EXPECT_TRUE(line->build({0, 0, 0}).vertices.empty());
  // Seen end-on the ribbon still has its width.
  line->setPositions({{0, 0, 0}, {0, 0, 2}});
  // The eye lies on the line's own axis, so the view gives no sideways direction and another has
  // to be chosen.
  g = line->build({0, 5, -3});
  ASSERT_EQ(g.vertices.size(), 4u);
  EXPECT_NEAR(glm::distance(g.vertices[0].position, g.vertices[1].position), 0.1f, 1e-5f);
}
