/*
 * Checks that shape lists in JSON become solid, coloured meshes. Each list goes through
 * DpartShapeMesh::build together with a colour and a source name, which heads the log lines about
 * entries that cannot be used. The results are judged by their bounds, vertex counts and colours,
 * and by expectOutward, which tests the facing of every triangle from a point inside the solid.
 */
#include "game/Dparts/DpartShapeMesh.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using game::DpartShapeMesh;
using Json = engine::Json;

namespace {

// Every triangle faces away from the centre: cross(b - a, c - a) is the engine's outward normal.
void expectOutward(const engine::Mesh& mesh, glm::vec3 centre) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  for (size_t i = 0; i < t.size(); i += 3) {
    glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::length(n) < 1e-9f) continue;  // the point of a cone
    // The normal must point the same way as the line from the inner point to the middle of the
    // triangle. This holds for a convex solid only if the point lies truly inside it, so each case
    // names its own: the origin is on an edge of the wedge and would give 0 for the faces that
    // touch it.
    ASSERT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << i / 3;
  }
}

TEST(DpartShapeMesh, PrimitivesAreClosedOutwardSolidsOfTheirSize) {
  struct Case {
    const char* name;
    const char* shapes;
    glm::vec3 size;
    glm::vec3 centre;
  };
  // The placed box keeps its size of 1 under the quarter turn and only its centre moves. The
  // clockwise outline must face outward just like the other winding. The upper half of a loft with
  // radius 1 is 2 wide but only 1 high.
  const Case cases[] = {
      {"box", R"([{"box": [1, 2, 3]}])", {1, 2, 3}, {0, 0, 0}},
      {"placed box", R"([{"box": [1, 1, 1], "at": [2, 0, 0], "rot": [0, 90, 0]}])", {1, 1, 1}, {2, 0, 0}},
      {"wedge prism", R"([{"prism": [[0, 0], [1, 0], [0, 1]], "depth": 1}])", {1, 1, 1}, {0.3f, 0.3f, 0}},
      {"clockwise outline",
       R"([{"prism": [[0, 0], [0, 1], [1, 0]], "depth": 2}])",
       {1, 1, 2},
       {0.3f, 0.3f, 0}},
      {"sphere loft",
       R"([{"loft": [[-1, 0.01, 0.01, 0.01], [0, 1, 1, 1], [1, 0.01, 0.01, 0.01]], "seg": 12}])",
       {2, 2, 2},
       {0, 0, 0}},
      {"cone loft",
       R"([{"loft": [[0, 1, 1, 1], [2, 0, 0, 0]], "seg": 8, "flat": 1}])",
       {2, 2, 2},
       {0, 0, 0.5f}},
      {"upper half loft",
       R"([{"loft": [[0, 1, 1, 1], [2, 1, 1, 1]], "seg": 8, "half": "top"}])",
       {2, 1, 2},
       {0, 0.4f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = DpartShapeMesh::build(Json::parse(c.shapes), {1, 0, 0, 1}, "test");
    ASSERT_GT(mesh->vertexCount(), 0);
    glm::vec3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    ASSERT_EQ(mesh->colors().size(), static_cast<size_t>(mesh->vertexCount()));
    EXPECT_EQ(mesh->colors()[0], engine::Color32(255, 0, 0, 255));
    expectOutward(*mesh, c.centre);
  }
}

TEST(DpartShapeMesh, RepeatAddsTurnedCopies) {
  auto one =
      DpartShapeMesh::build(Json::parse(R"([{"box": [0.2, 1, 0.2], "at": [0, 1, 0]}])"), glm::vec4(1), "t");
  auto three = DpartShapeMesh::build(
      Json::parse(R"([{"box": [0.2, 1, 0.2], "at": [0, 1, 0], "rep": 4, "repAxis": 0}])"), glm::vec4(1), "t");
  // The four copies stand 90 degrees apart around X. The box reaches from 0.5 to 1.5 along y, so
  // its copies reach -1.5 in y and 1.5 in z, while the thickness of 0.2 along X stays.
  EXPECT_EQ(three->vertexCount(), 4 * one->vertexCount());
  // Four blades round X reach as far down and sideways as up.
  EXPECT_NEAR(three->bounds().min().y, -1.5f, 1e-3f);
  EXPECT_NEAR(three->bounds().max().z, 1.5f, 1e-3f);
  EXPECT_NEAR(three->bounds().size().x, 0.2f, 1e-3f);
}

TEST(DpartShapeMesh, BadPrimitivesAreLeftOutWithALogLine) {
  testing_support::LogCapture log;
  auto mesh = DpartShapeMesh::build(
      Json::parse(R"([{"box": [1, 1, 1]}, {"box": [0, 1, 1]}, {"prism": [[0, 0], [1, 1]]}, {"cone": 3}, 7])"),
      glm::vec4(1), "Prefabs/Dparts/x.json");
  // Only the first box is built: 6 faces with 4 corners of their own make 24 vertices. The side of
  // zero, the outline of two points, the unknown kind and the bare number cost one error line
  // each.
  EXPECT_EQ(mesh->vertexCount(), 24);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 4);
  EXPECT_TRUE(log.contains("Prefabs/Dparts/x.json: shapes[1]"));
  // Input that is not a list still gives a mesh, an empty one, so the result can be used without a
  // null check.
  EXPECT_EQ(DpartShapeMesh::build(Json::object(), glm::vec4(1), "t")->vertexCount(), 0);
}

}  // namespace
