/*
 * Checks the integer grid point and the rectangle made of two such points, using values worked out
 * by hand: rounding, directions, distances, the change between cells and world positions, and
 * bounds.
 */
#include "game/Utils/IPoint.h"

#include <gtest/gtest.h>

#include "game/Utils/IRect.h"

using namespace game;

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and the negative side mirrors
// this.
TEST(IPoint, FloatCoordinatesRoundHalfToEven) {
  struct Case {
    float x, y;
    IPoint want;
  } cases[] = {{2.5f, -2.5f, {2, -2}}, {3.5f, 0.49f, {4, 0}}, {-3.5f, 1.51f, {-4, 2}}};
  for (auto& c : cases) EXPECT_EQ(IPoint(c.x, c.y), c.want) << c.x << "," << c.y;
  EXPECT_EQ(IPoint(5, 2) * 0.5f, IPoint(2, 1));  // 2.5 -> 2, 1 -> 1
}

TEST(IPoint, DirectionsFoldOnceAndRelativeDirTestsXFirst) {
  IPoint p(3, -1);
  EXPECT_EQ(p.toString(), "(3,-1)");
  // Directions run 0 up, 1 right, 2 down, 3 left. One turn of four is added or taken off at most:
  // 5 becomes 1 and -1 becomes 3, but 9 only gets to 5 and yields (0, 0).
  EXPECT_EQ(p.getDirPoint(0), IPoint(3, 0));
  EXPECT_EQ(p.getDirPoint(5), IPoint(4, -1));
  EXPECT_EQ(p.getDirPoint(-1), IPoint(2, -1));
  EXPECT_EQ(p.getDirPoint(9), IPoint(0, 0));
  EXPECT_EQ(p.getDirPoint(-5), IPoint(0, 0));
  EXPECT_EQ(p.relativeDir(IPoint(4, 5)), 1);
  EXPECT_EQ(p.relativeDir(IPoint(2, -9)), 3);
  EXPECT_EQ(p.relativeDir(IPoint(3, 0)), 0);
  EXPECT_EQ(p.relativeDir(IPoint(3, -2)), 2);
  EXPECT_EQ(p.relativeDir(p), -1);
  EXPECT_TRUE(p.isNeighborBlock(IPoint(4, 0)));
  EXPECT_TRUE(p.isNeighborBlock(p));
  EXPECT_FALSE(p.isNeighborBlock(IPoint(5, -1)));
  // The two offsets are added: 3 + 4 = 7.
  EXPECT_EQ(p.getFrameDistance(IPoint(0, 3)), 7);
  EXPECT_FLOAT_EQ(IPoint(0, 0).getStraightDistance(IPoint(3, 4)), 5.0f);
  EXPECT_TRUE(IPoint(9999, 9999).isErrPoint());
  EXPECT_TRUE(IPoint::zero.isZeroPoint());
  EXPECT_TRUE(IPoint(2, 2) > IPoint(1, 1));
  // Both coordinates must be greater; here y is equal.
  EXPECT_FALSE(IPoint(2, 1) > IPoint(1, 1));
  EXPECT_TRUE(IPoint(0, 0) < IPoint(1, 1));
}

TEST(IPoint, CellsAndWorldPositions) {
  IPoint map(200, 200);
  EXPECT_EQ(IPoint::createMapIPointByWordVector({0, 0, 7}, map), IPoint(100, 100));
  // A cell is 0.16 units wide and the map's middle is cell 100, so 0.16 gives 101 and -0.32 gives
  // 98.
  EXPECT_EQ(IPoint::createMapIPointByWordVector({0.16f, -0.32f, 0}), IPoint(101, 98));
  glm::vec3 origin = IPoint(100, 100).mapIPoint2WordVector(map, 3.0f);
  EXPECT_EQ(origin, glm::vec3(0, 0, 3.0f));
  EXPECT_FLOAT_EQ(IPoint(101, 100).mapIPoint2WordVector(1.0f).x, 0.16f);
}

TEST(IRect, BoundsAreInclusiveAndSettersKeepThePointsInStep) {
  EXPECT_TRUE(IRect::ZeroRect.containsPoint(IPoint(0, 0)));
  EXPECT_FALSE(IRect::ZeroRect.containsPoint(IPoint(1, 0)));
  IRect r;
  r.setMinX(2);
  r.setMinY(3);
  r.setMaxX(5);
  r.setMaxY(9);
  // The width is the difference 5 - 2, not the four columns covered.
  EXPECT_EQ(r.with, 3);
  EXPECT_EQ(r.height, 6);
  EXPECT_EQ(r.getMinX(), 2);
  EXPECT_EQ(r.getMaxY(), 9);
  r.setMinX(4);  // keeps the width
  EXPECT_EQ(r.getMaxX(), 7);
  r.setWith(1);
  EXPECT_EQ(r.getMaxX(), 5);
  EXPECT_TRUE(r.containsPoint(IPoint(5, 9)));
  EXPECT_FALSE(r.containsPoint(IPoint(6, 9)));
  IRect c = IRect::createByCenter(IPoint(5, 4), IPoint(10, 10));  // half (2, 2)
  EXPECT_EQ(c.min_p, IPoint(8, 8));
  EXPECT_EQ(c.max_p, IPoint(13, 12));
}
