// The mesh text: its exact lines, how each line is read back, and what it refuses.
#include "game/Assembler/ObjImport/MeshSerializerByCsv.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::IndexFormat;
using engine::LogLevel;
using game::MeshSerializer;
using game::MeshSerializerByCsv;

// Separators go only between the items, so n items have n - 1 of them: repeat("0", 3, ';') gives
// "0;0;0". With n = 0 the result is empty.
std::string repeat(const std::string& item, int n, char separator) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? std::string(1, separator) : "") + item;
  return out;
}

TEST(MeshSerializerByCsv, AUnitTriangleIsOneVertexLineAndOneTriangleLine) {
  engine::Mesh mesh;
  mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh.setTriangles({0, 1, 2});
  // The mesh was given no normals, so the text has no N line. The expected string also fixes the
  // separators: commas inside a vector and between indices, semicolons between vectors.
  EXPECT_EQ(MeshSerializer::MeshToString(&mesh),
            "V:0.0000,0.0000,0.0000;1.0000,0.0000,0.0000;0.0000,1.0000,0.0000\nT:0,1,2\n");
  EXPECT_EQ(MeshSerializer::MeshToString(nullptr), "");
}

TEST(MeshSerializerByCsv, NumbersAreWrittenWithFourDecimalsAndOneZero) {
  engine::Mesh mesh;
  // Values chosen for their rounding. 1.23456 becomes 1.2346, and -0.00004 rounds to zero, which
  // must be written without its minus sign, just like -0.0. One million is written out in full,
  // without an exponent. The mesh has no triangles, yet the T line is still expected.
  mesh.setVertices({{-0.0f, 1.23456f, -2.5f}, {0.00004f, -0.00004f, 1e6f}});
  mesh.setNormals({{0, 0, -1}, {0, 1, 0}});
  EXPECT_EQ(MeshSerializer::MeshToString(&mesh),
            "V:0.0000,1.2346,-2.5000;0.0000,0.0000,1000000.0000\nN:0.0000,0.0000,-1.0000;0.0000,1.0000,0."
            "0000\nT:\n");
}

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<glm::vec3> vertices;  // checked when the count is small
  // Also the expected number of normals, since a mesh that was read has one for each vertex.
  int vertexCount;
  std::vector<uint32_t> triangles;
  bool normalsGiven;  // the text's normals were kept (else computed from the triangles)
  IndexFormat format;
  const char* warning;  // a warning line that must appear; "" for none at all
};

TEST(MeshSerializerByCsv, TextIsReadLineByLine) {
  const std::string fourVertices = "V:0,0,0;1,0,0;0,1,0;1,1,0\n";
  // Triangles are checked in whole groups of three. In "0,1,2,-1,2,3" the second group holds a bad
  // index, so all three of its indices go, and the warning says 3 although only one was wrong. The
  // case of 70001 vertices makes index 70000 valid, so that it tests the index format and not the
  // range check.
  const ReadCase cases[] = {
      {"a short vector reads as zero and a triangle past the vertices is dropped",
       "V:1,2,3;4,5\nT:0,1,2\n",
       {{1, 2, 3}, {0, 0, 0}},
       2,
       {},
       false,
       IndexFormat::UInt16,
       "Removed 3 out-of-range triangle indices during import."},
      {"indices after the last whole triangle are ignored",
       fourVertices + "T:0,1,2,3\n",
       {},
       4,
       {0, 1, 2},
       false,
       IndexFormat::UInt16,
       ""},
      {"normals of the wrong count are computed instead",
       "V:0,0,0;1,0,0;0,1,0\nN:0,0,1;0,0,1\n",
       {},
       3,
       {},
       false,
       IndexFormat::UInt16,
       ""},
      {"normals of the right count are kept",
       "V:0,0,0;1,0,0;0,1,0\nN:0,0,1;0,0,1;0,0,1\nT:0,1,2",
       {},
       3,
       {0, 1, 2},
       true,
       IndexFormat::UInt16,
       ""},
      {"an index above 65535 takes 32-bit indices",
       "V:" + repeat("0,0,0", 70001, ';') + "\nT:0,1,70000\n",
       {},
       70001,
       {0, 1, 70000},
       false,
       IndexFormat::UInt32,
       ""},
      {"a negative index drops its triangle",
       fourVertices + "T:0,1,2,-1,2,3\n",
       {},
       4,
       {0, 1, 2},
       false,
       IndexFormat::UInt16,
       "Removed 3 out-of-range"},
      {"CR and LF both end lines; a later line of a kind replaces an earlier one",
       "V:9,9,9\r\nV:0,0,0;1,0,0;0,1,0\rT:0,1,2\r\n\r\n",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       3,
       {0, 1, 2},
       false,
       IndexFormat::UInt16,
       ""},
      {"other lines are ignored",
       "X:1,2,3\nV:0,0,0;1,0,0;0,1,0\nT:\nT:0,1,2",
       {},
       3,
       {0, 1, 2},
       false,
       IndexFormat::UInt16,
       ""},
      {"the empty text is an empty mesh", "", {}, 0, {}, false, IndexFormat::UInt16, ""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    auto mesh = MeshSerializer::StringToMesh(c.text);
    // Bad input still gives a mesh, never null; the checks below depend on it.
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), c.vertexCount);
    // Limited by both lists: a case without listed vertices checks nothing here, and a mesh that
    // came out too short is not read past its end.
    for (size_t i = 0; i < c.vertices.size() && i < mesh->vertices().size(); ++i)
      EXPECT_EQ(mesh->vertices()[i], c.vertices[i]) << i;
    EXPECT_EQ(mesh->triangles(), c.triangles);
    EXPECT_EQ(mesh->indexFormat(), c.format);
    EXPECT_EQ(static_cast<int>(mesh->normals().size()), c.vertexCount) << "normals are always there";
    if (c.normalsGiven) {
      EXPECT_EQ(mesh->normals()[0], glm::vec3(0, 0, 1));
    }
    // An empty warning demands silence, so input that is quietly tolerated, such as leftover
    // indices, must not log anything.
    if (std::string(c.warning).empty())
      EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0);
    else
      EXPECT_TRUE(log.contains(c.warning, LogLevel::Warning));
  }
}

