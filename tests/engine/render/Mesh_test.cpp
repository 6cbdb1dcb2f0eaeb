// Meshes built at run time: attribute checks, index formats, normals and bounds.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/Primitives.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

TEST(Mesh, RecalculatedNormalsPointOutOfClockwiseFrontFaces) {
  auto cube = makeCube(2.0f);
  // Copied before the recalculation, which overwrites the normals makeCube supplied. Those serve
  // as the expected values, so the winding of the cube's triangles and its own normals must agree.
  std::vector<glm::vec3> given = cube->normals();
  cube->recalculateNormals();
  ASSERT_EQ(cube->normals().size(), given.size());
  for (size_t i = 0; i < given.size(); ++i) {
    EXPECT_NEAR(cube->normals()[i].x, given[i].x, 1e-5f) << i;
    EXPECT_NEAR(cube->normals()[i].y, given[i].y, 1e-5f) << i;
    EXPECT_NEAR(cube->normals()[i].z, given[i].z, 1e-5f) << i;
  }
}

TEST(Mesh, BoundsFollowTheVertices) {
  Mesh m;
  m.setVertices({{-1, 0, 2}, {3, 4, 2}, {1, -2, 6}});
  // The box is the midpoint and half-size on each axis: x runs -1 to 3 (centre 1, half 2), y runs
  // -2 to 4 (1 and 3), z runs 2 to 6 (4 and 2).
  EXPECT_EQ(m.bounds().center, glm::vec3(1, 1, 4));
  EXPECT_EQ(m.bounds().extents, glm::vec3(2, 3, 2));
  // Removing the vertices must also collapse the box, not leave the old one behind.
  m.setVertices({});
  EXPECT_EQ(m.bounds().extents, glm::vec3(0));
}

TEST(Mesh, BadArraysAreRefusedAndLeaveTheMeshAsItWas) {
  testing_support::LogCapture log;
  Mesh m;
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  ASSERT_TRUE(m.setTriangles({0, 1, 2}));
  // The refused calls run while the array is being initialised, in the order listed, so the loop
  // below only checks their stored results. The mesh has three vertices, which makes 2 the highest
  // valid index.
  struct Case {
    const char* what;
    bool ok;
  } cases[] = {
      {"normals of another length", m.setNormals({{0, 0, 1}})},
      {"colours of another length", m.setColors(std::vector<Color32>(4))},
      {"uv of another length", m.setUV({})},
      {"index past the vertices", m.setTriangles({0, 1, 3})},
      {"not whole triangles", m.setTriangles({0, 1})},
      {"sub-mesh that does not exist", m.setTriangles({0, 1, 2}, 1)},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.ok) << c.what;
  // The earlier valid triangle must survive the three refused setTriangles calls.
  EXPECT_EQ(m.triangles(0), (std::vector<uint32_t>{0, 1, 2}));
  // Each of the six refusals logs exactly one error.
  EXPECT_EQ(log.count(LogLevel::Error), 6);
}

TEST(Mesh, BigMeshesNeedThirtyTwoBitIndices) {
  testing_support::LogCapture log;
  Mesh m;
  // A 16-bit index reaches 65535 at most, so vertex 69999 cannot be addressed in the default
  // format.
  m.setVertices(std::vector<glm::vec3>(70000, glm::vec3(0)));
  EXPECT_FALSE(m.setTriangles({0, 1, 69999}));
  EXPECT_TRUE(log.contains("use IndexFormat::UInt32"));
  m.setIndexFormat(IndexFormat::UInt32);
  EXPECT_TRUE(m.setTriangles({0, 1, 69999}));
  m.setIndexFormat(IndexFormat::UInt16);  // refused: the triangles need 32 bits
  EXPECT_EQ(m.indexFormat(), IndexFormat::UInt32);
}

TEST(Mesh, NewVertexCountDropsAttributesOfTheOldOne) {
  Mesh m;
  m.setVertices({{0, 0, 0}, {1, 0, 0}});
  ASSERT_TRUE(m.setColors(std::vector<Color32>(2, Color32(1))));
  // The same number of vertices keeps the colours, since they still pair up one to one; the change
  // to one vertex below drops them.
  m.setVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(m.colors().size(), 2u);
  m.setVertices({{0, 0, 0}});
  EXPECT_TRUE(m.colors().empty());
}

}  // namespace
