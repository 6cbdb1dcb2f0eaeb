/*
 * Checks how the text of an assembly file is parsed, turned into parts and written again. The
 * round trip sends a parsed file through a scene's part container and compares the saved bytes, so
 * key order, number format and the leading byte order mark all matter. A table of damaged and
 * incomplete texts fixes which ones are refused and which values stand in for missing ones.
 * Palette files, which carry no editor values, must keep that shape when written and can also be
 * loaded as a single group.
 */
#include "game/Pooler/ShipFiles/AssemblyFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/Dparts/GroupDpart.h"
#include "tests/game/Assembler/ObjImport/ObjImportKit.h"
#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using dpart_test::PartScene;
using game::AssemblyFile;
using game::ShipFileStatus;

// Binary mode keeps line ends and the byte order mark as they are on disk. A file that cannot be
// opened gives an empty string and no error.
std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads the file's parts into the scene and writes them back with the file's own values; the mesh
// texts come from the mesh dictionary the load filled.
AssemblyFile rewrite(PartScene& scene, const AssemblyFile& file) {
  // The container is emptied first, or parts from an earlier call would be written along with the
  // new ones. Plane, mass and scale ratio are handed over from the file because fromParts takes
  // them as arguments.
  scene.container->removeAllDpart();
  for (game::Dpart* part : file.createParts(scene.root, *scene.container)) part->onBuilderModeCreate();
  return AssemblyFile::fromParts(*scene.container, file.plane, file.mass, file.scaleRatio);
}

// Whole floats keep a decimal part, as in 2.0, while the count is a plain integer.
TEST(AssemblyFile, NoPartsWritesTheValuesAndAnEmptyDictionary) {
  PartScene scene;
  EXPECT_EQ(AssemblyFile::fromParts(*scene.container, 0.5f, 2.0f, 3.0f).toText(),
            R"({"dparts":{},"count":0,"plane":0.5,"mass":2.0,"scaleRatio":3.0,"import_mesh_dict":{}})");
}

// An assembly of catalogue parts, a mirror pair, a group and two imported parts sharing one mesh,
// written to a file, loaded and written again: the same bytes.
TEST(AssemblyFile, WrittenReadAndWrittenAgainIsByteIdentical) {
  PartScene scene;
  objimport_test::MeshDictionary meshes;
  const std::string meshA = objimport_test::kTriangleText, unused = "V:1.0000,1.0000,1.0000\nT:\n";
  // A mesh is filed under the MD5 of its text, and a part names its mesh by that key in meshPoint.
  const std::string keyA = game::ISecretLoad::StringMD5(meshA),
                    unusedKey = game::ISecretLoad::StringMD5(unused);
  testing_support::TempDir dir;
  const std::string folder = dir.path().string() + "/ships3D/";
  // Record 0 has m set to 1 and gets a mirror partner when loaded, record 2 is a group with one
  // child, and records 3 and 4 name the same mesh. The second mesh in the dictionary is named by
  // no record.
  auto first = AssemblyFile::parse(
      R"({"dparts":{)"
      R"("0":{"id":0,"uid":10,"mat":"normal","pos":"1^0^2","rot":"0^90^0","sca":"1^1^1","m":1,"col1":"FF0000","col2":"00FF00","linked":"start,11","meshPoint":"null"},)"
      R"("1":{"id":37,"uid":11,"mat":"normal","pos":"0^1^0","rot":"0^0^0","sca":"2^2^2","m":0,"col1":"FFFFFF","col2":"FFFFFF","linked":"start","meshPoint":"null"},)"
      R"("2":{"id":-1,"uid":12,"pos":"0^0^0","rot":"0^0^0","sca":"1^1^1","m":0,"count":1,"group":{"0":{"id":0,"uid":13,"mat":"normal","pos":"3^0^0","rot":"0^0^0","sca":"1^1^1","m":0,"col1":"FFFFFF","col2":"FFFFFF","linked":"start","meshPoint":"null"}}},)"
      R"("3":{"id":-2,"uid":14,"mat":"normal","pos":"0^0^5","rot":"0^0^0","sca":"1^1^1","m":0,"col1":"FFFFFF","col2":"FFFFFF","linked":"start","meshPoint":")" +
      keyA +
      R"("},)"
      R"("4":{"id":-2,"uid":15,"mat":"normal","pos":"0^0^6","rot":"0^0^0","sca":"1^1^1","m":0,"col1":"FFFFFF","col2":"FFFFFF","linked":"start","meshPoint":")" +
      keyA +
      R"("}},)"
      R"("count":5,"plane":-0.25,"mass":1.5,"scaleRatio":2.0,"import_mesh_dict":{")" +
      keyA + R"(":)" + engine::Json(meshA).dump() + ",\"" + unusedKey + "\":" + engine::Json(unused).dump() +
      "}}");
  ASSERT_TRUE(first) << first.message;
  // The first save is the reference for the later comparison, not the text above, because saving
  // already drops the unused mesh.
  ASSERT_TRUE(rewrite(scene, *first.value).save(folder, "Last Ship"));
  const std::string written = bytesOf(folder + "Last Ship.ass");
  // The shared mesh once, the unused one gone.
  EXPECT_NE(written.find(R"("import_mesh_dict":{")" + keyA + R"(":)" + engine::Json(meshA).dump() + "}}"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find(R"("count":5,"plane":-0.25,"mass":1.5,"scaleRatio":2.0)"), std::string::npos)
      << written;

  auto again = AssemblyFile::load(folder, "Last Ship");
  ASSERT_TRUE(again) << again.message;
  // Five records plus one partner make 6. The group counts once and its child is not stored
  // separately, and the partner is not written as a record, since the count in the file stays 5.
  EXPECT_EQ(scene.container->storedCount(), 6) << "five records and the rebuilt mirror partner";
  ASSERT_TRUE(rewrite(scene, *again.value).save(folder, "Last Ship"));
  EXPECT_EQ(bytesOf(folder + "Last Ship.ass"), written);
  // save() puts the three bytes of the UTF-8 mark in front of the text and toText() does not, so
  // they are added here before comparing.
  EXPECT_EQ("\xEF\xBB\xBF" + again.value->toText(), written);
}

