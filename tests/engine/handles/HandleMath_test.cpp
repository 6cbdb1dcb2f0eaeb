/*
 * Checks the geometry behind the handles with numbers worked by hand: snapping, a ray's closest
 * point on an axis, and the distance to a polyline.
 */
#include "engine/handles/HandleMath.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(HandleMath, SnapGoesToTheNearestUnitHalvesToEven) {
  struct Case {
    float value, unit, want;
  };
  // 22.5 / 15 is 1.5, which goes to the even 2, so 30; a unit of 0 leaves the value alone.
  for (const Case& c : {Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{-2.5f, 1, -2}, Case{0.74f, 0.5f, 0.5f},
                        Case{22.5f, 15, 30}, Case{1.3f, 0, 1.3f}})
    EXPECT_FLOAT_EQ(handles::snap(c.value, c.unit), c.want) << c.value << " by " << c.unit;
}

TEST(HandleMath, TheAxisParameterIsWhereTheRayPassesClosest) {
  const Ray down{{3, 5, 0}, {0, -1, 0}};
  EXPECT_FLOAT_EQ(handles::axisParameter(down, {0, 0, 0}, {1, 0, 0}), 3.0f);
  const Ray along{{0, 1, 0}, {1, 0, 0}};  // parallel: no answer
  EXPECT_FLOAT_EQ(handles::axisParameter(along, {0, 0, 0}, {1, 0, 0}), 0.0f);
  const glm::vec2 line[] = {{0, 0}, {10, 0}};
  EXPECT_FLOAT_EQ(handles::distanceToPolyline({5, 3}, line), 3.0f);
  // Beyond the end (10, 0) the end point counts: offsets 3 and 4 give 5.
  EXPECT_FLOAT_EQ(handles::distanceToPolyline({13, 4}, line), 5.0f);
}
