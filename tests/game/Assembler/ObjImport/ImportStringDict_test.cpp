// The mesh dictionary: one text per key, in first-insertion order, and what it takes from files.
#include "game/Assembler/ObjImport/ImportStringDict.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "game/Assembler/ObjImport/MeshSerializerByCsv.h"
#include "game/Utils/IUtils.h"
#include "tests/game/Assembler/ObjImport/ObjImportKit.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;
using game::ImportStringDict;
using game::Json;
using objimport_test::kTriangleText;
using objimport_test::MeshDictionary;
using objimport_test::triangleKey;

// A valid text of one vertex and no triangles, used where a second text with a different key is
// needed.
const std::string kOtherText = "V:0.0000,0.0000,0.0000\nT:\n";

TEST(ImportStringDict, ATextIsStoredOnceUnderItsKeyInFirstInsertionOrder) {
  MeshDictionary dict;
  const std::string other = ImportStringDict::PutGameObjectMesh(kOtherText);
  const std::string key = ImportStringDict::PutGameObjectMesh(kTriangleText);
  // Putting a text again returns its old key and does not move it: the list below still starts
  // with it, although it was also the last one put.
  EXPECT_EQ(ImportStringDict::PutGameObjectMesh(kOtherText), other);
  EXPECT_EQ(key, game::ISecretLoad::StringMD5(kTriangleText));
  // An MD5 value written as hexadecimal digits: 16 bytes with two digits each.
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(ImportStringDict::keys(), (std::vector<std::string>{other, key}));
  EXPECT_EQ(ImportStringDict::GetGameObjectMesh(key), kTriangleText);
  EXPECT_EQ(ImportStringDict::GetGameObjectMesh("absent"), std::nullopt);

  // A mesh is stored as its text; the part model finds it as a mesh again.
  auto mesh = game::MeshSerializer::StringToMesh(kTriangleText);
  // Compared with the text written from the mesh, not with the key above. Reading always gives a
  // mesh normals, so its text may differ from the one it was read from.
  EXPECT_EQ(ImportStringDict::PutGameObjectMesh(*mesh),
            game::ISecretLoad::StringMD5(game::MeshSerializer::MeshToString(mesh.get())));
  auto found = game::DpartImportMeshes::find(key);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->triangles(), (std::vector<uint32_t>{0, 2, 1}));

  // Clearing must empty both roads to a mesh: the list of keys and the lookup that parts use.
  ImportStringDict::clear();
  EXPECT_TRUE(ImportStringDict::keys().empty());
  EXPECT_EQ(game::DpartImportMeshes::find(key), nullptr);
}

TEST(ImportStringDict, TheWriterTakesTheUsedKeysInDictionaryOrder) {
  MeshDictionary dict;
  const std::string a = ImportStringDict::PutGameObjectMesh(kTriangleText);
  const std::string b = ImportStringDict::PutGameObjectMesh(kOtherText);
  ImportStringDict::PutGameObjectMesh("V:1.0000,1.0000,1.0000\nT:\n");  // not used
  Json writer = Json::object();
  // The keys are passed as b, then a, with an unknown one between. The output has a before b,
  // because the dictionary's order decides, and the unknown key is left out without failing.
  ImportStringDict::serializeMesh(writer, {b, "unknown", a});
  // dump() adds the quotes and escapes the line breaks in the mesh text, as the writer must.
  EXPECT_EQ(game::IUtils::toJsonText(writer), "{\"import_mesh_dict\":{\"" + a +
                                                  "\":" + Json(kTriangleText).dump() + ",\"" + b +
                                                  "\":" + Json(kOtherText).dump() + "}}");
}

TEST(ImportStringDict, FilesAddOnlyMembersWhoseKeyIsTheirTextsKey) {
  const std::string key = triangleKey();
  // The list has one item more than it has commas, as 3 commas separate 4 empty items, so this is
  // one index past the limit.
  const std::string tooLarge = "V:0\nT:" + std::string(game::MeshSerializerByCsv::kMaxIndices, ',') + "\n";
  struct Case {
    const char* name;
    Json file;
    std::vector<std::string> keys;  // the dictionary afterwards
    // The number of members that deserializeMesh reports as refused. A missing or malformed
    // dictionary counts as 0, and so does an empty name.
    int refused;
    // A fragment of the warning, looked for only when something is refused.
    const char* log;
  };
  // The text past the limits is stored under its correct key, so that only its size can be the
  // reason to refuse it. The other refused cases are small texts, so there the key or the type of
  // the value decides.
  const Case cases[] = {
      {"a member under its own key", Json{{"import_mesh_dict", Json{{key, kTriangleText}}}}, {key}, 0, ""},
      {"no member", Json{{"dparts", Json::object()}}, {}, 0, ""},
      {"a member that is not an object", Json{{"import_mesh_dict", "x"}}, {}, 0, ""},
      {"not an object at all", Json::array(), {}, 0, ""},
      {"an empty name is passed over", Json{{"import_mesh_dict", Json{{"", kTriangleText}}}}, {}, 0, ""},
      {"a key that is not the text's",
       Json{{"import_mesh_dict", Json{{key, kOtherText}}}},
       {},
       1,
       "is not the key of its mesh text"},
      {"a value that is not text", Json{{"import_mesh_dict", Json{{key, 5}}}}, {}, 1, "holds no mesh text"},
      {"a text past the limits",
       Json{{"import_mesh_dict", Json{{game::ISecretLoad::StringMD5(tooLarge), tooLarge}}}},
       {},
       1,
       "left out: the mesh text lists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new dictionary for each case, so the expected keys are those of this file alone.
    MeshDictionary dict;
    testing_support::LogCapture log;
    EXPECT_EQ(ImportStringDict::deserializeMesh(c.file, 0), c.refused);
    EXPECT_EQ(ImportStringDict::keys(), c.keys);
    if (c.refused) {
      EXPECT_TRUE(log.contains(c.log, LogLevel::Warning));
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0);
  }
}

TEST(ImportStringDict, AFileNeverChangesTheTextOfAKeyAlreadyHeld) {
  MeshDictionary dict;
  const std::string key = ImportStringDict::PutGameObjectMesh(kTriangleText);
  testing_support::LogCapture log;
  // A file that carries another text under the key: refused, and the held text stays.
  EXPECT_EQ(ImportStringDict::deserializeMesh(Json{{"import_mesh_dict", Json{{key, kOtherText}}}}), 1);
  EXPECT_EQ(ImportStringDict::GetGameObjectMesh(key), kTriangleText);
  // The same text again is no change.
  EXPECT_EQ(ImportStringDict::deserializeMesh(Json{{"import_mesh_dict", Json{{key, kTriangleText}}}}), 0);
  // Neither file has added an entry: the refused text is not kept under some other key.
  EXPECT_EQ(ImportStringDict::keys().size(), 1u);
}

}  // namespace