TEST(AssemblyFile, HiddenPartsAreNotWritten) {
  PartScene scene;
  scene.make("cube");
  // The part stays in the container and just its scene object is switched off, which is enough for
  // fromParts to leave it out.
  scene.make("propeller_1")->getDpartObject()->setActive(false);
  AssemblyFile file = AssemblyFile::fromParts(*scene.container, 0, 0, 1);
  ASSERT_EQ(file.dparts.size(), 1u);
  EXPECT_EQ(file.dparts[0]["id"], 0);
}

// The fields after the status are compared only when parsing succeeded; for refused texts they are
// fillers.
struct BadAssembly {
  const char* what;
  const char* text;
  ShipFileStatus status;
  int parts;
  float plane, mass, scaleRatio;
  // False for a text with none of plane, mass and scaleRatio; in the cases below one of the three
  // is enough to make it true.
  bool editorValues;
};

TEST(AssemblyFile, BadFilesAndMissingValues) {
  constexpr auto Ok = ShipFileStatus::Ok;
  // Plane and mass fall back to 0 and scaleRatio to 1, which also replaces a ratio of 0 or below.
  // Numbers given as text are read, so "0.5" gives 0.5, while "x" gives 0 for the mass and "nan"
  // gives 1 for the ratio. A count of 9 with one record yields one part, and a record that is not
  // an object is dropped without refusing the file.
  const BadAssembly cases[] = {
      {"not JSON", "{\"dparts\":", ShipFileStatus::NotJson, 0, 0, 0, 1, true},
      {"a number", "42", ShipFileStatus::BadLayout, 0, 0, 0, 1, true},
      {"no dparts", R"({"count":0,"plane":0.0})", ShipFileStatus::BadLayout, 0, 0, 0, 1, true},
      {"no count", R"({"dparts":{}})", ShipFileStatus::BadLayout, 0, 0, 0, 1, true},
      {"count below 0", R"({"dparts":{},"count":-2})", ShipFileStatus::BadLayout, 0, 0, 0, 1, true},
      {"count above the records", R"({"dparts":{"0":{"id":0}},"count":9,"plane":1.0})", Ok, 1, 1, 0, 1, true},
      {"a record not an object", R"({"dparts":{"0":5,"1":{"id":0}},"count":2,"plane":1.0})", Ok, 1, 1, 0, 1,
       true},
      {"palette file", R"({"dparts":{"0":{"id":0}},"count":1,"import_mesh_dict":{}})", Ok, 1, 0, 0, 1, false},
      {"no plane", R"({"dparts":{},"count":0,"mass":2.0,"scaleRatio":3.0})", Ok, 0, 0, 2, 3, true},
      {"no scaleRatio", R"({"dparts":{},"count":0,"plane":0.5,"mass":2.0})", Ok, 0, 0.5f, 2, 1, true},
      {"scaleRatio 0", R"({"dparts":{},"count":0,"plane":0.5,"mass":2.0,"scaleRatio":0.0})", Ok, 0, 0.5f, 2,
       1, true},
      {"scaleRatio below 0", R"({"dparts":{},"count":0,"scaleRatio":-3.0})", Ok, 0, 0, 0, 1, true},
      {"values as text", R"({"dparts":{},"count":"0","plane":"0.5","mass":"x","scaleRatio":"nan"})", Ok, 0,
       0.5f, 0, 1, true},
  };
  for (const BadAssembly& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = AssemblyFile::parse(c.text);
    EXPECT_EQ(r.status, c.status) << r.message;
    // A refused text has no value to look into, so the remaining checks are skipped.
    if (!r) continue;
    EXPECT_EQ(static_cast<int>(r.value->dparts.size()), c.parts);
    EXPECT_FLOAT_EQ(r.value->plane, c.plane);
    EXPECT_FLOAT_EQ(r.value->mass, c.mass);
    EXPECT_FLOAT_EQ(r.value->scaleRatio, c.scaleRatio);
    EXPECT_EQ(r.value->hasEditorValues, c.editorValues);
  }
}