TEST(MeshSerializerByCsv, NumbersReadAsTheInvariantFormOrZero) {
  struct Case {
    const char* list;
    std::vector<glm::vec3> vectors;
  };
  // A vector needs exactly three parts. "1,2" and "1,2,3,4" both read as zero, and a separator at
  // the end adds one more zero vector. Spaces around a number, a plus sign, an exponent and a
  // trailing dot are accepted, so " +1.5e1 " is 15.
  const Case vectors[] = {
      {" +1.5e1 ,-2, 3. ", {{15, -2, 3}}},
      {"nan,inf,1e99", {{0, 0, 0}}},  // not finite, or past the float range
      {"1,2;1,2,3,4;,,", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"1,2,3;", {{1, 2, 3}, {0, 0, 0}}},
      {"0x10,1 2,--1", {{0, 0, 0}}},
      {"1,5;2,5;3,5", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},  // a decimal comma is not read as one
  };
  for (const Case& c : vectors)
    EXPECT_EQ(MeshSerializerByCsv::ParseVector3Array(c.list), c.vectors) << c.list;
  // Entries that are not whole numbers in the int range become 0 instead of being dropped, so
  // later indices keep their places in their triangles. The comma at the end adds a seventh entry.
  EXPECT_EQ(MeshSerializerByCsv::ParseIntArray(" 7,+3,-2,x,1.5,99999999999,"),
            (std::vector<int>{7, 3, -2, 0, 0, 0, 0}));
}

TEST(MeshSerializerByCsv, WrittenMeshesReadBackToTheSameText) {
  engine::Mesh mesh;
  // Coordinates that four decimals hold exactly, so nothing is lost in the text.
  mesh.setVertices({{0.5f, -0.25f, 3}, {1, 0, 0}, {0, 1, 0}, {0.125f, 7.75f, -1}});
  mesh.setSubMeshCount(2);
  mesh.setTriangles({0, 1, 2}, 0);
  mesh.setTriangles({2, 1, 3}, 1);
  mesh.recalculateNormals();
  const std::string text = MeshSerializer::MeshToString(&mesh);
  auto back = MeshSerializer::StringToMesh(text);
  EXPECT_EQ(back->triangles(), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3})) << "sub-meshes become one list";
  // Texts are compared, not meshes: the computed normals may be rounded when written, but reading
  // the rounded values and writing them again must give the same digits.
  EXPECT_EQ(MeshSerializer::MeshToString(back.get()), text);
}

TEST(MeshSerializerByCsv, TextsPastTheLimitsAreRefusedBeforeTheyAreRead) {
  // The counts go by separators, so a bare "0" is enough for a vertex or a normal. In the last
  // case the bulk is on an X line, which is otherwise ignored, so only the size of the whole text
  // can cause the refusal.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"too many vertices", "V:" + repeat("0", MeshSerializerByCsv::kMaxVertices + 1, ';') + "\n"},
      {"too many normals", "V:0,0,0\nN:" + repeat("0", MeshSerializerByCsv::kMaxVertices + 1, ';') + "\n"},
      {"too many indices", "V:0,0,0\nT:" + repeat("0", MeshSerializerByCsv::kMaxIndices + 1, ',') + "\n"},
      {"too many bytes", "V:0,0,0\nX:" + std::string(MeshSerializerByCsv::kMaxTextBytes, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    EXPECT_TRUE(MeshSerializerByCsv::whyRefused(c.text));
    auto mesh = MeshSerializer::StringToMesh(c.text);
    // A refused text gives an empty mesh, not null, so callers can use the result without a check.
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_TRUE(log.contains("mesh text refused", LogLevel::Warning));
  }
  // Exactly kMaxVertices is still accepted; the limit itself is allowed.
  EXPECT_FALSE(MeshSerializerByCsv::whyRefused("V:" + repeat("0", MeshSerializerByCsv::kMaxVertices, ';')));
}

}  // namespace