TEST(AssemblyFile, PaletteFilesKeepTheirThreeKeys) {
  const char* text = R"({"dparts":{"0":{"id":0}},"count":1,"import_mesh_dict":{}})";
  auto r = AssemblyFile::parse(text);
  ASSERT_TRUE(r);
  // Writing must not add plane, mass or scaleRatio with their fallback values, or the palette file
  // would turn into one with editor values.
  EXPECT_EQ(r.value->toText(), text);
}

TEST(AssemblyFile, MissingFileSaysSo) {
  testing_support::TempDir dir;
  auto r = AssemblyFile::load(dir.path().string() + "/", "../gone");
  EXPECT_EQ(r.status, ShipFileStatus::Missing);
  // The slash becomes an underscore and the leading dots are dropped, so the name stays a single
  // file name within the folder.
  EXPECT_EQ(AssemblyFile::pathOf("/d/", "../gone"), "/d/_gone.ass");
}

}  // namespace

// The group and custom palettes' loader: a whole file as one group, its mirror flags not
// rebuilding partners, its imported meshes found, its children centred on the group.
TEST(AssemblyFile, APaletteFileLoadsAsOneGroup) {
  PartScene scene;
  objimport_test::MeshDictionary meshes;
  const std::string key = objimport_test::triangleKey();
  // The positions 3, 0 and 0 are chosen so that the centring checked below gives whole numbers.
  // Record 0 has its mirror flag set and record 1 needs the mesh from the dictionary in this text.
  auto file = AssemblyFile::parse(
      R"({"dparts":{"0":{"id":0,"pos":"3^0^0","sca":"1^1^1","m":1},)"
      R"("1":{"id":-2,"pos":"0^0^0","sca":"1^1^1","meshPoint":")" +
      key +
      R"("},)"
      R"("2":{"id":-1,"pos":"0^0^0","sca":"1^1^1","count":1,"group":{"0":{"id":0,"sca":"1^1^1"}}}},)"
      R"("count":3,"import_mesh_dict":{")" +
      key + R"(":)" + engine::Json(objimport_test::kTriangleText).dump() + "}}");
  ASSERT_TRUE(file) << file.message;
  std::unique_ptr<game::GroupDpart> group = file.value->createGroup(scene.root, "palette", *scene.container);
  ASSERT_EQ(group->getChildCount(), 3);
  EXPECT_EQ(group->getName(), "palette");
  EXPECT_EQ(group->getChild(0)->getName(), game::DpartsManager::get().getDPartById(0)->getName());
  EXPECT_EQ(group->getChild(1)->getName(), "import_1");
  EXPECT_EQ(group->getChild(2)->getName(), "group_x2");
  EXPECT_TRUE(group->getChild(1)->getDpartObject()) << "its mesh came from the file";
  // In the round trip above the same flag brings a partner into the scene; loading as a group
  // ignores it.
  EXPECT_EQ(group->getChild(0)->getMirrorDpart(), nullptr);
  EXPECT_EQ(scene.container->storedCount(), 0) << "no partner and no child is stored";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(group->getChild(i)->getGroupDpart(), group.get());
  // The group's centre is the mean of its children: (3 + 0 + 0) / 3 = 1 along x. The child at 3
  // therefore ends at 2 and the one at 0 ends at -1.
  EXPECT_EQ(group->getChild(0)->getDpartTrans()->localPosition(), glm::vec3(2, 0, 0));
  EXPECT_EQ(group->getChild(1)->getDpartTrans()->localPosition(), glm::vec3(-1, 0, 0));
  group->clear();
}
